/*
 * Checks that plain-text exercise sources become exercise file content that the program can open
 * and save again unchanged. The sources are parsed and then composed against a chord catalogue
 * that is loaded once for the whole suite and shared by every test. The tests check header fields
 * and record counts, the spelling of accidentals, the error messages for bad sources, and how note
 * names map to a sounding pitch and a staff step. Compose errors and parse errors reach the tests
 * the same way, so each check can read error().message without knowing which stage failed.
 */
#include "editor/exercise_composer.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/record_builder.h"
#include "editor/score_rebuild.h"

namespace velsora {
namespace {

// Reads the sample from the test data directory in binary mode, so the text reaches the parser
// byte for byte. The stream state is never checked, so a file that fails to open gives an empty
// string.
std::string readSample(const std::string& name) {
    std::ifstream in(std::string(VELSORA_EDITOR_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Composer : public ::testing::Test {
protected:
    // The catalogue is loaded once per suite, on the heap, and freed in TearDownTestSuite. A
    // failed load reports the catalogue's own message.
    static void SetUpTestSuite() {
        auto loaded = ChordCatalogue::load("Chord2.crd");
        ASSERT_TRUE(loaded) << loaded.error().message;
        catalogue = new ChordCatalogue(std::move(*loaded));
    }
    static void TearDownTestSuite() {
        delete catalogue;
        catalogue = nullptr;
    }

    // A parse error is returned unchanged, so a test cannot tell whether parsing or composing
    // refused the source.
    static Result<ExerciseFileContent> compose(const std::string& text) {
        auto source = parseComposeSource(text);
        if (!source) {
            return source.error();
        }
        return composeExercise(*source, *catalogue);
    }

    // Open the bytes as the program does, rebuild the records and save again.
    static std::vector<std::uint8_t> resave(const std::vector<std::uint8_t>& bytes) {
        // EXPECT is used rather than ASSERT because gtest's fatal assertions may only appear in
        // functions that return void. The three document parts are copied into the model before
        // openDocumentIntoScore. The selection is cleared and the records are stored before
        // encoding, so the bytes returned reflect the score as rebuilt.
        auto content = decodeExerciseFile(bytes);
        EXPECT_TRUE(content);
        ScoreModel model;
        model.score().document().fileHeader = content->fileHeader;
        model.score().document().header = content->header;
        model.score().document().noteRecords = content->noteRecords;
        openDocumentIntoScore(model);
        model.clearSelection(true);
        storeNoteRecords(model);
        auto encoded = encodeExerciseFile({model.score().document().fileHeader,
                                           model.score().document().header,
                                           model.score().document().noteRecords});
        EXPECT_TRUE(encoded);
        return *encoded;
    }

    static ChordCatalogue* catalogue;
};

ChordCatalogue* Composer::catalogue = nullptr;

// Each sample is composed, encoded, and then reopened and saved through resave. Any byte that
// differs means composing produced something the editor would rewrite.
TEST_F(Composer, SamplesReopenByteIdentically) {
    for (const char* name : {"bass_answer.txt", "soprano_exercise.txt"}) {
        auto content = compose(readSample(name));
        ASSERT_TRUE(content) << name << ": " << content.error().message;
        auto bytes = encodeExerciseFile(*content);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(resave(*bytes), *bytes) << name;
    }
}

// The given voice is told apart from the rest only by the first letter of each note's tag.
TEST_F(Composer, AnswerHoldsTheVoicesAndChords) {
    auto content = compose(readSample("bass_answer.txt"));
    ASSERT_TRUE(content) << content.error().message;
    EXPECT_EQ(content->header.exerciseId, "B-G-01");
    EXPECT_EQ(content->header.halfCadenceList, "0004");
    int given = 0;
    int user = 0;
    std::vector<std::string> chords;
    for (const auto& r : content->noteRecords) {
        // Any note whose tag does not start with 'L' counts as the user's, whatever its other
        // letters.
        if (r.labelType == LabelType::Note) {
            (r.tag[0] == 'L' ? given : user) += 1;
        } else if (r.labelType == LabelType::ChordBox) {
            // Chord boxes are collected in record order as tag plus caption, so both the order and
            // the duplicate box under the bar-2 whole note are checked.
            chords.push_back(r.tag + " " + r.caption);
        }
    }
    EXPECT_EQ(given, 5);
    EXPECT_EQ(user, 15);
    // Boxes stand only under the given notes: the whole note of bar 2 has one.
    EXPECT_EQ(chords,
              (std::vector<std::string>{"U0001 I", "U0003 IV", "U0004 V", "U0004 V", "U0001 I"}));
}

// E#4 and F4 sound the same pitch, 65, but sit on different staff steps. Only the sharp needs a
// symbol record.
TEST_F(Composer, SpellingIsKept) {
    auto content = compose("key: C\ntime: 2/4\nbars: 1\ngiven: C3/q C3/q\n"
                           "soprano: E#4/q F4/q\n");
    ASSERT_TRUE(content) << content.error().message;
    std::vector<std::string> symbols;
    std::vector<int> pitches;
    for (const auto& r : content->noteRecords) {
        if (r.labelType == LabelType::Symbol) {
            symbols.push_back(r.caption);
        } else if (r.labelType == LabelType::Note && r.tag[0] == 'U') {
            pitches.push_back(r.stdNoteNum);
        }
    }
    EXPECT_EQ(pitches, (std::vector<int>{65, 65}));
    // E sharp on the E step; F after it needs nothing: it is another step.
    EXPECT_EQ(symbols, (std::vector<std::string>{"#"}));
}

// Each expected message only has to appear somewhere in the error, so a line prefix or extra
// detail may surround it.
TEST_F(Composer, RefusalsAreReported) {
    struct Case {
        const char* what;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing key", "time: 4/4\nbars: 1\ngiven: C3/w\n", "key, time and bars are required"},
        {"bad key", "key: H\ntime: 4/4\nbars: 1\ngiven: C3/w\n", "line 1: unknown key"},
        {"bar length", "key: C\ntime: 4/4\nbars: 2\ngiven: C3/h | C3/w\n", "line 4: a bar holds 2"},
        {"eighth in 4/4", "key: C\ntime: 4/4\nbars: 1\ngiven: C3/e\n", "whole number of beats"},
        {"below the bass", "key: C\ntime: 4/4\nbars: 1\ngiven: C3/w\ntenor: A2/w\n",
         "tenor A2/w in beat 1 crosses the given voice"},
        {"too long", "key: C\ntime: 2/4\nbars: 1\ngiven: C3/q C3/h\n", "runs past the last bar"},
        {"unknown chord", "key: C\ntime: 2/4\nbars: 1\ngiven: C3/h\nsymbols: IX\n",
         "chord symbol \"IX\""},
        {"given voice twice", "key: C\ntime: 2/4\nbars: 1\ngiven: C3/h\nbass: C3/h\n",
         "written as \"given\""},
        {"not a pitch", "key: C\ntime: 2/4\nbars: 1\ngiven: H3/h\n", "not a pitch name"},
    };
    // ASSERT_FALSE stops at the first case that composes, and what names that case in the output.
    for (const auto& c : cases) {
        auto content = compose(c.text);
        ASSERT_FALSE(content) << c.what;
        EXPECT_NE(content.error().message.find(c.message), std::string::npos)
            << c.what << ": " << content.error().message;
    }
}

// The step counts staff positions upward from F2 as 0, one per letter whatever the accidental. C3
// is therefore 4 and C4 is 4 + 7 = 11, so Ex4 and F#4 share pitch 66 but sit on steps 13 and 14.
TEST(ComposeSource, PitchNames) {
    struct Case {
        const char* name;
        int pitch;
        int step;
    };
    const Case cases[] = {
        {"C4", 60, 11},  {"F2", 41, 0},    {"Bb3", 58, 10}, {"F#4", 66, 14},
        {"Ex4", 66, 13}, {"Dbb4", 60, 12}, {"Cn5", 72, 18}, {"A5", 81, 23},
    };
    for (const auto& c : cases) {
        auto note = parsePitchName(c.name);
        ASSERT_TRUE(note) << c.name;
        EXPECT_EQ(note->pitch, c.pitch) << c.name;
        EXPECT_EQ(note->step, c.step) << c.name;
    }
    // A name without its octave digit, or with a letter outside A to G, is refused.
    EXPECT_FALSE(parsePitchName("C"));
    EXPECT_FALSE(parsePitchName("X4"));
    EXPECT_FALSE(parsePitchName("C#"));
}

} // namespace
} // namespace velsora
