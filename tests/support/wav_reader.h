#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velsora::testing {

// A 16-bit PCM WAV file as the tests inspect it.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
    std::string error;                 // empty when the file was read

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
    // Root mean square of every channel over [from, to) seconds, in full-scale units 0..1.
    double rms(double from, double to) const;
    double peak(double from, double to) const;
};

WavData readWav(const std::string& path);

} // namespace velsora::testing
