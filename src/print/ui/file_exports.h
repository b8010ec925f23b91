#pragma once

#include <optional>
#include <string>

#include "core/ui/message_presenter.h"
#include "document/ui/file_chooser.h"
#include "score_exports.h"

namespace velsora {

inline constexpr const char* kBitmapFilter = "ビットマップ (*.bmp)|*.bmp|すべてのファイル|*.*";

// The part of a document path between its last folder separator and its last dot: the name a
// save dialog proposes for an export of the exercise.
std::string exportFileStem(const std::string& documentPath);

// The dialog of an export: its caption and filter.
FileDialogRequest exportDialog(ExportFormat format);

// The exports of the File menu that write their file at once (PDF, MusicXML, MIDI): ask for
// the file, write it whole through a temporary file, report a failure in a message box.
class FileExports {
public:
    FileExports(MessagePresenter& messages, FileChooser& files, MessageLookup lookup);

    // Returns the chosen path after a successful write (the save folder for next time);
    // nullopt when the dialog was cancelled or the export failed.
    std::optional<std::string> exportTo(ExportFormat format, const ExportSource& source,
                                        const std::string& documentPath,
                                        const std::string& saveFolder);

private:
    MessagePresenter& m_messages;
    FileChooser& m_files;
    MessageLookup m_lookup;
};

} // namespace velsora
