#include "note_description.h"

#include <array>
#include <cmath>

namespace velsora {

namespace {

struct ValueName {
    double value;
    const char* name;
};

// Dotted values are three quarters of the plain value they lengthen (a dotted half is 1.5).
constexpr std::array<ValueName, 8> kValueNames = {{
    {1, "全音符"},
    {2, "2分音符"},
    {4, "4分音符"},
    {8, "8分音符"},
    {0.75, "付点全音符"},
    {1.5, "付点2分音符"},
    {3, "付点4分音符"},
    {6, "付点8分音符"},
}};

} // namespace

std::string noteValueName(double value) {
    for (const ValueName& entry : kValueNames) {
        if (std::abs(entry.value - value) < 1e-6) {
            return entry.name;
        }
    }
    return "音符";
}

std::string describeNote(int bar, int beat, double value) {
    return std::to_string(bar) + "小節" + std::to_string(beat) + "拍目の" + noteValueName(value);
}

} // namespace velsora
