/*
 * Tests the form for authoring an exercise: adding a half-cadence entry to its list and the checks
 * run on accepting the form. It also tests copying between the form and the exercise header, and
 * the file name built from the classification code. Each function works on a plain AuthoringForm,
 * so the tests fill fields directly without any dialog.
 */
#include <gtest/gtest.h>

#include "document/exercise_authoring.h"

namespace velsora {
namespace {

TEST(ExerciseAuthoring, AddHalfCadence) {
    struct Case {
        const char* typed;
        const char* list;
        bool added;
    };
    // An accepted number is appended to the list as four zero-padded digits, so "12" turns "0004"
    // into "00040012". "1234", "0", empty and non-digit input leave the list as it was.
    const Case cases[] = {
        {"12", "00040012", true}, {"1234", "0004", false}, {"0", "0004", false},
        {"", "0004", false},      {"x", "0004", false},
    };
    for (const Case& c : cases) {
        AuthoringForm form;
        form.halfCadenceList = "0004";
        form.pendingHalfCadence = c.typed;
        EXPECT_EQ(addHalfCadence(form), c.added) << c.typed;
        EXPECT_EQ(form.halfCadenceList, c.list) << c.typed;
        // The typed text is cleared only when it was added, so a rejected entry stays for the
        // author to correct.
        EXPECT_EQ(form.pendingHalfCadence.empty(), c.added || std::string(c.typed).empty())
            << c.typed;
    }
}

TEST(ExerciseAuthoring, OkChecks) {
    AuthoringForm form;
    form.exerciseId = "b2-010";
    form.exerciseName = "バス課題 10";
    EXPECT_EQ(checkAuthoringForm(form), AuthoringCheck::Accept);

    AuthoringForm noName = form;
    noName.exerciseName.clear();
    EXPECT_EQ(checkAuthoringForm(noName), AuthoringCheck::MissingRequired);
    AuthoringForm noId = form;
    noId.exerciseId.clear();
    EXPECT_EQ(checkAuthoringForm(noId), AuthoringCheck::MissingRequired);

    AuthoringForm pending = form;
    pending.pendingHalfCadence = "3";
    // A typed half cadence that was never added, with an empty list, makes the check ask whether
    // to discard it.
    EXPECT_EQ(checkAuthoringForm(pending), AuthoringCheck::AskDiscardHalfCadence);
    pending.halfCadenceList = "0002";
    EXPECT_EQ(checkAuthoringForm(pending), AuthoringCheck::Accept)
        << "with a list the pending value is dropped without asking";

    AuthoringForm badCount = form;
    badCount.requiredChordCount = "3x";
    // The count text must be a whole number: trailing letters are refused, and so is 70000.
    EXPECT_EQ(checkAuthoringForm(badCount), AuthoringCheck::InvalidNumber);
    badCount.requiredChordCount = "70000";
    EXPECT_EQ(checkAuthoringForm(badCount), AuthoringCheck::InvalidNumber);
}

TEST(ExerciseAuthoring, FormRoundTripsTheHeader) {
    ExerciseHeader header;
    header.isBassExercise = true;
    header.requiredChordCount = 3;
    AuthoringForm form = authoringFormFor(header);
    // A bass exercise shows as an unticked soprano box, and the count appears as text.
    EXPECT_FALSE(form.sopranoExercise);
    EXPECT_EQ(form.requiredChordCount, "3");

    form.exerciseId = "s1-002";
    form.exerciseName = "ソプラノ課題 2";
    form.exerciseText = "与えられたソプラノに下三声を書きなさい。";
    form.adviceText = "12";
    form.homePageAddress = "0102http://example.org/";
    form.correctionMailAddress = "0101teacher@example.org";
    form.sopranoExercise = true;
    form.practice = true;
    form.halfCadenceList = "0004";
    form.pendingHalfCadence = "7";
    form.requiredChordCount = "";
    // Storing maps the soprano tick back to isBassExercise false and keeps the list without the
    // pending half cadence. When the count text is empty, the stored count is left as it was.
    storeAuthoringForm(form, header);
    EXPECT_EQ(header.exerciseId, "s1-002");
    EXPECT_EQ(header.exerciseName, "ソプラノ課題 2");
    EXPECT_EQ(header.exerciseText, "与えられたソプラノに下三声を書きなさい。");
    EXPECT_EQ(header.adviceText, "12");
    EXPECT_EQ(header.homePageAddress, "0102http://example.org/");
    EXPECT_EQ(header.correctionMailAddress, "0101teacher@example.org");
    EXPECT_FALSE(header.isBassExercise);
    EXPECT_TRUE(header.isPractice);
    EXPECT_EQ(header.halfCadenceList, "0004");
    EXPECT_EQ(header.requiredChordCount, 3) << "an empty count keeps the stored one";
}

TEST(ExerciseAuthoring, FileNameOfTheClassificationCode) {
    // ".hm" is added unless the code already ends in it, in either case. Slashes, backslashes and
    // tabs become underscores, so the name holds no folder part. Non-ASCII characters stay, and an
    // empty code becomes "_.hm".
    const std::pair<const char*, const char*> cases[] = {
        {"b1-001", "b1-001.hm"},
        {"b1-001.hm", "b1-001.hm"},
        {"b1-001.HM", "b1-001.HM"},
        {"../etc/passwd", ".._etc_passwd.hm"},
        {"a\\b\tc", "a_b_c.hm"},
        {"課題1", "課題1.hm"},
        {"", "_.hm"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(authoringFileName(id), name) << id;
    }
}

} // namespace
} // namespace velsora
