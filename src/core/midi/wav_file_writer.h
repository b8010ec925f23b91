#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "core/result.h"

namespace velsora {

// Streams 16-bit PCM samples into a RIFF/WAVE file, so a long recording never has to be held in
// memory. The header's sizes follow every write, so readers see the samples before finish().
class WavFileWriter {
public:
    static Result<std::unique_ptr<WavFileWriter>> create(const std::string& path, int sampleRate,
                                                         int channels);
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Appends interleaved samples; fails when the disk is full or the file would outgrow the
    // format's 32-bit sizes.
    Status write(std::span<const std::int16_t> samples);
    // Writes the final sizes and closes the file; later calls do nothing.
    Status finish();

    std::uint64_t framesWritten() const { return m_dataBytes / m_bytesPerFrame; }

private:
    WavFileWriter() = default;
    bool writeHeader();

    std::FILE* m_file = nullptr;
    std::string m_path;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::uint32_t m_bytesPerFrame = 0;
    std::uint64_t m_dataBytes = 0;
};

} // namespace velsora
