/*
 * Picks the hint for an exercise's advice: empty advice gives message 50, non-numeric advice is
 * shown as it is, and a number picks a one-based line of the hint catalogue.
 */
#include "hint_text.h"

#include <cmath>

#include "document/load_rules.h"

namespace velsora {

namespace {

constexpr int kMessageNoHint = 50;
constexpr int kMessageHintMissing = 62;
constexpr int kMessageNewerHintFile = 63;

} // namespace

std::string hintText(std::string_view adviceText, const TextCatalogue& hints,
                     const TextCatalogue& messages) {
    if (adviceText.empty()) {
        return messages.text(kMessageNoHint);
    }
    const std::optional<double> number = adviceHintNumber(adviceText);
    if (!number) {
        return std::string(adviceText);
    }
    if (hints.count() == 0) {
        return messages.text(kMessageNoHint);
    }
    // A fractional number picks the nearest line, halves going to the even one.
    const double line = std::nearbyint(*number);
    if (line < 1 || line > hints.count()) {
        return adviceReplacementText(messages.text(kMessageHintMissing),
                                     messages.text(kMessageNewerHintFile));
    }
    return hints.text(static_cast<int>(line));
}

} // namespace velsora
