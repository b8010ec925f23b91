/*
 * Tests the congratulation run that follows a finished exercise. start may widen the answer
 * surface and remembers its width, and it may send the duckling walking. Each fanfare tick first
 * releases the previous note, then draws a note of the answer surface at random, colours it and
 * strikes it. The run ends after its note count, on an end request, or when the answer has no
 * notes. Ending turns every note black, restores the width and zeroes the saved extent and count.
 * The tests drive ticks by hand, with fixed random values and a recorder in place of the
 * synthesizer.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "editor/congratulation.h"
#include "editor/score_model.h"

namespace velsora {
namespace {

// This width is passed to start as the duckling's image width. The walk begins at the surface
// width plus this width.
constexpr double kDucklingWidth = 48;

// A drawn exercise with one quarter note per slot on the treble staff, so that every note has its
// own pitch.
struct Score {
    ScoreModel model;

    // The view is laid out to the surface's own width, so the score fits and starts unscrolled.
    Score(int bars, int beats) {
        ExerciseHeader& header = model.score().document().header;
        header.barCount = static_cast<std::int16_t>(bars);
        header.beatsPerBar = static_cast<std::int16_t>(beats);
        header.beatUnit = 4;
        header.isBassExercise = true;
        model.redraw();
        model.layoutView(model.score().surface(0).width, false);
    }

    // Returns the label index from placeNote, which tests compare with tick.note and the drawn
    // notes.
    int put(int pitch, int slot, int surface = 0) {
        PlaceNoteRequest req;
        req.pitch = pitch;
        req.slot = slot;
        req.surface = surface;
        return model.placeNote(req);
    }
};

// Every message as (note, velocity).
struct Sent {
    // Notes are released with velocity 0, so only messages at kFanfareVelocity count as strikes.
    std::vector<std::pair<int, int>> messages;
    NoteSender sender() {
        return [this](int note, int velocity) { messages.emplace_back(note, velocity); };
    }
    int strikes() const {
        int n = 0;
        for (const auto& [note, velocity] : messages) {
            n += velocity == kFanfareVelocity ? 1 : 0;
        }
        return n;
    }
};

// Cycles through fixed values in [0, 1).
RandomSource cycling(std::vector<double> values) {
    // The lambda is mutable so that i advances between calls. The index wraps modulo the size, so
    // {0.9} returns 0.9 forever.
    return [values = std::move(values), i = std::size_t{0}]() mutable {
        return values[i++ % values.size()];
    };
}

// Walks the indices the note store reports, so a removed note leaves no gap to trip over.
bool allBlack(const ScoreModel& model) {
    for (int index : model.score().notes().indices()) {
        if (model.score().note(index)->foreColor != kColourBlack) {
            return false;
        }
    }
    return true;
}

// Sixteen slots each get a note, with pitches 61 to 71, then 60, then 61 to 64.
TEST(Congratulation, FourBarsInFourFourPlaySixtyFiveCyanNotesWithoutTheDuckling) {
    Score score(4, 4);
    for (int slot = 1; slot <= 16; ++slot) {
        score.put(60 + slot % 12, slot);
    }
    const double width = score.model.score().surface(0).width;
    Congratulation congratulation;
    congratulation.start(score.model, kDucklingWidth);
    EXPECT_TRUE(congratulation.running());
    EXPECT_FALSE(congratulation.ducklingWalking());
    EXPECT_FALSE(congratulation.duckling().visible());
    EXPECT_EQ(congratulation.savedScoreExtent(), width);

    Sent sent;
    RandomSource random = cycling({0.0, 0.3, 0.55, 0.99});
    int ticks = 0;
    int lastCount = -1;
    // Every tick until the ending one must colour a note cyan and add one to the count. The ending
    // tick strikes nothing.
    while (congratulation.running()) {
        const int countBefore = congratulation.fanfareCount();
        FanfareTick tick = congratulation.tick(score.model, false, sent.sender(), random);
        ++ticks;
        if (tick.ended) {
            break;
        }
        ASSERT_NE(tick.note, 0);
        EXPECT_EQ(score.model.score().note(tick.note)->foreColor, kColourCyan);
        EXPECT_EQ(congratulation.fanfareCount(), countBefore + 1);
        lastCount = countBefore;
    }
    EXPECT_EQ(fanfareNotesAfterDuckling(4, 4), 65);
    EXPECT_EQ(sent.strikes(), 65);
    EXPECT_EQ(lastCount, 64);
    // 65 striking ticks plus the one that ends give 66. lastCount is the count before the 65th
    // note, which is 64.
    EXPECT_EQ(ticks, 66);
    // Each tick first releases the note of the tick before; the first releases pitch 0.
    EXPECT_EQ(sent.messages.front(), (std::pair<int, int>{0, 0}));
    // After the first release, strikes sit at odd indices and each is followed by the release of
    // the same pitch. That makes 1 + 2 × 65 messages, with the last release sent by the ending
    // tick.
    for (std::size_t i = 1; i + 1 < sent.messages.size(); i += 2) {
        EXPECT_EQ(sent.messages[i + 1], (std::pair<int, int>{sent.messages[i].first, 0}));
    }
    EXPECT_FALSE(congratulation.running());
    EXPECT_TRUE(allBlack(score.model));
    EXPECT_EQ(score.model.score().surface(0).width, width);
    EXPECT_EQ(congratulation.savedScoreExtent(), 0);
    EXPECT_EQ(congratulation.fanfareCount(), 0);
}

// In 6 bars the duckling walks. Notes sounded while it walks are green and leave the count at
// zero, and counting starts only after the walk.
TEST(Congratulation, LongScoresLightGreenWhileTheDucklingWalksAndCountOnlyAfterwards) {
    Score score(6, 4);
    for (int slot = 1; slot <= 24; ++slot) {
        score.put(60 + slot % 12, slot);
    }
    Congratulation congratulation;
    congratulation.start(score.model, kDucklingWidth);
    ASSERT_TRUE(congratulation.ducklingWalking());
    EXPECT_EQ(congratulation.duckling().left(),
              score.model.score().surface(0).width + kDucklingWidth);

    Sent sent;
    RandomSource random = cycling({0.1, 0.7, 0.4});
    int green = 0;
    int cyan = 0;
    while (congratulation.running()) {
        // The duckling steps ten times between two fanfare notes.
        for (int i = 0; i < 10; ++i) {
            congratulation.ducklingTick();
        }
        // Walking is read after the ten steps and before the fanfare tick, which is the state that
        // tick sees.
        const bool walking = congratulation.ducklingWalking();
        FanfareTick tick = congratulation.tick(score.model, false, sent.sender(), random);
        if (tick.ended) {
            break;
        }
        const Colour colour = score.model.score().note(tick.note)->foreColor;
        EXPECT_EQ(colour, walking ? kColourSounding : kColourCyan);
        if (walking) {
            ++green;
            EXPECT_EQ(congratulation.fanfareCount(), 0);
        } else {
            ++cyan;
        }
    }
    // The duckling needs (width + image + 51) ticks of 10 ms; a note sounds every tenth.
    const int walkTicks =
        static_cast<int>(score.model.score().surface(0).width + kDucklingWidth + 51);
    // The walk ends on step walkTicks, so a tick after k groups of ten is green only while 10k <
    // walkTicks. For walkTicks = 300, that is k from 1 to 29, which is 299 / 10.
    EXPECT_EQ(green, (walkTicks - 1) / 10);
    EXPECT_EQ(cyan, fanfareNotesAfterDuckling(6, 4));
    EXPECT_FALSE(congratulation.duckling().visible());
}

TEST(Congratulation, AnEndRequestEndsAtTheNextTick) {
    Score score(8, 4);
    score.put(60, 1);
    score.put(64, 2);
    const double width = score.model.score().surface(0).width;
    Congratulation congratulation;
    congratulation.start(score.model, kDucklingWidth);
    Sent sent;
    RandomSource random = cycling({0.9});
    // With two answer notes, a draw of 0.9 lands on the second one, label 2 at pitch 64.
    FanfareTick first = congratulation.tick(score.model, false, sent.sender(), random);
    ASSERT_EQ(first.note, 2);
    EXPECT_EQ(congratulation.fanfarePitch(), 64);
    congratulation.ducklingTick();

    // Clicking the duckling asks for the end.
    FanfareTick last = congratulation.tick(score.model, true, sent.sender(), random);
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(sent.messages.back(), (std::pair<int, int>{64, 0}));
    EXPECT_FALSE(congratulation.running());
    EXPECT_FALSE(congratulation.ducklingWalking());
    EXPECT_FALSE(congratulation.duckling().visible());
    EXPECT_TRUE(allBlack(score.model));
    EXPECT_EQ(score.model.score().surface(0).width, width);
}

// Laying out a container 300 pixels wider than the surface makes start stretch the surface to it,
// while savedScoreExtent keeps the narrow width.
TEST(Congratulation, ANarrowSurfaceIsWidenedToItsContainerForTheRun) {
    Score score(2, 4);
    score.put(60, 1);
    const double width = score.model.score().surface(0).width;
    score.model.layoutView(width + 300, false);
    Congratulation congratulation;
    congratulation.start(score.model, kDucklingWidth);
    EXPECT_EQ(score.model.score().surface(0).width, width + 300);
    EXPECT_EQ(congratulation.savedScoreExtent(), width);
    // A second start while running keeps the width to restore.
    congratulation.start(score.model, kDucklingWidth);
    EXPECT_EQ(congratulation.savedScoreExtent(), width);

    Sent sent;
    // An ending tick alone is enough to restore the saved width.
    congratulation.tick(score.model, true, sent.sender(), cycling({0.0}));
    EXPECT_EQ(score.model.score().surface(0).width, width);
}

// Notes on surface 1 and the removed label must never be drawn. Sixty draws over six spread-out
// values all return the single answer note.
TEST(Congratulation, DrawsOnlyNotesOfTheAnswerSurface) {
    Score score(2, 4);
    score.put(60, 1, 1);
    const int answer = score.put(64, 2, 0);
    score.put(67, 3, 1);
    // Removing a note leaves a gap in the label array that the draw must step over.
    const int removed = score.put(70, 4, 0);
    score.model.score().notes().remove(removed);

    std::map<int, int> drawn;
    RandomSource random = cycling({0.0, 0.2, 0.45, 0.6, 0.8, 0.95});
    for (int i = 0; i < 60; ++i) {
        ++drawn[drawFanfareNote(score.model, random)];
    }
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.begin()->first, answer);
}

// When only surface 1 has a note, the first tick ends with note 0 and strikes nothing.
TEST(Congratulation, EndsInsteadOfDrawingWhenTheAnswerHasNoNotes) {
    Score score(4, 4);
    score.put(60, 1, 1);
    Congratulation congratulation;
    congratulation.start(score.model, kDucklingWidth);
    Sent sent;
    FanfareTick tick = congratulation.tick(score.model, false, sent.sender(), cycling({0.5}));
    EXPECT_TRUE(tick.ended);
    EXPECT_EQ(tick.note, 0);
    EXPECT_FALSE(congratulation.running());
    EXPECT_EQ(sent.strikes(), 0);
}

} // namespace
} // namespace velsora
