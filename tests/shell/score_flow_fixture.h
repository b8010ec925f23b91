#pragma once
// The running application with the first start-up sample as its exercise, and the helpers that
// write on its score as the user does: clicks, keys, the chord symbol dialog.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/ui/message_panel.h"
#include "core/ui/slide_panels.h"
#include "correction/ui/correction_window.h"
#include "document/exercise_file.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "editor/staff_geometry.h"
#include "editor/ui/chord_dialog_window.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_tool_bar.h"
#include "editor/ui/score_widget.h"
#include "shell/exercise_commands.h"
#include "shell/menu_tree.h"
#include "shell/ui/application.h"
#include "shell/ui/feedback_controller.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/score_editor.h"
#include "shell/ui/score_status_bar.h"
#include "shell/ui/score_window.h"
#include "shell_fixture.h"

namespace velsora::testing {

using C = Command;
using P = MenuPart;

// The first start-up sample without its answer: a bass exercise in C major, two bars of 4/4.
constexpr const char* kBassExercise = R"(key: C
time: 4/4
bars: 2
exercise: bass
limit: 5
id: st01
name: スタートアップ1 バス課題 ハ長調
text: 与えられたバスに和音記号を書き、上の3声（テノール・アルト・ソプラノ）を書きなさい。
advice: 4
given: C3/q F3/q G3/q C3/q | A2/q D3/q G2/q C3/q
)";

// Its correct answer, slot by slot: tenor, alto, soprano and the chord symbol's digit.
struct AnswerChord {
    int tenor;
    int alto;
    int soprano;
    char digit;
};
constexpr AnswerChord kAnswer[] = {
    {55, 64, 72, '1'}, {57, 65, 72, '4'}, {59, 62, 67, '5'}, {60, 64, 67, '1'},
    {60, 64, 69, '6'}, {62, 65, 69, '2'}, {59, 62, 67, '5'}, {60, 64, 67, '1'},
};
constexpr const char* kAnswerSymbols[] = {"I", "IV", "V", "I", "VI", "II", "V", "I"};

inline ExerciseFileContent composedBassExercise() {
    auto source = parseComposeSource(kBassExercise);
    auto chords = ChordCatalogue::load(std::string(VELSORA_TEST_DATA_DIR) + "/Chord2.crd");
    if (!source || !chords) {
        std::abort();
    }
    auto content = composeExercise(*source, *chords);
    if (!content) {
        std::abort();
    }
    return *content;
}

class ScoreFlowTest : public ::testing::Test {
protected:
    explicit ScoreFlowTest(bool midi = false) : h(midi) {}

    void SetUp() override {
        exercisePath = h.folder.file("b1.hm");
        writeExercise(exercisePath, composedBassExercise());
    }

    bool start(bool withExercise = true) {
        if (withExercise) {
            h.state.options.exercisePath = exercisePath;
        }
        app = std::make_unique<Application>(h.state, h.services);
        if (!app->start()) {
            return false;
        }
        frame().activateWindow();
        return QTest::qWaitForWindowActive(&frame());
    }

    // Quits and starts again as a new process would: fresh program state, same folder.
    bool restart() {
        if (!frame().close()) {
            return false;
        }
        app.reset();
        h.state = AppState();
        h.state.appFolder = h.folder.path();
        return start(false);
    }

    MainFrame& frame() { return app->frame(); }
    ScoreWindow& scoreWindow() { return frame().scoreWindow(); }
    ScoreEditor& scoreEditor() { return scoreWindow().editor(); }
    ScoreEditorWidget& editor() { return scoreEditor().widget(); }
    ScoreModel& model() { return editor().model(); }
    ScoreWidget* surface() { return editor().surfaceWidget(0); }
    ScoreToolBar& toolBar() { return *editor().toolBar(); }
    QString panel(StatusPanel p) { return scoreWindow().statusBar().panelText(p); }

    // Where a click writes the pitch in the slot: the treble staff from E4 up unless asked for
    // the bass staff (the key is C major, so every pitch has its own step).
    QPoint pointOf(int slot, int pitch, bool bassStaff = false) {
        const StepPitchTable steps = buildStepPitchTable(0);
        const auto step = std::find(steps.begin(), steps.end(), pitch) - steps.begin();
        return QPoint(static_cast<int>(slotLeft(slot)) + 22,
                      static_cast<int>(stepCentreY(static_cast<int>(step), bassStaff)));
    }
    void click(QPoint p) { QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, p); }
    // A key as the user types it: through the window, so that menu shortcuts see it first.
    void type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(frame().windowHandle(), key, mods);
    }
    // The chord box of a slot, pointed at.
    QPoint chordBoxPoint(int slot) {
        return QPoint(static_cast<int>(slotLeft(slot)) + 20, static_cast<int>(kChordBoxTop) + 10);
    }

    // The next chord symbol dialog is answered by act once it is shown.
    void whenChordDialogOpens(std::function<void(ChordDialogWindow&)> act) {
        QTimer::singleShot(0, [this, act] {
            auto* dialog = qobject_cast<ChordDialogWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++dialogsSeen;
            act(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the chord symbol dialog stayed open";
                dialog->reject();
            }
        });
    }

    // The user's notes of surface 0 in a slot, lowest first.
    std::vector<int> userPitches(int slot) {
        std::vector<int> pitches;
        for (int index : model().score().notes().indices()) {
            const ScoreItem* note = model().score().note(index);
            if (index > 0 && note->surface == 0 && note->isUser() &&
                model().score().slotOfItem(*note) == slot) {
                pitches.push_back(model().score().soundingPitch(index));
            }
        }
        std::sort(pitches.begin(), pitches.end());
        return pitches;
    }
    std::vector<const ScoreItem*> userNotes() {
        std::vector<const ScoreItem*> notes;
        for (int index : model().score().notes().indices()) {
            const ScoreItem* note = model().score().note(index);
            if (index > 0 && note->surface == 0 && note->isUser()) {
                notes.push_back(note);
            }
        }
        return notes;
    }
    std::string chordCaption(int slot) {
        return model().score().chordBoxes().find(model().score().chordBoxOfSlot(slot))->caption;
    }
    bool enabled(MenuSlot item) { return frame().action(item)->isEnabled(); }

    // Writes the whole answer with the mouse, top voice first so that no click lands on a note
    // written before, the tenor on the bass staff, then its chord symbols with the digit keys on
    // the score.
    void writeAnswer() {
        for (int slot = 1; slot <= 8; ++slot) {
            const AnswerChord& chord = kAnswer[slot - 1];
            click(pointOf(slot, chord.soprano));
            click(pointOf(slot, chord.alto));
            click(pointOf(slot, chord.tenor, true));
        }
        click(chordBoxPoint(1));
        for (int slot = 1; slot <= 8; ++slot) {
            whenChordDialogOpens([](ChordDialogWindow& dialog) { dialog.pressOk(); });
            type(static_cast<Qt::Key>(Qt::Key_0 + (kAnswer[slot - 1].digit - '0')));
            // The frame is active again once the dialog has gone, as the window manager does.
            frame().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        }
    }

    ShellHarness h;
    std::unique_ptr<Application> app;
    std::string exercisePath;
    int dialogsSeen = 0;
};

class ScoreFlowMidiTest : public ScoreFlowTest {
protected:
    ScoreFlowMidiTest() : ScoreFlowTest(true) {}
};

} // namespace velsora::testing
