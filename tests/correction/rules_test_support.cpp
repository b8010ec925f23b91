/*
 * Shared helpers for the rule tests: the shipped chord catalogue, lookup of a chord's code by
 * caption, note names to pitch numbers, and building chord tables and contexts. Every helper that
 * touches chords goes through shippedCatalogue, which loads the catalogue file once and aborts the
 * whole test process if it cannot, so no test runs against an empty catalogue.
 */
#include "rules_test_support.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "core/app_folder.h"

namespace velsora::testing {

const ChordCatalogue& shippedCatalogue() {
    // A function-local static is built once, on first use, even when tests call it from several
    // threads.
    static const ChordCatalogue catalogue = [] {
        auto loaded = ChordCatalogue::load(appFolder() + "Chord2.crd");
        if (!loaded) {
            std::cerr << "cannot load the chord catalogue: " << loaded.error().message << '\n';
            std::abort();
        }
        return std::move(loaded).value();
    }();
    return catalogue;
}

int codeOf(std::string_view caption, bool minor) {
    for (const Chord& chord : shippedCatalogue().chords()) {
        const int code = std::stoi(chord.index);
        // Codes of 1000 and above count as minor-key chords; the first match in catalogue order
        // wins, and no match aborts the process.
        if (chord.caption == caption && (code >= 1000) == minor) {
            return code;
        }
    }
    std::cerr << "no chord \"" << caption << "\" in the catalogue\n";
    std::abort();
}

int pitchOf(std::string_view name) {
    static constexpr int kLetterClasses[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    // The table is indexed by letter minus 'A', so 'C' reads 0 and 'G' reads 7.
    int pitchClass = kLetterClasses[name.at(0) - 'A'];
    std::size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) {
        pitchClass += name[i] == '#' ? 1 : -1;
    }
    const int octave = std::stoi(std::string(name.substr(i)));
    // "Bb3" is 11 - 1 = 10 in octave 3, giving 4 * 12 + 10 = 58; "Cb4" is -1 in octave 4, giving
    // 59, one below C4.
    return (octave + 1) * 12 + pitchClass;
}

ChordTable makeTable(const std::vector<ChordRow>& chords, bool minor) {
    ChordTable table;
    int r = 1;
    for (const ChordRow& chord : chords) {
        std::array<int, 4> pitches{};
        std::array<int, 4> notes{};
        // Voices run 1 to 4 from bass to soprano, matching the order of the note names in a row.
        for (int v = 1; v <= 4; ++v) {
            pitches[static_cast<std::size_t>(v - 1)] =
                pitchOf(chord.notes[static_cast<std::size_t>(v - 1)]);
            notes[static_cast<std::size_t>(v - 1)] = noteId(r, v);
        }
        table.addChord(codeOf(chord.caption, minor), pitches, r, notes);
        ++r;
    }
    return table;
}

CorrectionContext makeContext(int keySignature, bool minor) {
    CorrectionContext context;
    context.catalogue = &shippedCatalogue();
    context.keySignature = keySignature;
    context.isMinor = minor;
    return context;
}

ChordStep stepOf(const ChordTable& table, int d) {
    return chordStep(table, d, shippedCatalogue());
}

} // namespace velsora::testing
