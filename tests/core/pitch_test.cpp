/*
 * Checks note naming in both directions. Names map to pitch classes 0 to 11. Pitch numbers map to
 * names spelled by a key signature, counted in sharps when positive and flats when negative. Each
 * case table is looped, with the failing input streamed into the message.
 */
#include "core/pitch.h"

#include <gtest/gtest.h>

namespace velsora {
namespace {

// White-key enharmonics, lower case, the empty name and a double flat all give 0, so 0 is also
// what any unrecognised name yields.
TEST(PitchClassOfName, AcceptsBothSpellingsOfBlackKeysAndNothingElse) {
    const struct {
        const char* name;
        int pitchClass;
    } cases[] = {
        {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3}, {"E", 4},   {"F", 5},
        {"F#", 6}, {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10},
        {"B", 11}, {"E#", 0}, {"B#", 0}, {"Fb", 0}, {"Cb", 0}, {"c", 0},  {"", 0},    {"Bbb", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pitchClassOfName(c.name), c.pitchClass) << c.name;
    }
}

// At zero and below the black keys here take flats and above zero sharps: 61 is Db at 0 and C# at
// 1. E#, B#, Fb and Cb appear only at 6 or 7 sharps or flats: 65 is E# at 6 but F at 5.
TEST(NameOfPitch, SpellsByTheKeySignature) {
    const struct {
        int pitch;
        int keySignature;
        const char* name;
    } cases[] = {
        {65, 5, "F"},  {65, 6, "E#"}, {64, -6, "E"}, {64, -7, "Fb"}, {71, -5, "B"}, {71, -6, "Cb"},
        {60, 6, "C"},  {60, 7, "B#"}, {61, 0, "Db"}, {61, 1, "C#"},  {66, 0, "Gb"}, {70, -1, "Bb"},
        {70, 2, "A#"}, {0, 0, "C"},   {-12, 0, "C"}, {-1, 0, ""},    {-13, 3, ""},  {127, 0, "G"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameOfPitch(c.pitch, c.keySignature), c.name)
            << c.pitch << " with key signature " << c.keySignature;
    }
}

} // namespace
} // namespace velsora
