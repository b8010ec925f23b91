#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "document/exercise_header.h"

namespace velsora {

// One note (or rest) of a voice in a compose source.
struct SourceNote {
    bool rest = false;
    // Sounding pitch and the diatonic step it is written on (0 = the F below the bass staff).
    int pitch = 0;
    int step = 0;
    // Note value as stored in a note tag: 1, 2, 4, 8 or three quarters of one when dotted.
    double value = 4;
    std::string text;
    int line = 0;
};

enum class SourceVoice { Given, Bass, Tenor, Alto, Soprano };

struct SourceVoiceLine {
    SourceVoice voice = SourceVoice::Given;
    std::vector<SourceNote> notes;
    int line = 0;
};

// A chord symbol for a chord box; empty for a box left without a chord.
struct SourceSymbol {
    std::string caption;
    int line = 0;
};

// An exercise or answer described in the compose text format (compose_source.cpp).
struct ComposeSource {
    ExerciseHeader header;
    std::vector<SourceVoiceLine> voices;
    std::vector<SourceSymbol> givenSymbols;
    std::vector<SourceSymbol> symbols;
};

// Parses the compose text (UTF-8); errors name the line.
Result<ComposeSource> parseComposeSource(std::string_view text);

// A description is a page of text; the cap keeps a device or a stray large file out.
inline constexpr std::size_t kMaxComposeSourceBytes = 1 << 20;

// Pitch and step of a written pitch name with octave, such as "C4", "F#3", "Bb2", "E#4", "Fx4".
std::optional<SourceNote> parsePitchName(std::string_view name);

} // namespace velsora
