/*
 * Builds the generator panel's progress, question and result texts from numbers.
 */
#include "generator_observer.h"

#include <cmath>
#include <cstdio>

namespace velsora {

std::string candidateProgressText(double percent) {
    // Fifteen significant digits without trailing zeros, as a double is written as text.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.15g", percent);
    // Here a space comes before "%", while wholePercentText puts it after "%".
    return std::string(kBuildingDataText) + " " + digits + " %終了";
}

std::string wholePercentText(std::string_view phase, double percent) {
    // The percentage is floored rather than rounded, so 99.9 shows as 99.
    const auto whole = static_cast<long long>(std::floor(percent));
    return std::string(phase) + " " + std::to_string(whole) + "% 終了";
}

std::string sequencesFoundText(std::uint64_t count) {
    return std::to_string(count) + " 件の候補がありました。データを保存します。";
}

std::string remainingSequencesQuestion(std::int64_t remaining) {
    return "和音データがあと " + std::to_string(remaining) + " 件あります。続行しますか？";
}

std::string answersSavedText(int files) {
    return std::to_string(files) + " 件の解答を保存しました。";
}

} // namespace velsora
