#pragma once

#include <vector>

#include "core/result.h"
#include "document/exercise_header.h"

namespace velsora {

// The two page drawings: the normal one with its title, and the trimmed one of the bitmap
// export, which moves the system to the left edge and leaves the title out.
enum class PageVariant { Normal, Trimmed };

// Printing refuses scores that need more systems than this.
inline constexpr int kMaxPrintedSystems = 4;
inline constexpr const char* kTooLongToPrintText = "現在この長さの楽譜印刷には対応しておりません。";
inline constexpr const char* kTooLongToPrintTitle = "ご迷惑をおかけします。";
inline constexpr int kTooLongToPrintCode = 1;

// Vertical distance between two systems of the page.
inline constexpr double kSystemPitch = 224;
// Room for clef, key and time signature before the first beat of a system.
inline constexpr double kSystemHead = 80;

// One system of the page.
struct PageSystem {
    int beats = 0;
    int bars = 0;
    float pixelsPerBeat = 0;
};

// Where the bars of the exercise fall on the page, in page pixels before scaling.
struct PageLayout {
    PageVariant variant = PageVariant::Normal;
    // x of the systems' left line.
    double left = 30;
    std::vector<PageSystem> systems;
    // Width every system's staff lines run (the same on every system).
    double contentWidth = 0;
    // The drawing surface.
    double surfaceWidth = 0;
    double surfaceHeight = 0;

    bool drawsTitle() const { return variant == PageVariant::Normal; }
    // Beats on the systems above system k.
    int beatsBefore(int k) const;
};

// Beats one system can hold for the time signature: 20 - 16 / unit, cut to whole bars (at least
// one bar, so that a bar longer than the capacity still gets a system of its own).
int systemCapacity(int beatsPerBar, int beatUnit);

// Breaks the exercise into systems of equal width for a viewport of the given width in pixels.
// For the printer more than kMaxPrintedSystems systems are refused (kTooLongToPrintCode); the
// preview has no such limit. An exercise without bars or with an unusable time signature is
// refused too.
[[nodiscard]] Result<PageLayout> layoutPage(const ExerciseHeader& header, double viewportWidth,
                                            PageVariant variant, bool forPrinter);

} // namespace velsora
