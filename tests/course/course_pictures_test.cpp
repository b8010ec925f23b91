// The score pictures of the explanation pages: a good example must pass the correction and a
// faulty one must show the fault the page explains, or the page would teach the opposite of what
// the correction enforces. Each source names its verdict in a "# expect-row: N" comment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/correct_command.h"
#include "editor/compose_source.h"
#include "editor/exercise_composer.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// Collects the stem of every .txt file in the pictures folder. directory_iterator yields entries
// in no set order, so the names are sorted to keep the test order and names the same on every run.
std::vector<std::string> pictureSources() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(VELSORA_COURSE_PICTURES)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Empty fixture: each instance receives one picture stem as its parameter.
class CoursePicture : public ::testing::TestWithParam<std::string> {};

TEST_P(CoursePicture, ShowsTheVerdictItsPageExplains) {
    const fs::path path = fs::path(VELSORA_COURSE_PICTURES) / (GetParam() + ".txt");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    int expectedRow = 0;
    // Every line is scanned, so if several carry the marker the last one wins. std::stoi skips the
    // space after the colon, so "# expect-row: 15" gives 15.
    for (std::string line; std::getline(text, line);) {
        if (line.rfind("# expect-row:", 0) == 0) {
            expectedRow = std::stoi(line.substr(13));
        }
    }
    // Zero means no marker was found, which is why no picture may expect row 0.
    ASSERT_NE(expectedRow, 0) << "no \"# expect-row:\" line";
    // A "good_" name and an expected row of 15 must go together. A good picture expecting another
    // row, or a faulty one expecting 15, fails here before the correction is even run.
    EXPECT_EQ(GetParam().rfind("good_", 0) == 0, expectedRow == 15);

    const ChordCatalogue catalogue = ChordCatalogue::load(appFolder() + "Chord2.crd").value();
    const TextCatalogue messages = TextCatalogue::load(appFolder() + "Message1.mgt").value();
    // The picture takes the same path as a student answer: parse the compose source, compose the
    // exercise with the chord catalogue, load its header and records into a score, then prepare
    // and run the correction.
    Result<ComposeSource> source = parseComposeSource(text.str());
    ASSERT_TRUE(source.ok()) << source.error().message;
    Result<ExerciseFileContent> content = composeExercise(*source, catalogue);
    ASSERT_TRUE(content.ok()) << content.error().message;
    ScoreModel model;
    model.score().setCatalogue(&catalogue);
    model.score().document().header = content->header;
    model.score().document().noteRecords = content->noteRecords;
    openDocumentIntoScore(model);
    CorrectPreparation prepared = prepareCorrection(model, messages);
    ASSERT_EQ(prepared.stage, CorrectStage::Prepared);
    Result<CorrectionRun> run = correctPreparedAnswer(model, prepared.table, catalogue, messages);
    ASSERT_TRUE(run.ok()) << run.error().message;
    // The row of the correction report is compared as an int with the value read from the marker.
    EXPECT_EQ(static_cast<int>(run->report.row), expectedRow);
}

INSTANTIATE_TEST_SUITE_P(Course, CoursePicture, ::testing::ValuesIn(pictureSources()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace velsora::testing
