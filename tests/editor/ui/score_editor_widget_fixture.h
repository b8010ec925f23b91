#pragma once

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../score_fixture.h"
#include "core/chord_catalogue.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "editor/ui/score_editor_widget.h"
#include "editor/ui/score_widget.h"

namespace velsora::testing {

// Records message boxes and beeps instead of showing them.
class RecordingPresenter : public MessagePresenter {
public:
    MessageAnswer show(const MessageRequest& request) override {
        shown.push_back(request.text);
        return MessageAnswer::Ok;
    }
    void beep() override { ++beeps; }

    std::vector<std::string> shown;
    int beeps = 0;
};

// Runs every animation to its end at once.
class ImmediatePacer : public AnimationPacer {
public:
    void pace() override {}
    void begin() override {}
};

// A score window with the installed chord catalogue, in a window wide enough for two bars.
class ScoreEditorWidgetTest : public ::testing::Test {
protected:
    ScoreEditorWidgetTest() : window(document, presenter, pacer) {
        auto loaded = ChordCatalogue::load("Chord2.crd");
        EXPECT_TRUE(loaded.ok());
        if (loaded.ok()) {
            catalogue = std::move(loaded.value());
        }
        window.setCatalogue(&catalogue);
        window.resize(900, 280);
        window.show();
    }

    // A named bass exercise in C major, 2 bars of 4/4, with its given bass.
    void openBassExercise() {
        ScoreModel& model = window.model();
        openExercise(model, 0, false, 2, 4, 4, true, "test");
        model.score().document().header.validChordCount = 56;
        const int bass[] = {48, 53, 55, 48, 45, 50, 43, 48};
        for (int slot = 1; slot <= 8; ++slot) {
            putNote(model, bass[slot - 1], slot, true, "L4", "Q");
        }
        model.score().document().isDirty = false;
        window.setDirty(false);
        window.refresh();
    }

    ScoreWidget* score() { return window.surfaceWidget(0); }
    QPoint at(double x, double y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); }

    // Notes written by the user, in index order.
    std::vector<const ScoreItem*> userNotes() {
        std::vector<const ScoreItem*> notes;
        for (int index : window.model().score().notes().indices()) {
            const ScoreItem* note = window.model().score().note(index);
            if (note->surface == 0 && note->isUser()) {
                notes.push_back(note);
            }
        }
        return notes;
    }

    void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(score(), static_cast<Qt::Key>(qtKey), mods);
    }

    RecordingPresenter presenter;
    ImmediatePacer pacer;
    ChordCatalogue catalogue;
    ExerciseDocument document;
    ScoreEditorWidget window;
};

} // namespace velsora::testing
