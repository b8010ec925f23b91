// Notes the student wrote are never dropped without a question: not on a start-up sample either,
// whether the program closes or another exercise is opened.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "score_flow_fixture.h"

namespace velsora::testing {
namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UnsavedAnswerTest : public ScoreFlowTest {
protected:
    // Starts as the program does without a command line: on the one start-up sample of the
    // folder, on which the student then writes a note.
    void startOnSampleAndWrite() {
        samplePath = h.folder.file("st01.hm");
        writeExercise(samplePath, composedBassExercise());
        shipped = fileBytes(samplePath);
        ASSERT_TRUE(start(false));
        ASSERT_EQ(h.state.document.documentPath, samplePath);
        click(pointOf(1, kAnswer[0].soprano));
        ASSERT_EQ(userPitches(1), std::vector<int>{kAnswer[0].soprano});
    }

    std::string samplePath;
    std::string shipped;
};

TEST_F(UnsavedAnswerTest, OpeningAnotherExerciseAsksAndCancelKeepsTheSample) {
    startOnSampleAndWrite();
    h.presenter.answers.push_back(MessageAnswer::Cancel);
    h.chooser.paths.push_back(exercisePath);
    frame().action(C::Open)->trigger();
    ASSERT_EQ(h.presenter.shown.size(), 1u);
    EXPECT_EQ(h.presenter.shown[0].text, "課題 st01 の解答を保存しますか？");
    EXPECT_EQ(h.presenter.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(h.chooser.openRequests.empty());
    EXPECT_EQ(h.state.document.documentPath, samplePath);
    EXPECT_EQ(userPitches(1), std::vector<int>{kAnswer[0].soprano});
    EXPECT_TRUE(h.state.document.isDirty);

    // No is the student's own choice: the other exercise opens.
    h.presenter.answers.push_back(MessageAnswer::No);
    frame().action(C::Open)->trigger();
    EXPECT_EQ(h.state.document.documentPath, exercisePath);
    EXPECT_EQ(fileBytes(samplePath), shipped);
}

// Yes on closing saves through the save dialog, since the sample was never saved: the answer
// goes where the student chooses and the sample stays as it was installed.
TEST_F(UnsavedAnswerTest, ExitAsksAndYesSavesTheAnswerBesideTheSample) {
    startOnSampleAndWrite();
    h.presenter.answers.push_back(MessageAnswer::Cancel);
    frame().action(C::Exit)->trigger();
    EXPECT_TRUE(frame().isVisible());
    EXPECT_FALSE(h.state.pendingCommand.isEnd());

    const std::string answerPath = h.folder.file("解答済課題/st01.hm");
    h.presenter.answers.push_back(MessageAnswer::Yes);
    h.chooser.paths.push_back(answerPath);
    frame().action(C::Exit)->trigger();
    ASSERT_EQ(h.presenter.shown.size(), 2u);
    EXPECT_EQ(h.presenter.shown[1].text, "課題 st01 の解答を保存しますか？");
    ASSERT_EQ(h.chooser.saveRequests.size(), 1u);
    EXPECT_EQ(h.chooser.saveRequests[0].proposedName, "st01.hm");
    EXPECT_TRUE(h.state.pendingCommand.isEnd());

    auto saved = readExerciseFile(answerPath);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->noteRecords, editor().collectNoteRecords());
    EXPECT_EQ(fileBytes(samplePath), shipped);
}

} // namespace
} // namespace velsora::testing
