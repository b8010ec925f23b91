#include "editor/accidental_rules.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

struct ValueCase {
    const char* what;
    std::optional<int> earlier;
    std::optional<int> own;
    bool keyAltered;
    int keySign;
    std::optional<int> sharp;
    std::optional<int> flat;
};

TEST(AccidentalRules, NewValueForEveryCase) {
    const std::optional<int> none;
    const ValueCase cases[] = {
        // No earlier accidental, own accidental, step not in the key signature.
        {"sharp note", none, 2, false, 0, none, 0},
        {"flat note", none, -2, false, 0, 0, none},
        {"natural (sharp key)", none, 1, false, 1, 2, 0},
        {"natural (flat key)", none, -1, false, -1, 0, -2},
        // Own accidental on a key-altered step.
        {"natural, sharp key", none, 1, true, 1, 0, none},
        {"double sharp, sharp key", none, 4, true, 1, none, 0},
        {"natural, flat key", none, -1, true, -1, none, 0},
        {"double flat, flat key", none, -4, true, -1, 0, none},
        // Nothing yet.
        {"plain step", none, none, false, 0, 2, -2},
        {"sharp key, altered step", none, none, true, 1, 4, 1},
        {"flat key, altered step", none, none, true, -1, -1, -4},
        // An earlier accidental in the bar, none of its own.
        {"after a sharp", 2, none, false, 0, 0, 1},
        {"after a flat", -2, none, false, 0, -1, 0},
        {"after a natural", 1, none, false, 1, 2, -2},
        {"after a natural on an altered step", 1, none, true, 1, 2, 0},
        // Earlier accidental and its own.
        {"own natural after a sharp", 2, 1, false, 0, 0, 1},
        {"own natural after a flat", -2, -1, false, 0, 1, 0},
    };
    for (const auto& c : cases) {
        AccidentalContext context{c.earlier, c.own, c.keyAltered, c.keySign};
        EXPECT_EQ(newAccidentalValue(context, false), c.sharp) << c.what << ": Sharp";
        EXPECT_EQ(newAccidentalValue(context, true), c.flat) << c.what << ": Flat";
    }
}

TEST(AccidentalRules, SoundingPitch) {
    const std::optional<int> none;
    EXPECT_EQ(soundingPitchOf(65, none, false), 65);
    EXPECT_EQ(soundingPitchOf(65, 2, false), 66);
    EXPECT_EQ(soundingPitchOf(65, -2, false), 64);
    EXPECT_EQ(soundingPitchOf(65, 4, false), 67);
    EXPECT_EQ(soundingPitchOf(65, -4, false), 63);
    EXPECT_EQ(soundingPitchOf(65, 3, false), 66);
    EXPECT_EQ(soundingPitchOf(65, 1, false), 65);
    // F sharp in G major: a natural (read +1 in a sharp key) cancels, a double sharp adds one.
    EXPECT_EQ(soundingPitchOf(66, 1, true), 65);
    EXPECT_EQ(soundingPitchOf(66, 4, true), 67);
    EXPECT_EQ(soundingPitchOf(66, 2, true), 66);
    // B flat in F major: a natural (read -1 in a flat key) raises, a double flat lowers.
    EXPECT_EQ(soundingPitchOf(70, -1, true), 71);
    EXPECT_EQ(soundingPitchOf(70, -4, true), 69);
}

} // namespace
} // namespace velsora
