/*
 * Builds a score from the compose-source text kAnswer with parseComposeSource and composeExercise,
 * then opens it in the fixture's ScoreEditorWidget window. It checks that the window gives back
 * the same note records and that every note head on surface 0 is drawn in ink. When
 * VELSORA_WINDOW_PNG is set, it also saves a picture of the tool bar above the score with a chord
 * box chosen.
 */
#include <QImage>
#include <QVBoxLayout>

#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "editor/ui/score_tool_bar.h"
#include "score_editor_widget_fixture.h"

namespace velsora {
namespace {

using testing::ScoreEditorWidgetTest;

// A complete four-part answer in D major with a secondary dominant, half notes, accidentals
// outside the key and a note on a ledger line.
constexpr const char* kAnswer = R"(key: D
time: 4/4
bars: 2
exercise: bass
limit: 56
id: LOOK-1
name: look
text: -
advice: 1
given:   D3/q G2/q A2/q B2/q | E3/q A2/q D3/h
tenor:   A3/q B3/q C#4/q B3/q | B3/q A3/q F#3/h
alto:    D4/q D4/q E4/q F#4/q | G#4/q E4/q F#4/h
soprano: F#5/q G5/q A5/q D5/q | B4/q C#5/q D5/h
symbols: I IV V VI D7 V I
)";

class ComposedScoreTest : public ScoreEditorWidgetTest {
protected:
    // Copies only the file header, the header and the note records of the composed content into a
    // fresh ExerciseDocument. The expectation messages carry the parse or compose error text when
    // a step fails.
    ExerciseDocument composed() {
        auto source = parseComposeSource(kAnswer);
        EXPECT_TRUE(source.ok()) << (source.ok() ? "" : source.error().message);
        auto content = composeExercise(source.value(), catalogue);
        EXPECT_TRUE(content.ok()) << (content.ok() ? "" : content.error().message);
        ExerciseDocument document;
        document.fileHeader = content->fileHeader;
        document.header = content->header;
        document.noteRecords = content->noteRecords;
        return document;
    }
};

TEST_F(ComposedScoreTest, OpenedAnswerIsDrawnAndGivesBackItsRecords) {
    const ExerciseDocument source = composed();
    document = source;
    window.showDocument();

    // Round trip: the records collected from the drawn notes must equal the composed ones.
    EXPECT_EQ(window.collectNoteRecords(), source.noteRecords);
    EXPECT_EQ(window.status().key.empty(), false);
    QImage image = window.surfaceWidget(0)->grab().toImage();
    int inked = 0;
    for (const auto& [index, note] : window.model().score().notes().elements()) {
        // Index 0 is skipped, and only surface 0 is sampled because only that surface is grabbed.
        if (index > 0 && note.surface == 0) {
            // Note centres are in logical pixels, and the device pixel ratio scales them into the
            // grabbed image. For example, ratio 2 and a centre of 100.2 give pixel (100.2 + 0.5) *
            // 2 = 201.
            double ratio = image.devicePixelRatio();
            QPoint centre(static_cast<int>((note.centreX() + 0.5) * ratio),
                          static_cast<int>((note.centreY() + 0.5) * ratio));
            int darkest = 255;
            // A hollow head is inked on its ring around the centre.
            int reach = static_cast<int>(5 * ratio);
            for (int dx = -reach; dx <= reach; ++dx) {
                darkest = std::min(darkest, qGray(image.pixel(centre + QPoint(dx, 0))));
            }
            // A head counts as inked when the darkest pixel on the horizontal run through its
            // centre is below grey level 96.
            inked += darkest < 96 ? 1 : 0;
        }
    }
    // Seven chords of four voices.
    EXPECT_EQ(inked, 28);

    if (QByteArray out = qgetenv("VELSORA_WINDOW_PNG"); !out.isEmpty()) {
        // The window as a user sees it: the tool bar over the score, a chord box chosen.
        QWidget frame;
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(window.toolBar());
        layout->addWidget(&window);
        window.setShowChordMembers(true);
        frame.resize(760, 320);
        frame.show();
        window.selectMode(EditMode::Write);
        window.setSwitch(Command::FreeNoteValue, true);
        window.setSwitch(Command::Dotted, true);
        window.chooseNoteValue(4);
        QTest::mouseClick(score(), Qt::LeftButton, Qt::NoModifier, at(430, 235));
        QTest::mouseMove(score(), at(480, 120));
        frame.grab().save(QString::fromLocal8Bit(out));
        // The window is taken out of the temporary frame before the frame is destroyed, so that
        // Qt's parent cleanup does not delete the fixture's window.
        layout->removeWidget(&window);
        window.setParent(nullptr);
    }
}

} // namespace
} // namespace velsora
