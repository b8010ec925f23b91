/*
 * Backs the direct file exports: the name a save dialog proposes, the caption and filter per
 * format, and FileExports::exportTo. That method runs its steps in a fixed order: build the bytes,
 * ask for a path, then write. Because the bytes come first, a failing export shows its message
 * without any dialog opening.
 */
#include "file_exports.h"

#include "core/file_io.h"

namespace velsora {

std::string exportFileStem(const std::string& documentPath) {
    const auto slash = documentPath.find_last_of('/');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = documentPath.find_last_of('.');
    // A dot left of the last slash belongs to a folder and is ignored: "a.b/c" gives "c", while
    // "x/y.z" gives "y".
    const std::size_t to = dot == std::string::npos || dot < from ? documentPath.size() : dot;
    return documentPath.substr(from, to - from);
}

FileDialogRequest exportDialog(ExportFormat format) {
    FileDialogRequest request;
    switch (format) {
    case ExportFormat::Pdf:
        request.caption = "PDF に書き出し";
        request.filter = "PDF (*.pdf)|*.pdf";
        break;
    case ExportFormat::MusicXml:
        request.caption = "MusicXML に書き出し";
        request.filter = "MusicXML (*.musicxml)|*.musicxml";
        break;
    case ExportFormat::Midi:
        request.caption = "MIDI ファイルに書き出し";
        request.filter = "MIDI (*.mid)|*.mid";
        break;
    case ExportFormat::Bitmap:
    // The bitmap formats set only the filter; their caption stays at the request's default.
    case ExportFormat::TrimmedBitmap:
        request.filter = kBitmapFilter;
        break;
    }
    return request;
}

FileExports::FileExports(MessagePresenter& messages, FileChooser& files, MessageLookup lookup)
    : m_messages(messages), m_files(files), m_lookup(std::move(lookup)) {}

std::optional<std::string> FileExports::exportTo(ExportFormat format, const ExportSource& source,
                                                 const std::string& documentPath,
                                                 const std::string& saveFolder) {
    // These exports show no progress, so the conversion reports to a sink that drops it.
    SilentProgress progress;
    Result<std::vector<std::uint8_t>> bytes = exportBytes(format, source, m_lookup, progress);
    if (!bytes) {
        m_messages.inform(bytes.error().message, MessageIcon::Exclamation);
        return std::nullopt;
    }
    FileDialogRequest request = exportDialog(format);
    request.initialFolder = saveFolder;
    request.proposedName = exportFileStem(documentPath);
    std::optional<std::string> chosen = m_files.chooseSavePath(request);
    if (!chosen) {
        return std::nullopt;
    }
    // A failed write is reported with its message and then returns nullopt, the same result as a
    // cancelled dialog.
    if (Status written = writeFileAtomically(*chosen, *bytes); !written) {
        m_messages.inform(written.error().message, MessageIcon::Exclamation);
        return std::nullopt;
    }
    return chosen;
}

} // namespace velsora
