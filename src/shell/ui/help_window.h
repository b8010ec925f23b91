#pragma once

#include <string>

#include <QWidget>

#include "shell/help_index.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace velsora {

// The help viewer: the contents tree and the keyword search on the left, the page on the right.
// Links between pages are followed inside the window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Velsora ヘルプ";

    // folder holds the pages and ends in '/'.
    HelpWindow(QWidget* owner, std::string folder, HelpIndex index);

    // The contents page with the contents tree in front.
    void showContents();
    // The keyword search with an empty field that has the focus.
    void showSearch();
    // A page, with "#anchor" for a place on it.
    void showTarget(const std::string& target);
    // The hits of the search field's text.
    void search(const QString& text);

    QTabWidget* sideTabs() const { return m_side; }
    QTreeWidget* contentsTree() const { return m_tree; }
    QLineEdit* searchField() const { return m_field; }
    QListWidget* hitList() const { return m_hits; }
    QTextBrowser* page() const { return m_page; }

private:
    void fillContents();
    void raiseWindow();

    std::string m_folder;
    HelpIndex m_index;
    QTabWidget* m_side = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLineEdit* m_field = nullptr;
    QListWidget* m_hits = nullptr;
    QTextBrowser* m_page = nullptr;
};

// Compares the way a reader types: half-width and full-width forms, and upper and lower case,
// count as the same.
std::string foldForHelpSearch(std::string_view text);

} // namespace velsora
