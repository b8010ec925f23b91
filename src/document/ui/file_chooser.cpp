/*
 * Wraps QFileDialog for opening and saving. Each request carries a caption, an initial folder, a
 * proposed name and a filter written as "description|pattern" pairs. qtFileFilter rewrites that
 * filter in Qt's ";;" form, and defaultSuffixOf finds the suffix the save dialog appends. Both
 * choosers return the first selected path, or nullopt when the dialog is cancelled or nothing is
 * selected.
 */
#include "file_chooser.h"

#include <cctype>

#include <QDir>
#include <QFileDialog>

namespace velsora {

namespace {

QString startPath(const FileDialogRequest& request) {
    QString folder = QString::fromStdString(request.initialFolder);
    if (request.proposedName.empty()) {
        return folder;
    }
    // With a proposed name the dialog starts on that file inside the folder, for example the
    // folder plus "x.hm".
    return QDir(folder).filePath(QString::fromStdString(request.proposedName));
}

} // namespace

// "Harmony file (*.hm)|*.hm" stays "Harmony file (*.hm)" because the description already holds the
// pattern. "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*.*)". A filter without a bar is
// returned unchanged.
std::string qtFileFilter(const std::string& filter) {
    // Pairs of description and pattern, separated by bars; Qt separates its filters by ";;".
    std::string qt;
    std::size_t from = 0;
    while (from <= filter.size()) {
        const auto bar = filter.find('|', from);
        if (bar == std::string::npos) {
            return qt + filter.substr(from);
        }
        std::string description = filter.substr(from, bar - from);
        const auto next = filter.find('|', bar + 1);
        const std::string pattern =
            filter.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
        if (description.find(pattern) == std::string::npos) {
            description += " (" + pattern + ")";
        }
        qt += description;
        if (next == std::string::npos) {
            break;
        }
        qt += ";;";
        from = next + 1;
    }
    return qt;
}

// Only the first "*." counts, and the letters and digits after it are taken. "*.hm" gives "hm",
// while "*.*" gives an empty suffix, which appends nothing.
std::string defaultSuffixOf(const std::string& filter) {
    const auto star = filter.find("*.");
    if (star == std::string::npos) {
        return {};
    }
    std::string suffix;
    for (std::size_t i = star + 2;
         i < filter.size() && std::isalnum(static_cast<unsigned char>(filter[i])); ++i) {
        suffix += filter[i];
    }
    return suffix;
}

std::optional<std::string> QtFileChooser::chooseOpenPath(const FileDialogRequest& request) {
    QFileDialog dialog(m_owner, QString::fromStdString(request.caption), startPath(request),
                       QString::fromStdString(qtFileFilter(request.filter)));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The user can pick only a single file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> QtFileChooser::chooseSavePath(const FileDialogRequest& request) {
    QFileDialog dialog(m_owner, QString::fromStdString(request.caption), startPath(request),
                       QString::fromStdString(qtFileFilter(request.filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(defaultSuffixOf(request.filter)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace velsora
