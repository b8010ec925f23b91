/*
 * Reads a whole WAV file into memory, accepts only the 44-byte canonical PCM layout, and measures
 * level over a time span of the interleaved 16-bit samples.
 */
#include "wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace velsora::testing {

namespace {

// Little-endian reads; the top byte is widened to 32 bits before its shift of 24.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

} // namespace

WavData readWav(const std::string& path) {
    WavData wav;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // An unreadable file gives no bytes and so fails here; the chunk names must sit at offsets 0,
    // 8 and 36, with no other chunk before the data.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(bytes.data() + 36, "data", 4) != 0) {
        wav.error = "not a canonical WAV file";
        return wav;
    }
    if (u32(bytes, 4) != bytes.size() - 8 || u32(bytes, 40) != bytes.size() - 44) {
        wav.error = "sizes in the header do not match the file";
        return wav;
    }
    if (u16(bytes, 20) != 1 || u16(bytes, 34) != 16) {
        wav.error = "not 16-bit PCM";
        return wav;
    }
    wav.channels = u16(bytes, 22);
    wav.sampleRate = static_cast<int>(u32(bytes, 24));
    // A trailing odd byte is skipped.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(u16(bytes, at)));
    }
    return wav;
}

double WavData::rms(double from, double to) const {
    // Times become sample indices by whole frames: from 0.5 s at 44100 Hz in stereo starts at
    // 22050 * 2 = 44100; an empty or reversed span gives 0.
    const auto first = std::size_t(std::max(0.0, from) * sampleRate) * channels;
    const auto last = std::min(samples.size(), std::size_t(to * sampleRate) * channels);
    if (first >= last) {
        return 0.0;
    }
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double value = samples[i] / 32768.0;
        sum += value * value;
    }
    return std::sqrt(sum / double(last - first));
}

double WavData::peak(double from, double to) const {
    const auto first = std::size_t(std::max(0.0, from) * sampleRate) * channels;
    const auto last = std::min(samples.size(), std::size_t(to * sampleRate) * channels);
    double result = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        result = std::max(result, std::abs(samples[i] / 32768.0));
    }
    return result;
}

} // namespace velsora::testing
