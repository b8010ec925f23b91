#include "browser_pane.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include "shell/pane_layout.h"

namespace velsora {

namespace {

struct ButtonEntry {
    const char* key;
    const char* toolTip;
    QStyle::StandardPixmap icon;
};

constexpr ButtonEntry kButtons[] = {
    {"Back", "戻る", QStyle::SP_ArrowBack},
    {"Forward", "進む", QStyle::SP_ArrowForward},
    {"Stop", "中止", QStyle::SP_BrowserStop},
    {"Refresh", "更新", QStyle::SP_BrowserReload},
    {"Home", "Velsoraのﾎｰﾑﾍﾟｰｼﾞ", QStyle::SP_DirHomeIcon},
    {"AllDisplay", "全画面表示", QStyle::SP_TitleBarMaxButton},
    {"Flip", "上下入替", QStyle::SP_ArrowUp},
    {"Print", "印刷", QStyle::SP_FileDialogDetailedView},
};

// The address box stands on the tool bar row, 4500 twips from the left.
constexpr int kAddressLeftPixels = 4500 / kTwipsPerPixel;

} // namespace

BrowserPane::BrowserPane(QWidget* area) : QWidget(area) {
    setObjectName("frmVLSBrowser");
    setAutoFillBackground(true);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("tbToolBar");
    m_toolBar->setIconSize(QSize(16, 16));
    for (const ButtonEntry& entry : kButtons) {
        QAction* action = m_toolBar->addAction(style()->standardIcon(entry.icon), entry.toolTip);
        action->setObjectName(entry.key);
        action->setToolTip(entry.toolTip);
        const std::string key = entry.key;
        connect(action, &QAction::triggered, this, [this, key] {
            if (m_handler) {
                m_handler(key);
            }
        });
        m_buttons[key] = action;
    }
    m_cboAddress = new QComboBox(this);
    m_cboAddress->setObjectName("cboAddress");
    m_cboAddress->setEditable(true);

    m_page = new QLabel(this);
    m_page->setObjectName("brwWebBrowser");
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setWordWrap(true);
    m_page->setAutoFillBackground(true);
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(120, 120, 120));
    m_page->setPalette(palette);
    placePage();
}

void BrowserPane::setStartingAddress(const std::string& address) {
    m_startingAddress = address;
}

void BrowserPane::load() {
    if (m_startingAddress.empty()) {
        return;
    }
    const QString address = QString::fromStdString(m_startingAddress);
    m_cboAddress->insertItem(0, address);
    m_cboAddress->setCurrentIndex(0);
    m_page->setText("VLSﾌﾞﾗｳｻﾞ\n" + address);
}

int BrowserPane::setToolbarVisible(bool visible) {
    m_toolBar->setVisible(visible);
    m_cboAddress->setVisible(visible);
    placePage();
    return visible ? 1 : 2;
}

bool BrowserPane::isToolbarVisible() const {
    return !m_toolBar->isHidden();
}

void BrowserPane::setAllDisplayToolTip(const QString& tip) {
    m_buttons.at("AllDisplay")->setToolTip(tip);
}

void BrowserPane::setFlipEnabled(bool enabled) {
    m_buttons.at("Flip")->setEnabled(enabled);
}

void BrowserPane::setPageVisible(bool visible) {
    m_page->setVisible(visible);
}

QWidget* BrowserPane::page() const {
    return m_page;
}

QAction* BrowserPane::button(const std::string& key) const {
    auto found = m_buttons.find(key);
    return found == m_buttons.end() ? nullptr : found->second;
}

void BrowserPane::setButtonHandler(std::function<void(const std::string&)> handler) {
    m_handler = std::move(handler);
}

void BrowserPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePage();
}

void BrowserPane::placePage() {
    const int toolbarHeight = m_toolBar->sizeHint().height();
    m_toolBar->setGeometry(0, 0, width(), toolbarHeight);
    const int addressWidth = std::max(80, width() - kAddressLeftPixels - 3600 / kTwipsPerPixel);
    m_cboAddress->setGeometry(kAddressLeftPixels, (toolbarHeight - 22) / 2, addressWidth, 22);
    const BrowserPagePlacement placement = browserPagePlacement(
        isToolbarVisible(), pixelsToTwips(toolbarHeight), pixelsToTwips(height()));
    m_page->setGeometry(0, twipsToPixels(placement.pageTop), width() - 100 / kTwipsPerPixel,
                        std::max(0, twipsToPixels(placement.pageHeight)));
}

} // namespace velsora
