/*
 * Shows local help pages in a text browser beside a side panel of two tabs: a contents tree and a
 * keyword search. The help index supplies the contents entries, each with a depth, and the search
 * hits; tree items and hit items both carry their target under kTargetRole. Selecting either kind
 * of item calls showTarget, which turns "page#fragment" into a file address in the help folder.
 * showContents and showSearch pick a tab and bring the window to the front.
 */
#include "help_window.h"

#include <vector>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace velsora {

namespace {

// The one role under which tree items (column 0) and list items keep their "page#fragment" target.
constexpr int kTargetRole = Qt::UserRole;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

// NFKC normalisation then case folding, so full-width and half-width forms and letter case match,
// e.g. "ＡＢＣ" and "abc" fold alike; given to the index as its fold function.
std::string foldForHelpSearch(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .toStdString();
}

HelpWindow::HelpWindow(QWidget* owner, std::string folder, HelpIndex index)
    : QWidget(owner, Qt::Window), m_folder(std::move(folder)), m_index(std::move(index)) {
    setObjectName("help");
    setWindowTitle(QString::fromUtf8(kCaption));
    resize(900, 640);

    m_side = new QTabWidget;
    m_tree = new QTreeWidget;
    m_tree->setObjectName("contents");
    m_tree->setHeaderHidden(true);
    m_side->addTab(m_tree, "目次");

    auto* searchPage = new QWidget;
    m_field = new QLineEdit(searchPage);
    m_field->setObjectName("keyword");
    m_field->setPlaceholderText("キーワードを入力");
    m_hits = new QListWidget(searchPage);
    m_hits->setObjectName("hits");
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(new QLabel("調べたい言葉を入力してください:", searchPage));
    searchLayout->addWidget(m_field);
    searchLayout->addWidget(m_hits);
    m_side->addTab(searchPage, "キーワード");

    m_page = new QTextBrowser;
    m_page->setObjectName("page");
    m_page->setOpenLinks(true);
    // The search path lets relative links inside the pages resolve against the help folder.
    m_page->setSearchPaths({text(m_folder)});

    auto* splitter = new QSplitter;
    splitter->addWidget(m_side);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // A null current item (a cleared tree) is ignored.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) {
            showTarget(item->data(0, kTargetRole).toString().toStdString());
        }
    });
    // Every keystroke rebuilds the hit list.
    connect(m_field, &QLineEdit::textChanged, this, &HelpWindow::search);
    // Return makes the first hit current, which shows its page through the list's
    // currentItemChanged handler.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_hits->count() > 0) {
            m_hits->setCurrentRow(0);
        }
    });
    connect(m_hits, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) {
            showTarget(item->data(kTargetRole).toString().toStdString());
        }
    });
    fillContents();
    // Fills the list with whatever the index returns for an empty query.
    search({});
}

// The parent stack is cut to the entry's depth before the new item is pushed. Depths 0, 1, 2, 1
// give: the first at the top, the second under it, the third under the second, then a cut to one
// entry so the fourth hangs under the first. Depth 3 right after depth 0 cuts to min(1, 3) = 1 and
// hangs under the depth-0 item.
void HelpWindow::fillContents() {
    std::vector<QTreeWidgetItem*> parents;
    for (const HelpContentsEntry& entry : m_index.contents()) {
        const auto depth = static_cast<std::size_t>(entry.depth);
        // Keep the ancestors above this depth.
        parents.resize(std::min(parents.size(), depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, text(entry.title));
        item->setData(0, kTargetRole, text(entry.target));
        // An entry that skips levels hangs under the deepest item there is.
        parents.push_back(item);
    }
    m_tree->expandAll();
}

// clear() deletes the previous hit items; a hit whose label differs from its page title shows the
// title in parentheses after it.
void HelpWindow::search(const QString& query) {
    m_hits->clear();
    for (const HelpHit& hit : m_index.search(query.toStdString(), foldForHelpSearch)) {
        const QString label = hit.label == hit.title
                                  ? text(hit.label)
                                  : text(hit.label) + "（" + text(hit.title) + "）";
        auto* item = new QListWidgetItem(label, m_hits);
        item->setData(kTargetRole, text(hit.target));
    }
}

// The part before the first '#' is a file relative to the folder, joined by concatenation, so the
// folder must end in a separator; "a.htm#b" opens folder + "a.htm" with fragment "b", and with no
// '#' the whole target is the file.
void HelpWindow::showTarget(const std::string& target) {
    const std::size_t hash = target.find('#');
    QUrl url = QUrl::fromLocalFile(text(m_folder + target.substr(0, hash)));
    if (hash != std::string::npos) {
        url.setFragment(text(target.substr(hash + 1)));
    }
    m_page->setSource(url);
}

void HelpWindow::showContents() {
    m_side->setCurrentIndex(0);
    showTarget(kHelpContentsPage);
    raiseWindow();
}

// Clearing a field that held text fires textChanged, so the hit list is refilled for the empty
// query.
void HelpWindow::showSearch() {
    m_side->setCurrentIndex(1);
    m_field->clear();
    raiseWindow();
    m_field->setFocus();
}

// show() alone would leave a window that is already open but behind others where it is; raise and
// activate bring it forward with the focus.
void HelpWindow::raiseWindow() {
    show();
    raise();
    activateWindow();
}

} // namespace velsora
