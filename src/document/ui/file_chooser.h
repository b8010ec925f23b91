#pragma once

#include <optional>
#include <string>

class QWidget;

namespace velsora {

// How a file dialog opens. The filter is written as "description|pattern".
struct FileDialogRequest {
    std::string caption;
    std::string initialFolder;
    std::string proposedName;
    std::string filter;
};

// Asks the user for a file to open or to save to; nullopt when the dialog was cancelled. Windows
// get it by reference so that tests can choose without a dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> chooseOpenPath(const FileDialogRequest& request) = 0;
    // The platform asks before an existing file is overwritten.
    virtual std::optional<std::string> chooseSavePath(const FileDialogRequest& request) = 0;
};

// Qt's file dialogs, owned by the main frame.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    std::optional<std::string> chooseOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> chooseSavePath(const FileDialogRequest& request) override;

private:
    QWidget* m_owner;
};

// "Harmony file (*.hm)|*.hm" in the notation of Qt's dialogs: "Harmony file (*.hm)"; a
// description without the pattern gets it appended. Further pairs become further filters.
std::string qtFileFilter(const std::string& filter);

// The extension a save dialog adds when the chosen name has none: ".hm" for "*.hm" (the first
// filter's).
std::string defaultSuffixOf(const std::string& filter);

} // namespace velsora
