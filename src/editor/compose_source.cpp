// The compose text format: a small, readable description of an exercise or an answer.
//
// One entry per line, "field: value". Blank lines and lines starting with "#" are ignored.
// Header fields (all optional except key, time and bars):
//   key: G            key code: C G D A E B F# C# F Bb Eb Ab Db Gb Cb, minor with "m" (Am, Ebm)
//   time: 3/4         beats per bar / beat unit (1, 2, 4 or 8)
//   bars: 4
//   exercise: bass    "bass" (the bass is given) or "soprano" (the soprano is given)
//   practice: no      "yes" for a practice exercise
//   limit: 16         chord-family limit (ValidChordCount), default 89
//   required: 0       number of indispensable chords
//   id: B-01          classification code (ExerciseId)
//   name: ...         exercise name; text: task text; advice: hint number or free text
//   half-cadence: 4 12   chord numbers of half cadences (stored as 0004 0012)
//   home-page: ...    mail: ...   (each starting with its four-digit version)
//   save-count: 0
// Voices, written as notes separated by blanks; "|" marks a bar line and is checked:
//   given: C3/q D3/q G2/h | C3/w      the given voice (the bass or the soprano, by "exercise")
//   soprano: ...  alto: ...  tenor: ...  bass: ...   the answer's voices (optional)
// A note is a pitch name with octave and a value: letter A-G, accidental "#", "b", "x" (double
// sharp), "bb" or "n" (natural, also written without a sign), octave (4 = the middle-C octave),
// then "/" and the value "w", "h", "q" or "e", followed by "." when dotted ("F#4/h."). "r/q" is a
// rest. The spelling is kept: "E#4" is written on the E step with a sharp.
// Chord symbols, one per chord box (a chord box stands under each note of the given voice):
//   given-symbols: I - V7     chords that come with the exercise ("-" leaves a box empty)
//   symbols: I IV V7 I        the answer's chords
#include "compose_source.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "core/key.h"
#include "note_value.h"

namespace velsora {

namespace {

std::string trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> result;
    std::string word;
    while (stream >> word) {
        result.push_back(word);
    }
    return result;
}

std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

Error lineError(int line, const std::string& message) {
    return Error{"line " + std::to_string(line) + ": " + message};
}

std::optional<bool> parseYesNo(const std::string& value) {
    if (value == "yes") {
        return true;
    }
    if (value == "no") {
        return false;
    }
    return std::nullopt;
}

bool findKey(const std::string& code, std::int16_t& keySignature, bool& isMinor) {
    for (int minor = 0; minor <= 1; ++minor) {
        for (int k = -7; k <= 7; ++k) {
            if (keyCodeOf(k, minor == 1) == code) {
                keySignature = static_cast<std::int16_t>(k);
                isMinor = minor == 1;
                return true;
            }
        }
    }
    return false;
}

std::optional<double> parseValue(std::string_view text) {
    bool dotted = !text.empty() && text.back() == '.';
    if (dotted) {
        text.remove_suffix(1);
    }
    if (text.size() != 1) {
        return std::nullopt;
    }
    int divisor = 0;
    switch (text[0]) {
    case 'w':
        divisor = 1;
        break;
    case 'h':
        divisor = 2;
        break;
    case 'q':
        divisor = 4;
        break;
    case 'e':
        divisor = 8;
        break;
    default:
        return std::nullopt;
    }
    return dotted ? divisor * 0.75 : divisor;
}

Result<SourceVoiceLine> parseVoice(SourceVoice voice, const std::string& value, int line,
                                   const ExerciseHeader& header) {
    SourceVoiceLine result{voice, {}, line};
    int slotsInBar = 0;
    bool barsMarked = false;
    for (const std::string& word : words(value)) {
        if (word == "|") {
            if (slotsInBar != header.beatsPerBar) {
                return lineError(line, "a bar holds " + std::to_string(slotsInBar) +
                                           " beats instead of " +
                                           std::to_string(header.beatsPerBar));
            }
            slotsInBar = 0;
            barsMarked = true;
            continue;
        }
        std::size_t slash = word.find('/');
        if (slash == std::string::npos) {
            return lineError(line, "\"" + word + "\" has no note value (write it as C4/q)");
        }
        auto noteValue = parseValue(std::string_view(word).substr(slash + 1));
        if (!noteValue) {
            return lineError(line, "\"" + word + "\" has an unknown note value");
        }
        SourceNote note;
        std::string name = word.substr(0, slash);
        if (name == "r") {
            note.rest = true;
        } else {
            auto parsed = parsePitchName(name);
            if (!parsed) {
                return lineError(line, "\"" + name + "\" is not a pitch name with octave");
            }
            note = *parsed;
        }
        note.value = *noteValue;
        note.text = word;
        note.line = line;
        int slots = noteLengthInSlots(note.value, header.beatUnit);
        if (slots < 1) {
            return lineError(line, "\"" + word + "\" does not last a whole number of beats");
        }
        slotsInBar += slots;
        result.notes.push_back(std::move(note));
    }
    if (barsMarked && slotsInBar != 0 && slotsInBar != header.beatsPerBar) {
        return lineError(line, "the last bar holds " + std::to_string(slotsInBar) + " beats");
    }
    return result;
}

std::vector<SourceSymbol> parseSymbols(const std::string& value, int line) {
    std::vector<SourceSymbol> symbols;
    for (const std::string& word : words(value)) {
        if (word == "|") {
            continue;
        }
        symbols.push_back({word == "-" ? std::string() : word, line});
    }
    return symbols;
}

} // namespace

std::optional<SourceNote> parsePitchName(std::string_view name) {
    static constexpr int kLetterPitch[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    static constexpr int kLetterDegree[] = {5, 6, 0, 1, 2, 3, 4}; // C = 0
    if (name.size() < 2) {
        return std::nullopt;
    }
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    std::size_t pos = 1;
    int alteration = 0;
    if (name.substr(pos, 2) == "bb") {
        alteration = -2;
        pos += 2;
    } else if (name[pos] == 'b') {
        alteration = -1;
        ++pos;
    } else if (name[pos] == '#') {
        alteration = 1;
        ++pos;
    } else if (name[pos] == 'x') {
        alteration = 2;
        ++pos;
    } else if (name[pos] == 'n') {
        ++pos;
    }
    auto octave = parseInt(std::string(name.substr(pos)));
    if (!octave || *octave < 0 || *octave > 9) {
        return std::nullopt;
    }
    int index = letter - 'A';
    SourceNote note;
    note.pitch = 12 * (*octave + 1) + kLetterPitch[index] + alteration;
    // Step 0 is F2: diatonic number 2 * 7 + 3.
    note.step = *octave * 7 + kLetterDegree[index] - 17;
    return note;
}

Result<ComposeSource> parseComposeSource(std::string_view text) {
    ComposeSource source;
    ExerciseHeader& h = source.header;
    h.validChordCount = 89;
    h.isBassExercise = true;
    bool haveKey = false;
    bool haveTime = false;
    bool haveBars = false;
    struct PendingVoice {
        SourceVoice voice;
        std::string value;
        int line;
    };
    std::vector<PendingVoice> pendingVoices;

    std::istringstream stream{std::string(text)};
    std::string raw;
    int line = 0;
    while (std::getline(stream, raw)) {
        ++line;
        std::string content = trim(raw);
        if (content.empty() || content[0] == '#') {
            continue;
        }
        std::size_t colon = content.find(':');
        if (colon == std::string::npos) {
            return lineError(line, "expected \"field: value\"");
        }
        std::string field = trim(std::string_view(content).substr(0, colon));
        std::string value = trim(std::string_view(content).substr(colon + 1));

        if (field == "key") {
            if (!findKey(value, h.keySignature, h.isMinor)) {
                return lineError(line, "unknown key \"" + value + "\"");
            }
            haveKey = true;
        } else if (field == "time") {
            std::size_t slash = value.find('/');
            auto beats = parseInt(value.substr(0, slash));
            auto unit =
                slash == std::string::npos ? std::nullopt : parseInt(value.substr(slash + 1));
            if (!beats || !unit || *beats < 1 || *beats > 32 ||
                (*unit != 1 && *unit != 2 && *unit != 4 && *unit != 8)) {
                return lineError(line, "time must read like 3/4 (beat unit 1, 2, 4 or 8)");
            }
            h.beatsPerBar = static_cast<std::int16_t>(*beats);
            h.beatUnit = static_cast<std::int16_t>(*unit);
            haveTime = true;
        } else if (field == "bars") {
            auto bars = parseInt(value);
            if (!bars || *bars < 1 || *bars > 320) {
                return lineError(line, "bars must be a number from 1 to 320");
            }
            h.barCount = static_cast<std::int16_t>(*bars);
            haveBars = true;
        } else if (field == "exercise") {
            if (value != "bass" && value != "soprano") {
                return lineError(line, "exercise is \"bass\" or \"soprano\"");
            }
            h.isBassExercise = value == "bass";
        } else if (field == "practice") {
            auto yes = parseYesNo(value);
            if (!yes) {
                return lineError(line, "practice is \"yes\" or \"no\"");
            }
            h.isPractice = *yes;
        } else if (field == "limit" || field == "required" || field == "save-count") {
            auto number = parseInt(value);
            if (!number || *number < 0 || *number > 32767) {
                return lineError(line, field + " must be a number");
            }
            std::int16_t n = static_cast<std::int16_t>(*number);
            (field == "limit"      ? h.validChordCount
             : field == "required" ? h.requiredChordCount
                                   : h.saveCount) = n;
        } else if (field == "id") {
            h.exerciseId = value;
        } else if (field == "name") {
            h.exerciseName = value;
        } else if (field == "text") {
            h.exerciseText = value;
        } else if (field == "advice") {
            h.adviceText = value;
        } else if (field == "home-page") {
            h.homePageAddress = value;
        } else if (field == "mail") {
            h.correctionMailAddress = value;
        } else if (field == "half-cadence") {
            h.halfCadenceList.clear();
            for (const std::string& word : words(value)) {
                auto number = parseInt(word);
                if (!number || *number < 1 || *number > 9999) {
                    return lineError(line, "half-cadence lists chord numbers");
                }
                std::string digits = std::to_string(*number);
                h.halfCadenceList += std::string(4 - digits.size(), '0') + digits;
            }
        } else if (field == "given" || field == "bass" || field == "tenor" || field == "alto" ||
                   field == "soprano") {
            SourceVoice voice = field == "given"   ? SourceVoice::Given
                                : field == "bass"  ? SourceVoice::Bass
                                : field == "tenor" ? SourceVoice::Tenor
                                : field == "alto"  ? SourceVoice::Alto
                                                   : SourceVoice::Soprano;
            for (const auto& pending : pendingVoices) {
                if (pending.voice == voice) {
                    return lineError(line, "voice \"" + field + "\" is given twice");
                }
            }
            pendingVoices.push_back({voice, value, line});
        } else if (field == "given-symbols") {
            source.givenSymbols = parseSymbols(value, line);
        } else if (field == "symbols") {
            source.symbols = parseSymbols(value, line);
        } else {
            return lineError(line, "unknown field \"" + field + "\"");
        }
    }
    if (!haveKey || !haveTime || !haveBars) {
        return Error{"key, time and bars are required"};
    }
    if (h.barCount * h.beatsPerBar > 320) {
        return Error{"too many bars or beats (at most 320 beats)"};
    }
    bool haveGiven = false;
    for (const auto& pending : pendingVoices) {
        haveGiven = haveGiven || pending.voice == SourceVoice::Given;
        SourceVoice doubled = h.isBassExercise ? SourceVoice::Bass : SourceVoice::Soprano;
        if (pending.voice == doubled) {
            return lineError(pending.line, "the given voice is written as \"given\"");
        }
        auto voice = parseVoice(pending.voice, pending.value, pending.line, h);
        if (!voice) {
            return voice.error();
        }
        source.voices.push_back(std::move(*voice));
    }
    if (!haveGiven) {
        return Error{"the given voice (\"given:\") is missing"};
    }
    return source;
}

} // namespace velsora
