/*
 * Converts an exercise between its in-memory content and the byte image of its file, with fields
 * in a fixed order and no record count. encodeExerciseFile writes the file header, the exercise
 * header and every note record in turn, and readHeader and readRecord read them back in the same
 * order. Decoding runs in stages that the loader can call one at a time: decodeExerciseHeaders
 * checks the tag, the version and the header values and returns where the records begin,
 * maxNoteRecords turns the header into a record cap, and decodeNoteRecords reads records from that
 * offset to the end. decodeExerciseFile chains these stages and then checks that the records still
 * hold a chord box that a save keeps. FieldReader wraps the byte reader so that a cut file and
 * undecodable text each get their own error number.
 */
#include "exercise_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/text_encoding.h"
#include "file_error_numbers.h"
#include "load_report.h"

namespace velsora {

namespace {

// Reads fields and remembers whether the data ran out or held text that is not cp932, so each
// failure gets its own error number.
class FieldReader {
public:
    // Skips the first offset bytes by reading them; decodeNoteRecords rejects an offset past the
    // image before it builds a reader.
    FieldReader(std::span<const std::uint8_t> bytes, std::size_t offset) : m_reader(bytes) {
        m_reader.readBytes(offset);
    }

    std::int16_t int16() { return m_reader.readInt16(); }
    std::int32_t int32() { return m_reader.readInt32(); }
    float single() { return m_reader.readSingle(); }
    bool boolean() { return m_reader.readBoolean(); }

    std::string string() {
        // The length is read as int16 and taken as unsigned, so a stored -1 becomes 65535 and
        // fails the bounds check below instead of becoming a negative length.
        auto length = static_cast<std::uint16_t>(m_reader.readInt16());
        // The length is checked against the bytes that remain before anything is read, so a string
        // that runs past the end marks the reader truncated and yields an empty string rather than
        // a partial one.
        if (!m_reader.ok() || length > m_reader.size() - m_reader.position()) {
            m_truncated = true;
            return {};
        }
        auto raw = m_reader.readBytes(length);
        auto text =
            cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
        if (!text) {
            // Only the first undecodable string is recorded. After the read, the position is just
            // past the string, so position - length + 1 is its 1-based start: a 4-byte string
            // ending at position 20 starts at byte 17. Because a string starts at byte 1 or later,
            // 0 is free to mean none.
            if (m_badTextAt == 0) {
                m_badTextAt = m_reader.position() - length + 1;
            }
            return {};
        }
        return *text;
    }

    // Also true when a numeric read failed, for example an int16 with one byte left.
    bool truncated() const { return m_truncated || !m_reader.ok(); }
    // 1-based byte position of the first string that is not cp932, 0 when there was none.
    std::size_t badTextAt() const { return m_badTextAt; }
    std::size_t position() const { return m_reader.position(); }
    bool atEnd() const { return m_reader.atEnd(); }

private:
    ByteReader m_reader;
    bool m_truncated = false;
    std::size_t m_badTextAt = 0;
};

// The file has no field tags, so this order must match readHeader field for field; reordering
// either function breaks every existing file.
void writeHeader(ByteWriter& out, const ExerciseHeader& h) {
    out.writeInt16(h.barCount);
    out.writeInt16(h.validChordCount);
    out.writeString(h.adviceText);
    out.writeString(h.exerciseName);
    out.writeString(h.exerciseText);
    out.writeInt16(h.halfCadence);
    out.writeInt16(h.saveCount);
    out.writeInt16(h.requiredChordCount);
    out.writeBoolean(h.isBassExercise);
    out.writeBoolean(h.isPractice);
    out.writeBoolean(h.isMinor);
    out.writeInt16(h.keySignature);
    out.writeString(h.correctionMailAddress);
    out.writeString(h.homePageAddress);
    out.writeInt16(h.reserved1);
    out.writeString(h.halfCadenceList);
    out.writeString(h.reserved2);
    out.writeString(h.exerciseId);
    out.writeInt16(h.beatsPerBar);
    out.writeInt16(h.beatUnit);
}

// Must stay in the same order as readRecord; labelType is stored as the int16 value of the enum.
void writeRecord(ByteWriter& out, const NoteRecord& r) {
    out.writeInt16(r.absNoteNum);
    out.writeInt16(r.absTime);
    out.writeInt16(r.alignment);
    out.writeInt16(r.appearance);
    out.writeInt32(r.backColor);
    out.writeInt16(r.backStyle);
    out.writeInt16(r.borderStyle);
    out.writeString(r.caption);
    out.writeInt16(r.extInteger1);
    out.writeInt16(r.extInteger2);
    out.writeString(r.extString1);
    out.writeString(r.extString2);
    out.writeString(r.fontName);
    out.writeInt16(r.fontSize);
    out.writeInt32(r.foreColor);
    out.writeSingle(r.height);
    out.writeInt16(r.iCaption);
    out.writeInt16(r.index);
    out.writeInt16(static_cast<std::int16_t>(r.labelType));
    out.writeSingle(r.left);
    out.writeString(r.linkItem);
    out.writeInt16(r.stdNoteNum);
    out.writeString(r.tag);
    out.writeSingle(r.top);
    out.writeBoolean(r.visible);
    out.writeSingle(r.width);
}

// Keeps reading after the data runs out; the callers check truncated() only once, after the whole
// header, and discard the result when it is set.
ExerciseHeader readHeader(FieldReader& in) {
    ExerciseHeader h;
    h.barCount = in.int16();
    h.validChordCount = in.int16();
    h.adviceText = in.string();
    h.exerciseName = in.string();
    h.exerciseText = in.string();
    h.halfCadence = in.int16();
    h.saveCount = in.int16();
    h.requiredChordCount = in.int16();
    h.isBassExercise = in.boolean();
    h.isPractice = in.boolean();
    h.isMinor = in.boolean();
    h.keySignature = in.int16();
    h.correctionMailAddress = in.string();
    h.homePageAddress = in.string();
    h.reserved1 = in.int16();
    h.halfCadenceList = in.string();
    h.reserved2 = in.string();
    h.exerciseId = in.string();
    h.beatsPerBar = in.int16();
    h.beatUnit = in.int16();
    return h;
}

// The raw label type is also handed out so that decodeNoteRecords can range-check the number as
// read, before the enum value is used.
NoteRecord readRecord(FieldReader& in, std::int16_t& labelType) {
    NoteRecord r;
    r.absNoteNum = in.int16();
    r.absTime = in.int16();
    r.alignment = in.int16();
    r.appearance = in.int16();
    r.backColor = in.int32();
    r.backStyle = in.int16();
    r.borderStyle = in.int16();
    r.caption = in.string();
    r.extInteger1 = in.int16();
    r.extInteger2 = in.int16();
    r.extString1 = in.string();
    r.extString2 = in.string();
    r.fontName = in.string();
    r.fontSize = in.int16();
    r.foreColor = in.int32();
    r.height = in.single();
    r.iCaption = in.int16();
    r.index = in.int16();
    labelType = in.int16();
    r.labelType = static_cast<LabelType>(labelType);
    r.left = in.single();
    r.linkItem = in.string();
    r.stdNoteNum = in.int16();
    r.tag = in.string();
    r.top = in.single();
    r.visible = in.boolean();
    r.width = in.single();
    return r;
}

// The message gives the length of the whole file, not the position where reading stopped.
Error truncatedError(const std::string& what, std::size_t size) {
    return Error{what + "の途中でファイルが終わっています（ファイルの長さ " + std::to_string(size) +
                     " バイト）。",
                 kErrorInputPastEnd};
}

Error badTextError(const std::string& what, std::size_t at) {
    return Error{what + "に読めない文字があります（" + std::to_string(at) + " バイト目）。",
                 kErrorInvalidFileFormat};
}

Error invalidValue(const std::string& text) {
    return Error{text, kErrorInvalidFileFormat};
}

// Values the score editor and the correction rely on; a file outside them is damaged.
std::optional<Error> checkHeaderValues(const ExerciseHeader& h) {
    // Both factors are bounded here before their product is checked, so each is at most 320 and
    // the int product is at most 102400, which cannot overflow. For example, 20 bars x 16 beats =
    // 320 passes, while 21 x 16 = 336 fails.
    if (h.barCount < 1 || h.barCount > kMaxSlotCount) {
        return invalidValue("課題ヘッダーの小節数 " + std::to_string(h.barCount) +
                            " が正しくありません。");
    }
    if (h.beatsPerBar < 1 || h.beatsPerBar > kMaxSlotCount) {
        return invalidValue("課題ヘッダーの拍子（拍数 " + std::to_string(h.beatsPerBar) +
                            "）が正しくありません。");
    }
    if (h.beatUnit != 1 && h.beatUnit != 2 && h.beatUnit != 4 && h.beatUnit != 8) {
        return invalidValue("課題ヘッダーの拍子（単位 " + std::to_string(h.beatUnit) +
                            "）が正しくありません。");
    }
    if (h.barCount * h.beatsPerBar > kMaxSlotCount) {
        return invalidValue("課題ヘッダーの小節数と拍数が多すぎます（" +
                            std::to_string(h.barCount) + " x " + std::to_string(h.beatsPerBar) +
                            "）。");
    }
    if (h.keySignature < -7 || h.keySignature > 7) {
        return invalidValue("課題ヘッダーの調号 " + std::to_string(h.keySignature) +
                            " が正しくありません。");
    }
    return std::nullopt;
}

// Floats read from arbitrary bytes can be NaN or infinite; such geometry is rejected here.
bool isFinite(const NoteRecord& r) {
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

} // namespace

// Records follow the header with no count, so the end of the image marks the end of the list. A
// write failure is gathered in the writer's ok flag and checked once at the end.
Result<std::vector<std::uint8_t>> encodeExerciseFile(const ExerciseFileContent& content) {
    ByteWriter out;
    out.writeString(content.fileHeader.formatTag);
    out.writeInt16(content.fileHeader.formatVersion);
    writeHeader(out, content.header);
    for (const auto& record : content.noteRecords) {
        writeRecord(out, record);
    }
    if (!out.ok()) {
        return Error{"課題ファイルを書き出せません: " + out.error(), kErrorInvalidFileFormat};
    }
    return out.bytes();
}

Result<ExerciseFileHeaders> decodeExerciseHeaders(std::span<const std::uint8_t> bytes) {
    // The tag is compared as raw bytes: anything but the nine letters is not an exercise file,
    // whatever its length field claims.
    constexpr std::string_view tag = kFormatTag;
    // tagEnd counts the two length bytes and the tag; those two bytes must equal the tag size and
    // zero before the tag bytes are compared.
    const std::size_t tagEnd = 2 + tag.size();
    if (bytes.size() < tagEnd || bytes[0] != tag.size() || bytes[1] != 0 ||
        std::memcmp(bytes.data() + 2, tag.data(), tag.size()) != 0) {
        return Error{"課題ファイルではありません。", kReportNotExerciseFile};
    }
    FieldReader in(bytes, tagEnd);
    ExerciseFileHeaders result;
    result.fileHeader.formatTag = std::string(tag);
    result.fileHeader.formatVersion = in.int16();
    // Truncation is tested before the version, so a file cut inside the version reports
    // kErrorInputPastEnd and not an old format.
    if (in.truncated()) {
        return truncatedError("ファイルヘッダー", bytes.size());
    }
    // An old-format file is recognized before its exercise header is parsed, so it gets the
    // conversion question rather than a header error.
    if (result.fileHeader.formatVersion <= 0) {
        return Error{"旧形式の課題ファイルです。", kReportOldFormat};
    }
    result.header = readHeader(in);
    if (in.truncated()) {
        return truncatedError("課題ヘッダー", bytes.size());
    }
    // Truncation takes precedence over bad text when both occur in the header.
    if (in.badTextAt() != 0) {
        return badTextError("課題ヘッダー", in.badTextAt());
    }
    if (auto error = checkHeaderValues(result.header)) {
        return *error;
    }
    // The offset is returned rather than the records being read here, so a caller can run its own
    // checks between the header and the records.
    result.recordsOffset = in.position();
    return result;
}

std::size_t maxNoteRecords(const ExerciseHeader& header) {
    // The max(0, ...) guard covers headers that checkHeaderValues has not seen. For example, 2
    // bars x 4 beats = 8 slots x 64 = 512 records.
    const int slots = std::max(0, header.barCount * header.beatsPerBar);
    return static_cast<std::size_t>(slots) * kMaxRecordsPerSlot;
}

Result<std::vector<NoteRecord>> decodeNoteRecords(std::span<const std::uint8_t> bytes,
                                                  std::size_t offset, std::size_t maxRecords) {
    // An offset past the image is reported as a truncated file.
    if (offset > bytes.size()) {
        return truncatedError("音符データ", bytes.size());
    }
    FieldReader in(bytes, offset);
    std::vector<NoteRecord> records;
    // Items per time slot: the score checks a note against the others of its slot.
    std::unordered_map<std::int16_t, int> itemsOfSlot;
    // Ending exactly on a record boundary is the normal end of the list.
    while (!in.atEnd()) {
        // The cap is tested before each read, so exactly maxRecords records followed by nothing
        // pass, while any further byte fails here even if it would only have been a partial
        // record.
        if (records.size() == maxRecords) {
            return invalidValue("音符データが多すぎます（この課題の上限は " +
                                std::to_string(maxRecords) + " 件です）。");
        }
        std::int16_t labelType = 0;
        NoteRecord record = readRecord(in, labelType);
        // Records are counted from 1 in messages: the third record is reported as number 3.
        const std::string what = "音符データ " + std::to_string(records.size() + 1) + " 件目";
        if (in.truncated()) {
            return truncatedError(what, bytes.size());
        }
        if (in.badTextAt() != 0) {
            return badTextError(what, in.badTextAt());
        }
        if (labelType < 0 || labelType > 2) {
            return invalidValue(what + "の種類 " + std::to_string(labelType) +
                                " が正しくありません。");
        }
        if (!isFinite(record)) {
            return invalidValue(what + "の位置または大きさが数値ではありません。");
        }
        // The count is raised before it is compared, so the 65th item that shares an absTime value
        // fails.
        if (++itemsOfSlot[record.absTime] > kMaxRecordsPerSlot) {
            return invalidValue(what + ": 拍 " + std::to_string(record.absTime) +
                                " の項目が多すぎます（1拍に " + std::to_string(kMaxRecordsPerSlot) +
                                " 件までです）。");
        }
        records.push_back(std::move(record));
    }
    return records;
}

namespace {

// The records are written notes first, then symbols, then chord boxes, and every exercise has
// its chord boxes on the answer or the generated-answer surface (link items "0" and "1"). The
// format has no record count, so a file cut between two records shows itself only here: notes
// and no chord box that a save would keep. Only boxes a save keeps count, so that whatever opens
// and is saved again opens again.
std::optional<Error> checkEndsWithItsChordBoxes(const std::vector<NoteRecord>& records) {
    bool hasNotes = false;
    for (const NoteRecord& record : records) {
        if (record.labelType == LabelType::ChordBox &&
            (record.linkItem == "0" || record.linkItem == "1") && record.tag != "fix") {
            return std::nullopt;
        }
        hasNotes = hasNotes || record.labelType == LabelType::Note;
    }
    // A list with no notes, including an empty one, passes, so a file that ends right after the
    // headers opens.
    if (!hasNotes) {
        return std::nullopt;
    }
    return Error{"音符データの途中でファイルが終わっています（和音記号の枠がありません）。",
                 kErrorInputPastEnd};
}

} // namespace

// Any failure returns only the error; the records are also checked for a kept chord box, which
// decodeNoteRecords alone does not do.
Result<ExerciseFileContent> decodeExerciseFile(std::span<const std::uint8_t> bytes) {
    auto headers = decodeExerciseHeaders(bytes);
    if (!headers) {
        return headers.error();
    }
    auto records =
        decodeNoteRecords(bytes, headers->recordsOffset, maxNoteRecords(headers->header));
    if (!records) {
        return records.error();
    }
    if (auto cut = checkEndsWithItsChordBoxes(*records)) {
        return *cut;
    }
    return ExerciseFileContent{std::move(headers->fileHeader), std::move(headers->header),
                               std::move(*records)};
}

Result<ExerciseFileContent> readExerciseFile(const std::string& path) {
    // The read is capped at kMaxExerciseFileBytes, like the loader's read.
    auto bytes = readRegularFile(path, kMaxExerciseFileBytes);
    if (!bytes) {
        return bytes.error();
    }
    return decodeExerciseFile(*bytes);
}

Status writeExerciseFile(const std::string& path, const ExerciseFileContent& content) {
    // An encoding error is passed to writeEncodedFile as a failed Result together with the path.
    return writeEncodedFile(path, encodeExerciseFile(content));
}

} // namespace velsora
