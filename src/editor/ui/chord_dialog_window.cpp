/*
 * Presents the ChordDialog model as a modal Qt dialog with a text box, a tree of chord nodes, and
 * OK and Cancel buttons. Typing, node clicks with their time since opening, OK and Cancel are
 * passed to the model, and the box is refreshed from the model's text after each. runChordDialog
 * runs the window modally and returns the model's result.
 */
#include "chord_dialog_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

#include "core/ui/message_presenter.h"

namespace velsora {

namespace {

constexpr int kKeyRole = Qt::UserRole;

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ChordDialogWindow::ChordDialogWindow(int validChordCount, bool isMinor, MessagePresenter& messages,
                                     std::optional<char> typedCharacter, QWidget* parent)
    : QDialog(parent), m_dialog(validChordCount, isMinor), m_messages(messages),
      m_typed(typedCharacter), m_input(new QLineEdit(this)), m_tree(new QTreeWidget(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setWindowTitle(QString::fromUtf8(kChordDialogCaption));
    setModal(true);
    m_input->setObjectName(QStringLiteral("chordInput"));
    m_tree->setObjectName(QStringLiteral("chordTree"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));

    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    // Nodes must come parent first: an item whose parentKey has no item yet becomes top-level, so
    // a child listed before its parent would land at the top.
    std::map<std::string, QTreeWidgetItem*> items;
    for (const ChordTreeNode& node : m_dialog.nodes()) {
        QTreeWidgetItem* item = nullptr;
        auto parentItem = items.find(node.parentKey);
        if (parentItem == items.end()) {
            item = new QTreeWidgetItem(m_tree);
        } else {
            item = new QTreeWidgetItem(parentItem->second);
        }
        item->setText(0, fromUtf8(node.text));
        item->setData(0, kKeyRole, fromUtf8(node.key));
        items[node.key] = item;
    }
    if (auto root = items.find(kChordTreeRootKey); root != items.end()) {
        root->second->setExpanded(true);
    }

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &ChordDialogWindow::pressOk);
    connect(m_cancel, &QPushButton::clicked, this, &ChordDialogWindow::pressCancel);
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { nodeClicked(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*) { nodeDoubleClicked(); });
    // textEdited fires only on typing, not on the setText calls below, so copying the box into the
    // model never echoes back.
    connect(m_input, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_dialog.setInputText(text.toStdString()); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(m_input);
    left->addWidget(m_tree);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(300, 340);
    // The clock starts with the dialog; seconds() hands click times to the model, which judges
    // double clicks by them.
    m_clock.start();
}

// Walks every item in tree order and returns the first whose key matches.
QTreeWidgetItem* ChordDialogWindow::itemOfKey(const std::string& key) const {
    QString wanted = fromUtf8(key);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, kKeyRole).toString() == wanted) {
            return *it;
        }
    }
    return nullptr;
}

void ChordDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_input->setFocus();
    // The typed digit is applied once, at the first show, then dropped so that a later show leaves
    // the text alone; end(false) puts the cursor after it without selecting.
    if (m_typed) {
        m_dialog.activate(m_typed);
        m_typed.reset();
        m_input->setText(fromUtf8(m_dialog.inputText()));
        m_input->end(false);
    }
}

void ChordDialogWindow::nodeClicked(QTreeWidgetItem* item) {
    m_dialog.clickNode(item->data(0, kKeyRole).toString().toStdString(), seconds());
    m_input->setText(fromUtf8(m_dialog.inputText()));
}

void ChordDialogWindow::nodeDoubleClicked() {
    // A double click on a group node only folds it, which the tree does by itself.
    if (m_dialog.isDoubleClickAccepted(seconds())) {
        pressOk();
    }
}

void ChordDialogWindow::pressOk() {
    // The box is copied in before validating so that the model judges exactly what is shown.
    m_dialog.setInputText(m_input->text().toStdString());
    std::string message;
    if (m_dialog.ok(&message)) {
        accept();
        return;
    }
    // Validation writes the normalised symbol back only when it is found; keep what was typed.
    m_input->setText(fromUtf8(m_dialog.inputText()));
    if (!message.empty()) {
        m_messages.inform(message);
    }
}

void ChordDialogWindow::pressCancel() {
    m_dialog.cancel();
    reject();
}

std::string runChordDialog(QWidget* owner, int validChordCount, bool isMinor,
                           MessagePresenter& messages, std::optional<char> typedCharacter) {
    // The dialog lives on the stack; exec blocks until accept or reject, and the result string is
    // copied out before the dialog is destroyed.
    ChordDialogWindow dialog(validChordCount, isMinor, messages, typedCharacter, owner);
    dialog.exec();
    return dialog.result();
}

} // namespace velsora
