// The start-up samples answered by the generator: their answers, written on the score as a
// student would write them, go through the correction, and answer files are shown on surface 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "correction/answer_browser.h"
#include "correction/answer_space.h"
#include "correction/correct_command.h"
#include "correction/correction_driver.h"
#include "correction/correction_report.h"
#include "correction/generator.h"
#include "correction/generator_input.h"
#include "correction/result_answers.h"
#include "editor/score_model.h"
#include "generator_test_support.h"
#include "rules_test_support.h"

namespace velsora::testing {
namespace {

// Loaded once from the application folder and shared by every test here.
const TextCatalogue& messages() {
    static const TextCatalogue loaded = TextCatalogue::load(appFolder() + "Message1.mgt").value();
    return loaded;
}

// Writes answer k into the exercise's slots as the user's notes and chord symbols.
void writeAnswer(ScoreModel& model, const ResultAnswers& answers, int k) {
    // The given note occupies item 1, so only the other three voices are written. Which three
    // depends on whether the bass or the soprano is given.
    const bool bassExercise = model.score().header().isBassExercise;
    // The voices of items 2..4: tenor, alto, soprano or bass, tenor, alto.
    const std::array<int, 3> voices = bassExercise ? std::array<int, 3>{Tenor, Alto, Soprano}
                                                   : std::array<int, 3>{Bass, Tenor, Alto};
    for (int c = 1; c <= answers.chordCount(); ++c) {
        const ScoreItem* box = model.score().chordBoxes().find(c);
        const int slot = model.score().slotOfItem(*box);
        // The given note on surface 0 of the chord's slot supplies the tag value and whether the
        // chord is a whole note.
        const ScoreItem* given = model.score().note(model.givenNoteOfSlot(slot, 0));
        const std::string value = given->tag.substr(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const int voice = voices[i];
            PlaceNoteRequest request;
            request.pitch = answers.item(k, c, static_cast<int>(i) + 2);
            request.slot = slot;
            request.onBassStaff = voice <= Tenor;
            // Whole-note chords stay whole notes; otherwise odd and even voice numbers take
            // different glyphs.
            request.glyph = given->caption == "w" ? "w" : (voice % 2 == 1 ? "Q" : "q");
            request.tag = "U" + value;
            const int note = model.placeNote(request);
            // Each note is validated as soon as it is placed, and must then sound the generator's
            // pitch.
            model.validateNote(note);
            EXPECT_EQ(model.score().soundingPitch(note), request.pitch) << "chord " << c;
        }
        // Item 0 is the chord code, written into the box with the shipped catalogue's caption.
        const int code = answers.item(k, c, 0);
        model.score().setChordBoxChord(c, 'U', chordKey(code),
                                       shippedCatalogue().find(code)->caption);
    }
}

// Answer k as the correction's chord table: the voices by pitch order of the file's items, and a
// note index of its own for every note.
ChordTable tableOfAnswer(const ResultAnswers& answers, int k, bool bassExercise) {
    ChordTable table;
    for (int c = 1; c <= answers.chordCount(); ++c) {
        // Item 1 holds the given voice. byVoice puts it last for a soprano exercise and first for
        // a bass exercise, so the array always runs from bass to soprano.
        const int given = answers.item(k, c, 1);
        const std::array<int, 4> byVoice =
            bassExercise ? std::array<int, 4>{given, answers.item(k, c, 2), answers.item(k, c, 3),
                                              answers.item(k, c, 4)}
                         : std::array<int, 4>{answers.item(k, c, 2), answers.item(k, c, 3),
                                              answers.item(k, c, 4), given};
        // Chord c gets note indices 4c to 4c+3, so chord 2 has notes 8 to 11 and no two chords
        // share an index.
        const int first = 4 * c;
        table.addChord(answers.item(k, c, 0), byVoice, c, {first, first + 1, first + 2, first + 3});
    }
    return table;
}

class GeneratedAnswersTest : public TempFolderTest {};

// Every sample is generated in Fast mode into a temporary folder, and each answer in each complete
// file is corrected directly from its chord table. All of them must get the clean verdict.
TEST_F(GeneratedAnswersTest, EverySampleAnswerGetsTheCleanVerdict) {
    std::uint64_t checked = 0;
    for (const char* sample : kStartUpSamples) {
        ScoreModel exercise;
        openSample(exercise, sample);
        Result<GeneratorExercise> input = generatorExerciseFromScore(exercise, shippedCatalogue());
        ASSERT_TRUE(input.ok()) << sample << ": " << input.error().message;
        const VoicingRunResult run = generateInto(*input, GeneratorMode::Fast, folder.path());
        ASSERT_FALSE(run.files.empty()) << sample;
        for (const std::string& file : run.files) {
            const AnswerFileContent content = readAnswerFile(file);
            ASSERT_TRUE(content.complete) << file;
            const int total = content.answers.declaredAnswers();
            for (int k = 1; k <= total; ++k) {
                CorrectionContext context = input->context;
                FaultLists faults;
                ASSERT_TRUE(runCorrection(tableOfAnswer(content.answers, k, context.isBassExercise),
                                          context, faults)
                                .ok());
                ASSERT_EQ(chooseVerdict(faults, context.isBassExercise).row, VerdictRow::Clean)
                    << file << " answer " << k;
                ++checked;
            }
            // The first and the last answer also go the student's way: written on the score,
            // prepared from it and corrected.
            for (int k : {1, total}) {
                ScoreModel model;
                openSample(model, sample);
                writeAnswer(model, content.answers, k);
                // Preparing from the score must succeed, since writeAnswer filled in all three
                // missing voices.
                CorrectPreparation prepared = prepareCorrection(model, messages());
                ASSERT_EQ(prepared.stage, CorrectStage::Prepared) << file << " answer " << k;
                Result<CorrectionRun> corrected =
                    correctPreparedAnswer(model, prepared.table, shippedCatalogue(), messages());
                ASSERT_TRUE(corrected.ok());
                EXPECT_EQ(corrected->report.row, VerdictRow::Clean) << file << " answer " << k;
            }
        }
    }
    // Across all samples at least 1000 answers must have gone through runCorrection.
    EXPECT_GE(checked, 1000u);
}

TEST_F(GeneratedAnswersTest, AnswerFileOfASampleIsShownOnSurfaceOne) {
    ScoreModel model;
    openSample(model, "st01");
    Result<GeneratorExercise> input = generatorExerciseFromScore(model, shippedCatalogue());
    ASSERT_TRUE(input.ok());
    // st01's eight given bass pitches, which the generated answers must keep.
    EXPECT_EQ(input->givenPitches, (std::vector<int>{48, 53, 55, 48, 45, 50, 43, 48}));
    const VoicingRunResult run = generateInto(*input, GeneratorMode::Fast, folder.path());
    ASSERT_EQ(run.files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(run.files[0]).filename(), "st010001.asn");

    // Gathers the pitches of surface 1 in element order; they must match items 1 to 4 of each
    // chord in turn.
    auto shownPitches = [&model] {
        std::vector<int> shown;
        for (const auto& [index, note] : model.score().notes().elements()) {
            if (index > 0 && note.surface == 1) {
                shown.push_back(model.score().soundingPitch(index));
            }
        }
        return shown;
    };
    AnswerBrowser browser(model);
    ASSERT_EQ(browser.open(run.files[0]), AnswerOpenOutcome::Shown);
    const ResultAnswers answers = browser.answers();
    const int total = browser.total();
    std::map<int, std::vector<int>> expected;
    for (int k : {1, total}) {
        for (int c = 1; c <= 8; ++c) {
            for (int i = 1; i <= 4; ++i) {
                expected[k].push_back(answers.item(k, c, i));
            }
        }
        // Typing a number selects that answer, and numberChanged returns the number it now shows.
        ASSERT_EQ(browser.numberChanged(std::to_string(k)), k);
        EXPECT_EQ(shownPitches(), expected[k]) << "answer " << k;
    }

    // The same answers found from the count, without the file, on the same surface.
    GeneratorObserver quiet;
    // Counting the answer space without the file must find the same total and the same pitches for
    // the first and last answers.
    std::unique_ptr<AnswerSpace> space = std::move(AnswerSpace::count(*input, quiet).value());
    ASSERT_EQ(space->answerCount(), static_cast<std::uint64_t>(total));
    for (int k : {1, total}) {
        Result<GeneratedAnswer> answer = space->answer(static_cast<std::uint64_t>(k));
        ASSERT_TRUE(answer.ok());
        ASSERT_TRUE(browser.showGenerated(*answer));
        EXPECT_EQ(shownPitches(), expected[k]) << "answer " << k;
        // Box 8 + 1, one past the exercise's eight chords, carries the caption of the answer's
        // first chord code.
        EXPECT_EQ(model.score().chordBoxes().find(8 + 1)->caption,
                  shippedCatalogue().find(answer->codes[0])->caption);
    }
    // After two answers have been shown, surface 1 holds exactly eight chord boxes, so showing an
    // answer replaces the previous one instead of adding to it.
    EXPECT_EQ(std::count_if(model.score().chordBoxes().elements().begin(),
                            model.score().chordBoxes().elements().end(),
                            [](const auto& entry) { return entry.second.surface == 1; }),
              8);
}

} // namespace
} // namespace velsora::testing
