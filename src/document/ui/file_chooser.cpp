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
    return QDir(folder).filePath(QString::fromStdString(request.proposedName));
}

} // namespace

std::string qtFileFilter(const std::string& filter) {
    const auto bar = filter.find('|');
    if (bar == std::string::npos) {
        return filter;
    }
    std::string description = filter.substr(0, bar);
    const std::string pattern = filter.substr(bar + 1);
    if (description.find(pattern) == std::string::npos) {
        description += " (" + pattern + ")";
    }
    return description;
}

std::string defaultSuffixOf(const std::string& filter) {
    const auto star = filter.rfind("*.");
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
