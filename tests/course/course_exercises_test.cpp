// The exercises of the course: each opens with the chord limit of its lesson, and the automatic
// connection finds an answer for it that the correction accepts without fault. An exercise the
// program cannot answer cleanly would leave the student without a possible solution.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "core/app_folder.h"
#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/answer_search.h"
#include "correction/correct_command.h"
#include "correction/generator.h"
#include "correction/generator_input.h"
#include "document/exercise_loader.h"
#include "editor/score_model.h"
#include "editor/score_rebuild.h"

namespace velsora::testing {
namespace {

const ChordCatalogue& catalogue() {
    static const ChordCatalogue loaded = ChordCatalogue::load(appFolder() + "Chord2.crd").value();
    return loaded;
}

const TextCatalogue& messages() {
    static const TextCatalogue loaded = TextCatalogue::load(appFolder() + "Message1.mgt").value();
    return loaded;
}

std::vector<std::string> courseExerciseIds() {
    std::vector<std::string> ids;
    std::istringstream list(VELSORA_COURSE_EXERCISES);
    for (std::string id; std::getline(list, id, ',');) {
        ids.push_back(id);
    }
    return ids;
}

std::string exercisePath(const std::string& id) {
    return appFolder() + "VLS01/exercises/" + id + ".hm";
}

// Opens an exercise of the content folder on a fresh score.
void openExercise(ScoreModel& model, const std::string& id) {
    LoadContext context;
    context.chordDefinitionCount = catalogue().definitionCount();
    Result<LoadedExercise> loaded = loadExercise(exercisePath(id), context);
    ASSERT_TRUE(loaded.ok()) << id << ": " << loaded.error().message;
    model.score().setCatalogue(&catalogue());
    model.score().document() = std::move(loaded->document);
    openDocumentIntoScore(model);
}

// The chord limits each lesson's exercises may use: the chords taught up to that lesson, in the
// order of the chord catalogue (the dominant seventh lesson may stop before the chords without
// root).
struct LessonLimit {
    int lowest;
    int highest;
};
constexpr LessonLimit kLessonLimits[] = {{5, 5},   {9, 9},   {12, 12}, {16, 18}, {22, 22},
                                         {26, 26}, {40, 40}, {56, 56}, {89, 89}};

int lessonOf(const std::string& id) {
    return std::stoi(id.substr(1, 2));
}

// Writes one voicing per chord on the score as the student would: the three missing voices in
// the given note's value and the chord symbol in its box.
void writeAnswer(ScoreModel& model, const AnswerSearch& search,
                 const std::vector<std::uint32_t>& chosen, std::span<const int> codes) {
    const bool bassExercise = model.score().header().isBassExercise;
    const std::array<int, 3> voices = bassExercise ? std::array<int, 3>{Tenor, Alto, Soprano}
                                                   : std::array<int, 3>{Bass, Tenor, Alto};
    for (int c = 1; c <= search.chordCount(); ++c) {
        const Voicing& voicing = search.voicing(c, static_cast<int>(chosen[c - 1]));
        const ScoreItem* box = model.score().chordBoxes().find(c);
        const int slot = model.score().slotOfItem(*box);
        const ScoreItem* given = model.score().note(model.givenNoteOfSlot(slot, 0));
        const char letter = static_cast<char>(std::tolower(given->caption[0]));
        for (int voice : voices) {
            PlaceNoteRequest request;
            request.pitch = voicing.byVoice[static_cast<std::size_t>(voice)];
            request.slot = slot;
            request.onBassStaff = voice <= Tenor;
            // Bass and alto stems point down (upper-case glyph); whole notes have none.
            const bool stemDown = voice % 2 == 1 && letter != 'w';
            request.glyph =
                std::string(1, stemDown ? static_cast<char>(std::toupper(letter)) : letter);
            request.tag = "U" + given->tag.substr(1);
            model.validateNote(model.placeNote(request));
        }
        const int code = codes[static_cast<std::size_t>(c - 1)];
        model.score().setChordBoxChord(c, 'U', chordKey(code), catalogue().find(code)->caption);
    }
}

class CourseExercise : public ::testing::TestWithParam<std::string> {};

TEST_P(CourseExercise, OpensWithItsLessonsChordLimit) {
    const std::string& id = GetParam();
    ScoreModel model;
    openExercise(model, id);
    const ExerciseHeader& header = model.score().header();
    EXPECT_EQ(header.exerciseId, id);
    const int lesson = lessonOf(id);
    ASSERT_GE(lesson, 1);
    ASSERT_LE(lesson, static_cast<int>(std::size(kLessonLimits)));
    const LessonLimit limit = kLessonLimits[lesson - 1];
    EXPECT_GE(header.validChordCount, limit.lowest) << "the limit hides chords of the lesson";
    EXPECT_LE(header.validChordCount, limit.highest) << "the limit admits chords not yet taught";
    const int chords = static_cast<int>(model.score().chordBoxes().elements().size()) - 1;
    EXPECT_GE(chords, 4);
    EXPECT_LE(chords, 16);
}

TEST_P(CourseExercise, HasAGeneratedAnswerWithTheCleanVerdict) {
    const std::string& id = GetParam();
    ScoreModel exercise;
    openExercise(exercise, id);
    Result<GeneratorExercise> input = generatorExerciseFromScore(exercise, catalogue());
    ASSERT_TRUE(input.ok()) << input.error().message;
    GeneratorObserver observer;
    Result<ChordRun> chords = ChordRun::run(*input, observer);
    ASSERT_TRUE(chords.ok()) << chords.error().message;
    ASSERT_GE(chords->sequenceCount(), 1u) << "no chord sequence fits the given voice";

    // The first sequences with answers are enough; a few answers each, since the generator may
    // offer answers that one chord-tone rule of the correction still refuses.
    constexpr int kSequencesTried = 200000;
    constexpr int kAnswersTried = 500;
    ConnectionCache cache(*input);
    AnswerSearch search(cache);
    std::vector<int> codes;
    bool clean = false;
    std::uint64_t answersSeen = 0;
    ASSERT_TRUE(chords->sequences().rewind().ok());
    for (int s = 0; s < kSequencesTried && !clean; ++s) {
        Result<bool> more = chords->sequences().next(codes);
        ASSERT_TRUE(more.ok());
        if (!*more) {
            break;
        }
        ASSERT_TRUE(search.prepare(codes, observer).ok());
        answersSeen += search.answerCount();
        int tried = 0;
        search.forEachAnswer([&](const std::vector<std::uint32_t>& chosen, int) {
            ScoreModel model;
            openExercise(model, id);
            writeAnswer(model, search, chosen, codes);
            CorrectPreparation prepared = prepareCorrection(model, messages());
            if (prepared.stage == CorrectStage::Prepared) {
                Result<CorrectionRun> run =
                    correctPreparedAnswer(model, prepared.table, catalogue(), messages());
                clean = run.ok() && run->report.isClean();
            }
            return !clean && ++tried < kAnswersTried;
        });
    }
    EXPECT_GE(answersSeen, 1u) << "no generated answer";
    EXPECT_TRUE(clean) << "no generated answer passes the correction";
}

INSTANTIATE_TEST_SUITE_P(Course, CourseExercise, ::testing::ValuesIn(courseExerciseIds()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// The course as a whole practises both kinds of exercise in both modes, in the three metres and
// in keys of up to four sharps or flats.
TEST(Course, CoversBothKindsModesAndMetres) {
    const std::vector<std::string> ids = courseExerciseIds();
    EXPECT_GE(ids.size(), 60u);
    std::set<bool> kinds;
    std::set<bool> modes;
    std::set<int> metres;
    std::set<bool> practice;
    for (const std::string& id : ids) {
        ScoreModel model;
        openExercise(model, id);
        const ExerciseHeader& h = model.score().header();
        kinds.insert(h.isBassExercise);
        modes.insert(h.isMinor);
        metres.insert(h.beatsPerBar * 10 + h.beatUnit);
        practice.insert(h.isPractice);
        EXPECT_LE(std::abs(h.keySignature), 4) << id;
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(modes.size(), 2u);
    EXPECT_EQ(practice.size(), 2u);
    EXPECT_EQ(metres, (std::set<int>{24, 34, 44}));
}

} // namespace
} // namespace velsora::testing
