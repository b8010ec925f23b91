/*
 * Pure helpers that the loader uses to turn an exercise header into window settings: a tempo and
 * note letter from the time signature, whether the advice text is a hint number past the
 * catalogue, which of two addresses is newer, and the caption and status-bar texts. None of them
 * keeps state.
 */
#include "load_rules.h"

#include <cctype>
#include <charconv>

#include "core/glyph.h"

namespace velsora {

int tempoOfTimeSignature(int beatsPerBar, int beatUnit) {
    if (beatUnit <= 0) {
        return 0;
    }
    // Worked examples: 4/4 gives (240 + 240) / 4 = 120, and 3/8 gives 420 / 8 = 52 by integer
    // division. A unit of 0 or less returns 0 instead of dividing.
    return (60 * beatsPerBar + 240) / beatUnit;
}

std::string noteValueLetterOfBeatUnit(int beatUnit) {
    return letterOfDivisor(beatUnit);
}

// Accepts only a whole trimmed text in plain decimal form, with an optional sign, fraction and
// exponent. Only spaces and tabs are trimmed, and "12a" or "." give nullopt.
std::optional<double> adviceHintNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only plain decimal notation counts: from_chars alone would also take "inf" and "nan".
    std::size_t i = 0;
    std::size_t digits = 0;
    auto isDigit = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    // Either side of the point may be empty, so ".5" and "5." are accepted, but the digit count
    // must end up above 0.
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // An exponent needs at least one digit, so "1e" or "1e+" is rejected.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!isDigit(i)) {
            return std::nullopt;
        }
        while (isDigit(i)) {
            ++i;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    // The sign is applied after parsing because from_chars does not take a leading '+'. A value
    // out of range, such as "1e999", gives an error and nullopt.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool adviceNeedsReplacement(std::string_view adviceText, int hintCount) {
    auto number = adviceHintNumber(adviceText);
    // With 10 hints, "12" is replaced and "10" is not. Text that is not a number, or a hint count
    // of 0, never causes a replacement.
    return number && hintCount > 0 && hintCount < *number;
}

std::string adviceReplacementText(std::string_view message62, std::string_view message63) {
    // The two messages are joined by a carriage return.
    return std::string(message62) + "\r" + std::string(message63);
}

std::optional<int> addressVersion(std::string_view address) {
    // The first four characters must all be digits and form the version: "0104abc" gives 104. A
    // shorter address, or one with a non-digit among the first four, has no version.
    if (address.size() < 4) {
        return std::nullopt;
    }
    int version = 0;
    for (char c : address.substr(0, 4)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        version = version * 10 + (c - '0');
    }
    return version;
}

std::string latestAddress(std::string_view remembered, std::string_view candidate) {
    // An empty side loses to the other. A candidate without a version never wins, and a remembered
    // address without a version loses to one that has a version. Equal versions keep the
    // remembered address: "0003x" against "0004y" gives "0004y".
    if (candidate.empty()) {
        return std::string(remembered);
    }
    if (remembered.empty()) {
        return std::string(candidate);
    }
    auto candidateVersion = addressVersion(candidate);
    if (!candidateVersion) {
        return std::string(remembered);
    }
    auto rememberedVersion = addressVersion(remembered);
    if (!rememberedVersion || *rememberedVersion < *candidateVersion) {
        return std::string(candidate);
    }
    return std::string(remembered);
}

bool isStartupSample(std::string_view exerciseId) {
    return exerciseId.starts_with("st");
}

std::string exerciseSummary(const ExerciseHeader& header) {
    std::string text;
    // Picks one of three labels by validChordCount: up to 5, 6 to 9, or 10 and more. Every label
    // part ends with a space.
    if (header.validChordCount <= 5) {
        text += "基本形 ";
    } else if (header.validChordCount <= 9) {
        text += "第1転回形 ";
    } else {
        text += "第2転回形 ";
    }
    text += header.isBassExercise ? "バス課題 " : "ソプラノ課題 ";
    if (header.isPractice) {
        text += "練習課題 ";
    }
    text += header.isMinor ? "短調 " : "長調 ";
    // The half cadence is appended only when it is positive.
    if (header.halfCadence > 0) {
        text += "半終止:" + std::to_string(header.halfCadence);
    }
    return text;
}

std::string statusBarText(const ExerciseHeader& header, bool authoringView) {
    return authoringView ? exerciseSummary(header) : header.exerciseText;
}

std::string loadedFrameCaption(std::string_view title, bool authoringView, std::string_view path) {
    std::string caption(title);
    // Only the authoring view adds the suffix; savedFrameCaption never adds it.
    if (authoringView) {
        caption += " Creator Version";
    }
    return caption + "[" + std::string(path) + "]";
}

std::string savedFrameCaption(std::string_view title, std::string_view path) {
    return std::string(title) + "[" + std::string(path) + "]";
}

} // namespace velsora
