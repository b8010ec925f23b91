/*
 * Tests the save path of an exercise document: which mode a save command takes, and what a save
 * changes in memory and on disk. It also covers what a failed save reports, how the save dialog is
 * filled, the unsaved-changes check before closing, and the reset for a new exercise. The fixture
 * writes the sample exercise, loads it back through loadExercise and marks it edited, so each test
 * starts from a document never saved as an answer. Saved files are read back with readExerciseFile
 * to compare the stored save count and records.
 */
#include "document/document_saver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/exercise_loader.h"
#include "document/file_error_numbers.h"
#include "exercise_fixture.h"

namespace velsora {
namespace {

using testing::messageText;
using testing::sampleExercise;
using testing::TempFolder;

class DocumentSaverTest : public ::testing::Test {
protected:
    // Opens the sample exercise as the student finds it: never saved, then edited.
    ExerciseDocument openedExercise() {
        // The header written here makes saveCommandMode choose SaveAs. After one save, it chooses
        // Plain.
        const auto path = m_folder.file("b1-001.hm");
        EXPECT_TRUE(writeExerciseFile(path, sampleExercise()).ok());
        LoadContext context;
        context.chordDefinitionCount = 178;
        auto loaded = loadExercise(path, context);
        EXPECT_TRUE(loaded.ok());
        ExerciseDocument document = loaded->document;
        // Marked dirty as if the student had edited it, since every test below saves or checks an
        // edited document.
        document.isDirty = true;
        return document;
    }

    static std::int16_t storedSaveCount(const std::string& path) {
        auto read = readExerciseFile(path);
        EXPECT_TRUE(read.ok());
        // -1 is never a stored count in these tests, so a failed read also fails the comparison.
        return read.ok() ? read->header.saveCount : -1;
    }

    TempFolder m_folder;
};

TEST_F(DocumentSaverTest, FirstSaveAsksForAPathThenSavesSilently) {
    ExerciseDocument document = openedExercise();
    ASSERT_EQ(saveCommandMode(document.header), SaveMode::SaveAs);

    const auto answer = m_folder.file("my-answer.hm");
    // SaveAs adopts the chosen path, clears the dirty flag, and raises the save count from 0 to 1,
    // both in memory and in the file.
    ASSERT_TRUE(saveDocument(document, SaveMode::SaveAs, answer).ok());
    EXPECT_EQ(document.documentPath, answer);
    EXPECT_FALSE(document.isDirty);
    EXPECT_EQ(document.header.saveCount, 1);
    EXPECT_EQ(storedSaveCount(answer), 1);
    // The exercise as published is not touched by saving the answer elsewhere.
    EXPECT_EQ(storedSaveCount(m_folder.file("b1-001.hm")), 0);

    ASSERT_EQ(saveCommandMode(document.header), SaveMode::Plain);
    document.isDirty = true;
    // A plain save writes to the document's own path and ignores the path argument, raising the
    // count to 2. No file of the given name appears.
    ASSERT_TRUE(saveDocument(document, SaveMode::Plain, "ignored-by-plain-save.hm").ok());
    EXPECT_EQ(document.documentPath, answer);
    EXPECT_EQ(storedSaveCount(answer), 2);
    EXPECT_FALSE(std::filesystem::exists("ignored-by-plain-save.hm"));

    auto read = readExerciseFile(answer);
    ASSERT_TRUE(read.ok());
    // The records come through the save unchanged.
    EXPECT_EQ(read->noteRecords, document.noteRecords);
}

TEST_F(DocumentSaverTest, AuthoringSaveKeepsTheSaveCount) {
    ExerciseDocument document = openedExercise();
    document.header.saveCount = 3;
    const auto path = m_folder.file("new-exercise.hm");
    // Authoring writes the count as it stands, 3 here, instead of raising it, yet it still adopts
    // the path.
    ASSERT_TRUE(saveDocument(document, SaveMode::Authoring, path).ok());
    EXPECT_EQ(document.header.saveCount, 3);
    EXPECT_EQ(storedSaveCount(path), 3);
    EXPECT_EQ(document.documentPath, path);
}

TEST_F(DocumentSaverTest, FailedSaveLeavesTheDocumentAsItWas) {
    ExerciseDocument document = openedExercise();
    const ExerciseDocument before = document;
    const auto nowhere = m_folder.file("no-such-folder/answer.hm");
    // The parent folder does not exist, so the write fails with the path/file access code.
    auto saved = saveDocument(document, SaveMode::SaveAs, nowhere);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().code, kErrorPathFileAccess);
    EXPECT_EQ(document.header.saveCount, before.header.saveCount);
    EXPECT_EQ(document.documentPath, before.documentPath);
    // Nothing changes on failure: count and path stay as they were, and the document stays dirty,
    // so closing still asks to save.
    EXPECT_TRUE(document.isDirty);

    auto notice = saveErrorNotice(saved.error(), messageText);
    // The notice text is the error message followed by its error number. An access error also gets
    // three explanatory messages joined by CRLF, looked up through the fixture's messageText.
    EXPECT_EQ(notice.text, saved.error().message + "Error Number=75");
    EXPECT_EQ(notice.accessText, "message 54\r\nmessage 55\r\nmessage 56");
    // Other codes, such as an invalid file format, get no access text.
    EXPECT_EQ(saveErrorNotice(Error{"x", kErrorInvalidFileFormat}, messageText).accessText, "");

    document.documentPath.clear();
    // With no document path, a plain save has nowhere to write and fails.
    EXPECT_FALSE(saveDocument(document, SaveMode::Plain, "").ok());
}

TEST_F(DocumentSaverTest, SaveCountStopsAtItsLargestValue) {
    ExerciseDocument document = openedExercise();
    document.header.saveCount = INT16_MAX;
    // The count stops at INT16_MAX instead of wrapping to a negative value.
    ASSERT_TRUE(saveDocument(document, SaveMode::Plain, "").ok());
    EXPECT_EQ(document.header.saveCount, INT16_MAX);
}

TEST(SaveRules, DialogSetup) {
    ExerciseDocument document;
    document.header.exerciseId = "b1-001";
    document.documentPath = "/home/student/解答/b1-001 answer.hm";

    // Authoring proposes the exercise id plus ".hm" in a fixed subfolder of the application folder
    // given last. It ignores the current document path.
    auto authoring = saveDialogSetup(SaveMode::Authoring, document, "", "/opt/velsora/");
    EXPECT_EQ(authoring.captionMessage, 104);
    EXPECT_EQ(authoring.proposedName, "b1-001.hm");
    EXPECT_EQ(authoring.initialFolder, "/opt/velsora/解答済課題");

    // SaveAs keeps the file name of the current document but opens in the folder of the last path
    // used.
    auto answer = saveDialogSetup(SaveMode::SaveAs, document, "/tmp/last/a.hm", "/opt/velsora/");
    EXPECT_EQ(answer.captionMessage, 105);
    EXPECT_EQ(answer.proposedName, "b1-001 answer.hm");
    EXPECT_EQ(answer.initialFolder, "/tmp/last/");

    EXPECT_TRUE(saveShowsDialog(SaveMode::SaveAs));
    EXPECT_TRUE(saveShowsDialog(SaveMode::Authoring));
    EXPECT_FALSE(saveShowsDialog(SaveMode::Plain));
}

TEST(SaveRules, SaveCheck) {
    struct Case {
        const char* name;
        const char* exerciseId;
        const char* exerciseName;
        bool dirty;
        SaveAnswer answer;
        bool saveSucceeds;
        bool expectAsked, expectSave, expectAuthor, expectResult, expectDirty;
    };
    // Columns: exercise id, exercise name, dirty flag, the answer to the question, and whether the
    // hook succeeds. Then come the expected ask, save call, author call, result and dirty flag. An
    // empty exercise name sends Yes to the author hook instead of the save hook.
    const Case cases[] = {
        {"clean", "b1", "Ex", false, SaveAnswer::Yes, true, false, false, false, true, false},
        // The student's notes on a start-up sample are asked about like any other answer.
        {"sample", "st01", "Ex", true, SaveAnswer::Cancel, true, true, false, false, false, true},
        {"sample saved", "st01", "Ex", true, SaveAnswer::Yes, true, true, true, false, true, false},
        {"yes saves", "b1", "Ex", true, SaveAnswer::Yes, true, true, true, false, true, false},
        {"save fails", "b1", "Ex", true, SaveAnswer::Yes, false, true, true, false, false, true},
        {"new exercise", "b1", "", true, SaveAnswer::Yes, true, true, false, true, true, false},
        {"authoring cancelled", "b1", "", true, SaveAnswer::Yes, false, true, false, true, false,
         true},
        {"no", "b1", "Ex", true, SaveAnswer::No, true, true, false, false, true, false},
        {"cancel", "b1", "Ex", true, SaveAnswer::Cancel, true, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        ExerciseDocument document;
        document.header.exerciseId = c.exerciseId;
        document.header.exerciseName = c.exerciseName;
        document.isDirty = c.dirty;
        std::string asked;
        bool saved = false;
        bool authored = false;
        SaveCheckHooks hooks;
        hooks.ask = [&](const std::string& question) {
            asked = question;
            return c.answer;
        };
        // The hooks report success only by clearing isDirty. The failing cases then show saveCheck
        // returning false with the document still dirty, so the result follows the flag the hook
        // leaves.
        hooks.save = [&] {
            saved = true;
            if (c.saveSucceeds) {
                document.isDirty = false;
            }
        };
        hooks.author = [&] {
            authored = true;
            if (c.saveSucceeds) {
                document.isDirty = false;
            }
        };
        // saveCheckAsks must predict whether saveCheck asks. In these cases, a question comes
        // exactly when the document is dirty.
        EXPECT_EQ(saveCheckAsks(document), c.expectAsked) << c.name;
        EXPECT_EQ(saveCheck(document, hooks), c.expectResult) << c.name;
        EXPECT_EQ(!asked.empty(), c.expectAsked) << c.name;
        if (c.expectAsked) {
            // The question names the exercise id.
            EXPECT_EQ(asked, std::string("課題 ") + c.exerciseId + " の解答を保存しますか？")
                << c.name;
        }
        EXPECT_EQ(saved, c.expectSave) << c.name;
        EXPECT_EQ(authored, c.expectAuthor) << c.name;
        // No counts as settled: the check returns true and the flag is cleared without a save.
        // Cancel returns false and leaves the document dirty.
        EXPECT_EQ(document.isDirty, c.expectDirty) << c.name;
    }
}

TEST(ExerciseDocumentReset, NewExerciseStartsUnnamedAndUnsaved) {
    ExerciseDocument document;
    document.fileHeader.formatVersion = 3;
    document.header = sampleExercise().header;
    document.header.saveCount = 4;
    document.noteRecords = sampleExercise().noteRecords;
    document.documentPath = "/tmp/old.hm";
    document.isDirty = true;
    document.activeScore = 1;

    NewExerciseChoice choice;
    choice.barCount = 4;
    choice.beatsPerBar = 3;
    choice.beatUnit = 4;
    choice.validChordCount = 56;
    choice.isMinor = false;
    choice.keySignature = -6;
    resetForNewExercise(document, choice);

    // The file header goes back to its default, and each value of the choice replaces the old one,
    // while the name and save count are cleared.
    EXPECT_EQ(document.fileHeader, FileHeader{});
    EXPECT_EQ(document.header.barCount, 4);
    EXPECT_EQ(document.header.beatsPerBar, 3);
    EXPECT_EQ(document.header.beatUnit, 4);
    EXPECT_EQ(document.header.validChordCount, 56);
    EXPECT_FALSE(document.header.isMinor);
    EXPECT_EQ(document.header.keySignature, -6);
    EXPECT_EQ(document.header.exerciseName, "");
    EXPECT_EQ(document.header.saveCount, 0);
    // The kind of exercise stays until it is authored.
    EXPECT_TRUE(document.header.isBassExercise);
    // Records, path, dirty flag and active score are all reset, so nothing of the old answer stays
    // attached.
    EXPECT_TRUE(document.noteRecords.empty());
    EXPECT_EQ(document.documentPath, "");
    EXPECT_FALSE(document.isDirty);
    EXPECT_EQ(document.activeScore, 0);
}

} // namespace
} // namespace velsora
