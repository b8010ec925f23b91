#include "core/midi/wav_file_writer.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace velsora {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
// RIFF sizes are 32-bit; the RIFF size counts the header after its first eight bytes.
constexpr std::uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);

void putU16(std::uint8_t* out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

Result<std::unique_ptr<WavFileWriter>> WavFileWriter::create(const std::string& path,
                                                             int sampleRate, int channels) {
    std::unique_ptr<WavFileWriter> writer(new WavFileWriter);
    writer->m_path = path;
    writer->m_sampleRate = sampleRate;
    writer->m_channels = channels;
    writer->m_bytesPerFrame = static_cast<std::uint32_t>(channels) * 2;
    writer->m_file = std::fopen(path.c_str(), "wb");
    if (writer->m_file == nullptr) {
        return Error{"cannot create " + path + ": " + std::strerror(errno), 0};
    }
    if (!writer->writeHeader()) {
        return Error{"cannot write " + path, 0};
    }
    return writer;
}

WavFileWriter::~WavFileWriter() {
    // The output reports a failed finish when it closes; a writer dropped without closing has no
    // one left to tell, so this only fills in the sizes as far as the disk allows.
    static_cast<void>(finish());
}

bool WavFileWriter::writeHeader() {
    std::array<std::uint8_t, kHeaderBytes> header{};
    const auto dataBytes = static_cast<std::uint32_t>(m_dataBytes);
    std::memcpy(header.data(), "RIFF", 4);
    putU32(header.data() + 4, dataBytes + kHeaderBytes - 8);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    putU32(header.data() + 16, 16);
    putU16(header.data() + 20, 1);
    putU16(header.data() + 22, static_cast<std::uint16_t>(m_channels));
    putU32(header.data() + 24, static_cast<std::uint32_t>(m_sampleRate));
    putU32(header.data() + 28, static_cast<std::uint32_t>(m_sampleRate) * m_bytesPerFrame);
    putU16(header.data() + 32, static_cast<std::uint16_t>(m_bytesPerFrame));
    putU16(header.data() + 34, 16);
    std::memcpy(header.data() + 36, "data", 4);
    putU32(header.data() + 40, dataBytes);
    return std::fseek(m_file, 0, SEEK_SET) == 0 &&
           std::fwrite(header.data(), 1, header.size(), m_file) == header.size();
}

Status WavFileWriter::write(std::span<const std::int16_t> samples) {
    if (m_file == nullptr) {
        return Error{"the file " + m_path + " is already closed", 0};
    }
    const std::uint64_t bytes = samples.size() * 2;
    if (m_dataBytes + bytes > kMaxDataBytes) {
        return Error{"the recording in " + m_path + " exceeds the file format's size limit", 0};
    }
    std::vector<std::uint8_t> buffer(bytes);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        putU16(buffer.data() + 2 * i, static_cast<std::uint16_t>(samples[i]));
    }
    if (std::fwrite(buffer.data(), 1, buffer.size(), m_file) != buffer.size()) {
        return Error{"cannot write " + m_path + ": " + std::strerror(errno), 0};
    }
    m_dataBytes += bytes;
    // The sizes are brought up to date after every block, so the file is a valid recording of
    // what was played so far while the program still runs or after it was killed.
    if (!writeHeader() || std::fseek(m_file, 0, SEEK_END) != 0 || std::fflush(m_file) != 0) {
        return Error{"cannot write " + m_path + ": " + std::strerror(errno), 0};
    }
    return success();
}

Status WavFileWriter::finish() {
    if (m_file == nullptr) {
        return success();
    }
    const bool headerOk = writeHeader();
    const bool closeOk = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!headerOk || !closeOk) {
        return Error{"cannot complete " + m_path, 0};
    }
    return success();
}

} // namespace velsora
