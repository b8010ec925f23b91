/*
 * Converts the view settings between the Settings struct and a binary record, and loads and saves
 * that record as a file. decodeSettings reads the fields in one fixed order with a ByteReader, and
 * encodeSettings writes the same fields in the same order with a ByteWriter, so any change to one
 * must be mirrored in the other. Reserved strings are stored as raw bytes behind a 16-bit length,
 * while the named strings go through the reader's and writer's own string calls. loadSettings
 * gives the defaults for a missing file and otherwise decodes it. saveSettings hands the encoded
 * bytes, or the encoding error, to writeEncodedFile.
 */
#include "settings.h"

#include <filesystem>

#include "binary_io.h"
#include "file_io.h"

namespace velsora {
namespace {

// Reserved strings are copied as the file's own bytes, so they survive even when they are not
// valid cp932.
std::string readRawString(ByteReader& reader) {
    // The stored 16-bit value is taken as unsigned, so lengths from 32768 to 65535 come back
    // whole: a stored -1 reads as 65535, not as a negative size.
    const auto length = static_cast<std::uint16_t>(reader.readInt16());
    auto bytes = reader.readBytes(length);
    // A failed read yields an empty string here; the failure itself is reported by the single
    // reader.ok() check in decodeSettings.
    return reader.ok() ? std::string(bytes.begin(), bytes.end()) : std::string();
}

void writeRawString(ByteWriter& writer, const std::string& raw) {
    // The double cast mirrors readRawString. encodeSettings has already rejected sizes above
    // 0xFFFF, so the length cannot be cut short here.
    writer.writeInt16(static_cast<std::int16_t>(static_cast<std::uint16_t>(raw.size())));
    writer.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
}

template <std::size_t N> void readFixed(ByteReader& reader, std::array<std::uint8_t, N>& out) {
    const auto bytes = reader.readBytes(N);
    std::copy(bytes.begin(), bytes.end(), out.begin());
}

} // namespace

Settings defaultSettings() {
    Settings settings;
    settings.toolbarVisible = true;
    settings.statusBarVisible = true;
    settings.browserToolbarState = 1;
    settings.browserStartPage = 1;
    return settings;
}

std::string settingsFileName() {
    // With the installation code "VLS01" this gives "VLSVLS01.cfg".
    return std::string("VLS") + kInstallationCode + ".cfg";
}

// Every field is read without a check in between. The one reader.ok() test after the last field
// decides whether the whole record counts as damaged.
Result<Settings> decodeSettings(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    Settings s;
    s.reserved1 = readRawString(reader);
    s.reserved2 = reader.readInt16();
    s.showChordMember = reader.readBoolean();
    s.latestHomePageAddress = reader.readString();
    s.hideChordBoxTip = reader.readBoolean();
    readFixed(reader, s.reserved6);
    s.keyNameStyle = reader.readInt16();
    readFixed(reader, s.reserved8);
    s.latestCorrectionMailAddress = reader.readString();
    s.reserved10 = reader.readInt16();
    s.notePanelVisible = reader.readBoolean();
    s.reserved12 = readRawString(reader);
    s.browserStartPage = reader.readInt16();
    s.reserved14 = reader.readInt16();
    s.statusBarVisible = reader.readBoolean();
    for (auto& field : s.reserved16to19) {
        field = readRawString(reader);
    }
    s.browserToolbarState = reader.readInt16();
    s.toolbarVisible = reader.readBoolean();
    for (auto& field : s.reserved22to24) {
        field = readRawString(reader);
    }
    if (!reader.ok()) {
        // Error code 62 marks a damaged record; loadSettings adds the path to the message and
        // keeps the code.
        return Error{"the settings record is damaged: " + reader.error(), 62};
    }
    // Only a record that read cleanly gets here. A stored 0 becomes 1, so the next save writes 1
    // back.
    if (s.browserToolbarState == 0) {
        s.browserToolbarState = 1;
    }
    return s;
}

Result<std::vector<std::uint8_t>> encodeSettings(const Settings& s) {
    // Pointers to all nine raw strings let a single loop check every length before any byte is
    // written.
    const std::array<const std::string*, 9> reservedStrings{
        &s.reserved1,         &s.reserved12,        &s.reserved16to19[0],
        &s.reserved16to19[1], &s.reserved16to19[2], &s.reserved16to19[3],
        &s.reserved22to24[0], &s.reserved22to24[1], &s.reserved22to24[2]};
    for (const std::string* field : reservedStrings) {
        // 0xFFFF is the largest length the 16-bit prefix can hold; a longer text would otherwise
        // be written with a truncated length and corrupt the rest of the record.
        if (field->size() > 0xFFFF) {
            return Error{"the settings cannot be written: a reserved text is longer than 65535 "
                         "bytes",
                         5};
        }
    }
    ByteWriter writer;
    writeRawString(writer, s.reserved1);
    writer.writeInt16(s.reserved2);
    writer.writeBoolean(s.showChordMember);
    writer.writeString(s.latestHomePageAddress);
    writer.writeBoolean(s.hideChordBoxTip);
    writer.writeBytes(s.reserved6);
    writer.writeInt16(s.keyNameStyle);
    writer.writeBytes(s.reserved8);
    writer.writeString(s.latestCorrectionMailAddress);
    writer.writeInt16(s.reserved10);
    writer.writeBoolean(s.notePanelVisible);
    writeRawString(writer, s.reserved12);
    writer.writeInt16(s.browserStartPage);
    writer.writeInt16(s.reserved14);
    writer.writeBoolean(s.statusBarVisible);
    for (const auto& field : s.reserved16to19) {
        writeRawString(writer, field);
    }
    writer.writeInt16(s.browserToolbarState);
    writer.writeBoolean(s.toolbarVisible);
    for (const auto& field : s.reserved22to24) {
        writeRawString(writer, field);
    }
    // Failures from the writer's own calls, such as writeString, are reported with code 5, the
    // same code as the length check above.
    if (!writer.ok()) {
        return Error{"the settings cannot be written: " + writer.error(), 5};
    }
    return writer.bytes();
}

Result<Settings> loadSettings(const std::string& path) {
    std::error_code ec;
    // exists reports false both for a missing path and when the check itself fails and sets ec.
    // Either way the defaults are returned instead of an error.
    if (!std::filesystem::exists(path, ec)) {
        return defaultSettings();
    }
    auto bytes = readRegularFile(path, kMaxSettingsFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    auto settings = decodeSettings(*bytes);
    if (!settings) {
        // The path is put in front of the message so the user can tell which file is damaged; the
        // code passes through unchanged.
        return Error{path + ": " + settings.error().message, settings.error().code};
    }
    return settings;
}

Status saveSettings(const std::string& path, const Settings& settings) {
    // A failed encoding is passed along as it is, so writeEncodedFile receives either the bytes or
    // the error.
    return writeEncodedFile(path, encodeSettings(settings));
}

} // namespace velsora
