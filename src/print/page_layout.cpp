#include "page_layout.h"

#include <algorithm>
#include <cmath>

namespace velsora {

namespace {

constexpr double kNormalLeft = 30;
constexpr double kTrimmedLeft = 9;
constexpr double kNormalRight = 45;
constexpr double kTrimmedRight = 4;
// Margin right of the systems that the beat spacing leaves free, whatever the variant.
constexpr double kSpacingMargin = 45;
// Short exercises are spread over this many beat places, so that a few chords do not stretch
// over the whole width.
constexpr int kShortExerciseBeats = 7;
constexpr int kShortExerciseSpread = 8;
// A viewport narrower than this is laid out as if it were this wide, so that beats never get
// zero or negative spacing.
constexpr double kMinimumViewportWidth = 300;
constexpr double kFirstSystemHeight = 30;
constexpr double kSystemHeight = 220;

int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

} // namespace

int PageLayout::beatsBefore(int k) const {
    int beats = 0;
    for (int i = 0; i < k && i < static_cast<int>(systems.size()); ++i) {
        beats += systems[static_cast<std::size_t>(i)].beats;
    }
    return beats;
}

int systemCapacity(int beatsPerBar, int beatUnit) {
    // The capacity is converted to an integer the way the stored 16-bit numbers are: to nearest.
    int capacity = static_cast<int>(std::nearbyint(20.0 - 16.0 / beatUnit));
    if (capacity % beatsPerBar != 0) {
        capacity = beatsPerBar * (capacity / beatsPerBar);
    }
    return std::max(capacity, beatsPerBar);
}

Result<PageLayout> layoutPage(const ExerciseHeader& header, double viewportWidth,
                              PageVariant variant, bool forPrinter) {
    const int bars = header.barCount;
    const int beatsPerBar = header.beatsPerBar;
    if (bars < 1 || beatsPerBar < 1 || header.beatUnit < 1) {
        return Error{"no exercise to lay out"};
    }
    PageLayout layout;
    layout.variant = variant;
    const bool trimmed = variant == PageVariant::Trimmed;
    layout.left = trimmed ? kTrimmedLeft : kNormalLeft;
    const double right = trimmed ? kTrimmedRight : kNormalRight;
    const double width = std::max(viewportWidth, kMinimumViewportWidth);

    const int capacity = systemCapacity(beatsPerBar, header.beatUnit);
    const int totalBeats = bars * beatsPerBar;
    const int count = ceilDiv(totalBeats, capacity);
    if (forPrinter && count > kMaxPrintedSystems) {
        return Error{kTooLongToPrintText, kTooLongToPrintCode};
    }

    int given = 0;
    for (int i = 0; i < count; ++i) {
        PageSystem system;
        system.bars = ceilDiv(bars - given, count - i);
        system.beats = system.bars * beatsPerBar;
        given += system.bars;
        const int spread =
            (i == 0 && totalBeats <= kShortExerciseBeats) ? kShortExerciseSpread : system.beats;
        system.pixelsPerBeat = static_cast<float>(
            (width - layout.left - kSpacingMargin - kSystemHead) / static_cast<double>(spread));
        layout.systems.push_back(system);
    }
    const PageSystem& first = layout.systems.front();
    layout.contentWidth = first.beats * static_cast<double>(first.pixelsPerBeat) + kSystemHead;
    layout.surfaceWidth = layout.left + layout.contentWidth + right;
    layout.surfaceHeight = kSystemHeight * count + kFirstSystemHeight;
    return layout;
}

} // namespace velsora
