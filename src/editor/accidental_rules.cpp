/*
 * Computes the value a Sharp or Flat command gives a note from its AccidentalContext, and the
 * pitch a value produces. Values run from -4 to 4 after half-even rounding; anything further out
 * is refused.
 */
#include "accidental_rules.h"

#include <cmath>
#include <cstdlib>

#include "note_value.h"

namespace velsora {

namespace {

constexpr int kLargestValue = 4;

std::optional<int> withinRange(double v) {
    long value = roundHalfEven(v);
    if (std::abs(value) > kLargestValue) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<int> newAccidentalValue(const AccidentalContext& context, bool flat) {
    const double p = flat ? 1 : 0;
    const double s = context.keyAltered ? context.keySign : 0;
    const double bigP = std::abs(p - (1 - s) / 2);

    if (!context.earlier) {
        if (context.own) {
            const double a = *context.own;
            if (!context.keyAltered) {
                // For a=2, Sharp gives v=2, which equals a, so the command is refused; Flat gives
                // v=0 and the label is dropped.
                double v = a / 2 + 1 - 2 * p;
                if (a == v) {
                    return std::nullopt;
                }
                return withinRange(v);
            }
            return withinRange((8 - 2 * std::abs(a)) * bigP + (2 * std::abs(a) - 2) * (1 - bigP));
        }
        // With no labels and an unaltered step s is 0, so Sharp gives 2 and Flat gives -2.
        return withinRange((bigP / 2 + 2 - 2 * bigP) * 2 * s + (1 - std::abs(s)) * (2 - 4 * p));
    }

    const int e = *context.earlier;
    double v = 0;
    if (!context.own) {
        if (std::abs(e) != 1 || context.keyAltered) {
            double signE = e > 0 ? 1 : (e < 0 ? -1 : 0);
            v = (e + (e % 2)) - (p - (1 - signE) / 2);
        } else {
            v = 2 * (std::abs(e) - 2 * p);
        }
    } else {
        const int a = *context.own;
        const double c = a % 2 != 0 ? 1 : 0;
        if (a <= 0) {
            v = (a + c) * p + std::abs(a) * c * (1 - p);
        } else {
            v = (a + c) * (1 - p) + std::abs(a) * c * p;
        }
    }
    // A result equal to the earlier accidental needs no label of its own, so it becomes 0.
    if (v == e) {
        v = 0;
    }
    return withinRange(v);
}

int soundingPitchOf(int stepPitch, std::optional<int> accidental, bool keyAltered) {
    if (!accidental || *accidental == 0) {
        return stepPitch;
    }
    int a = *accidental;
    if (keyAltered) {
        if (a == 4 || a == -1) {
            return stepPitch + 1;
        }
        if (a == 1 || a == -4) {
            return stepPitch - 1;
        }
        return stepPitch;
    }
    // On an unaltered step the value moves the pitch by half of itself: 2 raises it by 1, -2
    // lowers it by 1.
    return stepPitch + a / 2;
}

} // namespace velsora
