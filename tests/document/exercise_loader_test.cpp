/*
 * Tests loadExercise, which reads an exercise file and returns the document together with the
 * values the main window applies: tempo, note value letter, captions, status texts, latest
 * addresses and whether the answer score takes the focus. The fixture builds a LoadContext with a
 * 178-definition chord catalogue and 12 hints, and writes each content into its own temporary
 * folder before loading it. The failure tests check that each refusal carries its report code. The
 * later tests cover the pure helpers from the load rules and reportNotice, which turns a report
 * code into the text, caption and icon shown to the user.
 */
#include "document/exercise_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/file_io.h"
#include "core/fixed_texts.h"
#include "document/file_error_numbers.h"
#include "document/load_rules.h"
#include "exercise_fixture.h"

namespace velsora {
namespace {

using testing::messageText;
using testing::sampleExercise;
using testing::TempFolder;

class ExerciseLoaderTest : public ::testing::Test {
protected:
    // The catalogue size of 178 sets the chord limit that FailuresCarryTheirReportCode probes at
    // 89 and 90. hintCount 12 is the bound that AdviceNamingAMissingHintIsReplaced tests against.
    LoadContext context() const {
        LoadContext c;
        c.chordDefinitionCount = 178;
        c.hintCount = 12;
        // The advice test expects replaced advice to read "message 62\rmessage 63", so this is the
        // text the loader puts in place of the advice.
        c.adviceReplacement = adviceReplacementText(messageText(62), messageText(63));
        c.applicationTitle = "Velsora";
        return c;
    }

    // A failed write is only an EXPECT failure, so the test goes on and the following load then
    // fails on a missing file. With the default name, repeated calls overwrite the same b1.hm.
    std::string write(const ExerciseFileContent& content, const std::string& name = "b1.hm") {
        const auto path = m_folder.file(name);
        EXPECT_TRUE(writeExerciseFile(path, content).ok());
        return path;
    }

    // Each test gets a fresh folder, and file() builds paths inside it.
    TempFolder m_folder;
};

// Loads the unmodified sample and checks every output of the load. The document starts clean, on
// score 0 and accepted. The frame caption is the application title followed by the path in square
// brackets.
TEST_F(ExerciseLoaderTest, OpensAnExerciseWithEverythingTheWindowApplies) {
    const auto content = sampleExercise();
    const auto path = write(content);
    auto loaded = loadExercise(path, context());
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;

    const ExerciseDocument& doc = loaded->document;
    EXPECT_EQ(doc.header, content.header);
    EXPECT_EQ(doc.noteRecords, content.noteRecords);
    EXPECT_EQ(doc.documentPath, path);
    EXPECT_FALSE(doc.isDirty);
    EXPECT_EQ(doc.activeScore, 0);
    EXPECT_TRUE(doc.dialogAccepted);

    // 180 is the tempo that tempoOfTimeSignature gives for 2/2 in TempoOfTimeSignature below.
    EXPECT_EQ(loaded->tempo, 180);
    EXPECT_EQ(loaded->noteValueLetter, "h");
    EXPECT_EQ(loaded->frameCaption, "Velsora[" + path + "]");
    EXPECT_EQ(loaded->statusFileText, "b1-001");
    EXPECT_EQ(loaded->statusText, content.header.exerciseText);
    EXPECT_EQ(loaded->latestHomePageAddress, content.header.homePageAddress);
    EXPECT_EQ(loaded->latestCorrectionMailAddress, content.header.correctionMailAddress);
    EXPECT_TRUE(loaded->focusAnswerScore);
}

// In the authoring view the caption gains "Creator Version". The status text becomes the
// exerciseSummary form of the header instead of exerciseText.
TEST_F(ExerciseLoaderTest, AuthoringViewShowsTheSummaryAndCreatorCaption) {
    auto c = context();
    c.authoringView = true;
    const auto path = write(sampleExercise());
    auto loaded = loadExercise(path, c);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->frameCaption, "Velsora Creator Version[" + path + "]");
    EXPECT_EQ(loaded->statusText, "第1転回形 バス課題 短調 半終止:2");
}

TEST_F(ExerciseLoaderTest, FailuresCarryTheirReportCode) {
    const auto missing = m_folder.file("missing.hm");
    auto notFound = loadExercise(missing, context());
    ASSERT_FALSE(notFound.ok());
    EXPECT_EQ(notFound.error().code, kReportFileNotFound);
    // A not-found message is the path followed by the fixed suffix checked again in
    // MissingHandedOverPathIsReportedWithThePath.
    EXPECT_EQ(notFound.error().message, missing + "が見つかりません｡");

    auto content = sampleExercise();
    // A foreign format tag is refused as not an exercise file. A format version of 0 is refused as
    // an old format.
    content.fileHeader.formatTag = "harmonics";
    EXPECT_EQ(loadExercise(write(content, "tag.hm"), context()).error().code,
              kReportNotExerciseFile);

    content = sampleExercise();
    content.fileHeader.formatVersion = 0;
    EXPECT_EQ(loadExercise(write(content, "old.hm"), context()).error().code, kReportOldFormat);

    // 89 chords is half of a catalogue of 178 definitions: allowed; 90 needs a newer catalogue.
    content = sampleExercise();
    content.header.validChordCount = 89;
    EXPECT_TRUE(loadExercise(write(content, "89.hm"), context()).ok());
    content.header.validChordCount = 90;
    EXPECT_EQ(loadExercise(write(content, "90.hm"), context()).error().code,
              kReportNewerChordsNeeded);
    // With an odd count the half is not rounded: 89 > 177 / 2.
    auto c = context();
    c.chordDefinitionCount = 177;
    content.header.validChordCount = 89;
    EXPECT_EQ(loadExercise(write(content, "89odd.hm"), c).error().code, kReportNewerChordsNeeded);

    // Passing the folder itself fails with a file access error, not with the not-found report.
    auto folderPath = loadExercise(m_folder.path().string(), context());
    ASSERT_FALSE(folderPath.ok());
    EXPECT_EQ(folderPath.error().code, kErrorPathFileAccess);

    // Dropping the last byte of a valid encoding makes decoding read past the end. The message
    // must not be empty because reportNotice shows it as the text for this code.
    auto bytes = encodeExerciseFile(sampleExercise());
    bytes->resize(bytes->size() - 1);
    const auto cutPath = m_folder.file("cut.hm");
    ASSERT_TRUE(writeFileAtomically(cutPath, *bytes).ok());
    auto cut = loadExercise(cutPath, context());
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().code, kErrorInputPastEnd);
    EXPECT_FALSE(cut.error().message.empty());
}

// Advice is replaced only when it reads as a number above hintCount and hintCount is not 0. Blanks
// around the number, exponent forms ("1.3e1" is 13) and fractions ("12.5" > 12) count as numbers.
// A sign making it negative, trailing text, "inf" and empty text keep the advice.
TEST_F(ExerciseLoaderTest, AdviceNamingAMissingHintIsReplaced) {
    struct Case {
        const char* advice;
        int hintCount;
        bool replaced;
    };
    const Case cases[] = {
        {"12", 12, false},
        {"13", 12, true},
        {" 13 ", 12, true},
        {"13", 0, false},
        {"1.3e1", 12, true},
        {"12.5", 12, true},
        {"-13", 12, false},
        {"", 12, false},
        {"13番", 12, false},
        {"inf", 12, false},
        {"V7の第7音は下行する", 12, false},
    };
    // Every case writes over the same b1.hm, so each load sees only its own advice.
    for (const auto& c : cases) {
        auto content = sampleExercise();
        content.header.adviceText = c.advice;
        auto ctx = context();
        ctx.hintCount = c.hintCount;
        auto loaded = loadExercise(write(content), ctx);
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded->document.header.adviceText,
                  c.replaced ? "message 62\rmessage 63" : std::string(c.advice))
            << '"' << c.advice << "\" with " << c.hintCount << " hints";
    }
}

// With the exercise id "st-01", the answer score is left without the focus.
TEST_F(ExerciseLoaderTest, StartUpSampleDoesNotTakeTheFocus) {
    auto content = sampleExercise();
    content.header.exerciseId = "st-01";
    auto loaded = loadExercise(write(content), context());
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(loaded->focusAnswerScore);
}

TEST(LoadRules, TempoOfTimeSignature) {
    struct Case {
        int beats, unit, tempo;
    };
    for (const Case& c : {Case{2, 2, 180}, Case{4, 4, 120}, Case{3, 4, 105}, Case{2, 4, 90},
                          Case{6, 8, 75}, Case{3, 8, 52}, Case{1, 1, 300}}) {
        EXPECT_EQ(tempoOfTimeSignature(c.beats, c.unit), c.tempo) << c.beats << "/" << c.unit;
    }
}

// latestAddress compares the leading four-digit version of each address. The candidate wins only
// when its version is higher, or when the remembered address has none. Equal versions keep the
// remembered one. An empty candidate never replaces. "01" is too short to count as a version, so
// "0001x" replaces it.
TEST(LoadRules, LatestAddressByVersion) {
    struct Case {
        const char* remembered;
        const char* candidate;
        const char* kept;
    };
    const Case cases[] = {
        {"0101http://old/", "0102http://new/", "0102http://new/"},
        {"0103http://newer/", "0102http://new/", "0103http://newer/"},
        {"0102http://same/", "0102http://other/", "0102http://same/"},
        {"", "0102http://new/", "0102http://new/"},
        {"0101http://old/", "", "0101http://old/"},
        // Without a four-digit version the candidate cannot prove it is newer.
        {"0101http://old/", "http://new/", "0101http://old/"},
        {"", "http://new/", "http://new/"},
        {"http://broken/", "0001http://new/", "0001http://new/"},
        {"01", "0001x", "0001x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(latestAddress(c.remembered, c.candidate), c.kept)
            << c.remembered << " / " << c.candidate;
    }
}

// The first word follows validChordCount: 0 to 5 give the first form, 6 and 9 the second, 10 and
// 89 the third. The practice word appears only when isPractice is set. The half cadence suffix
// appears only for a positive value; otherwise the text ends in a space.
TEST(LoadRules, ExerciseSummary) {
    struct Case {
        std::int16_t validChordCount;
        bool bass, practice, minor;
        std::int16_t halfCadence;
        const char* text;
    };
    const Case cases[] = {
        {5, true, false, false, 0, "基本形 バス課題 長調 "},
        {0, true, false, false, 0, "基本形 バス課題 長調 "},
        {6, false, true, true, 0, "第1転回形 ソプラノ課題 練習課題 短調 "},
        {9, false, false, false, 3, "第1転回形 ソプラノ課題 長調 半終止:3"},
        {10, true, true, false, -1, "第2転回形 バス課題 練習課題 長調 "},
        {89, true, false, true, 12, "第2転回形 バス課題 短調 半終止:12"},
    };
    for (const auto& c : cases) {
        ExerciseHeader h;
        h.validChordCount = c.validChordCount;
        h.isBassExercise = c.bass;
        h.isPractice = c.practice;
        h.isMinor = c.minor;
        h.halfCadence = c.halfCadence;
        EXPECT_EQ(exerciseSummary(h), c.text);
    }
}

// For the generic error code, deferred changes only the icon: Exclamation when deferred, None
// otherwise. Only the old-format report is a question, with catalogue message 60 as its caption.
// kReportNone yields no notice at all.
TEST(LoadReportNotice, EachCodeShowsItsMessage) {
    const std::string path = "/home/student/課題/b1.hm";
    struct Case {
        int code;
        bool deferred;
        bool question;
        std::string text, caption;
        MessageIcon icon;
    };
    const Case cases[] = {
        {kReportNotExerciseFile, true, false, "message 58", "", MessageIcon::Exclamation},
        {kReportOldFormat, true, true, "message 59", "message 60", MessageIcon::Question},
        {kReportNewerChordsNeeded, true, false, "message 116", "", MessageIcon::None},
        {kReportFileNotFound, true, false, path + "が見つかりません｡", "",
         MessageIcon::Exclamation},
        {kErrorInputPastEnd, true, false, "cut short", "", MessageIcon::Exclamation},
        {kErrorInputPastEnd, false, false, "cut short", "", MessageIcon::None},
    };
    for (const auto& c : cases) {
        // The report message "cut short" becomes the text only for kErrorInputPastEnd. The report
        // codes take catalogue messages or the path text instead.
        auto notice = reportNotice(LoadReport{"cut short", c.code}, path, messageText, c.deferred);
        ASSERT_TRUE(notice.has_value()) << c.code;
        EXPECT_EQ(notice->isOldFormatQuestion, c.question) << c.code;
        EXPECT_EQ(notice->text, c.text) << c.code;
        EXPECT_EQ(notice->caption, c.caption) << c.code;
        EXPECT_EQ(notice->icon, c.icon) << c.code;
    }
    EXPECT_FALSE(reportNotice(LoadReport{"", kReportNone}, path, messageText, true).has_value());
    EXPECT_EQ(oldFormatDeclinedNotice(messageText).text, "message 61");
}

// The missing path lies inside a subfolder that does not exist. It is still reported as not found,
// with the path in the notice text.
TEST_F(ExerciseLoaderTest, MissingHandedOverPathIsReportedWithThePath) {
    const auto missing = m_folder.file("links/nothing.hm");
    auto loaded = loadExercise(missing, context());
    ASSERT_FALSE(loaded.ok());
    auto notice = reportNotice(loaded.error(), missing, messageText, true);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->text, missing + fixed_texts::kNotFoundSuffix);
}

} // namespace
} // namespace velsora
