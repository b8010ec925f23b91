/*
 * Builds the about dialog and tries to start a system information tool. The button calls an
 * injected starter and falls back to a message when that starter is null or fails.
 */
#include "about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "core/settings.h"
#include "core/ui/message_presenter.h"
#include "shell/version_text.h"
#include "splash_window.h"

namespace velsora {

AboutBox::AboutBox(QWidget* owner, const Settings& settings, MessagePresenter& messages,
                   std::function<bool()> startSystemInfo)
    : QDialog(owner), m_messages(messages), m_startSystemInfo(std::move(startSystemInfo)) {
    // Object names let other code find these widgets with findChild.
    setObjectName("aboutBox");
    setWindowTitle(kCaption);

    auto* picture = new ProductPicture(this);
    picture->setFixedSize(120, 120);

    // The first text field of the settings record, kept empty by every version.
    m_productNameLabel = new QLabel(QString::fromStdString(settings.reserved1), this);
    m_productNameLabel->setObjectName("productName");
    m_versionLabel = new QLabel(QString::fromStdString(versionText(programVersion())), this);
    m_versionLabel->setObjectName("version");
    auto* description = new QLabel(
        "Velsora — 四声体和声の課題を解き、添削を受けるための学習ソフトウェアです。", this);
    description->setObjectName("description");
    description->setWordWrap(true);
    auto* disclaimer =
        new QLabel("本ソフトウェアは現状のまま提供されます。添削結果は学習の手引きであり、"
                   "あらゆる和声の規則を網羅するものではありません。",
                   this);
    disclaimer->setObjectName("disclaimer");
    disclaimer->setWordWrap(true);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // QPushButton turns the ampersand into the S access key.
    m_systemInfoButton = new QPushButton("System(&S)...", this);
    m_systemInfoButton->setObjectName("systemInfoButton");
    m_systemInfoButton->setToolTip("ｼｽﾃﾑ情報(&S)...");
    // Passing this as context disconnects the lambda when the dialog is destroyed.
    connect(m_systemInfoButton, &QPushButton::clicked, this, [this] { showSystemInfo(); });

    // The picture spans rows 0–2 of column 0. The labels fill column 1, the disclaimer spans row 3
    // under both, and the buttons fill column 2 over all four rows.
    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(m_productNameLabel, 0, 1);
    layout->addWidget(m_versionLabel, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->addWidget(disclaimer, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(m_systemInfoButton);
    // The stretch keeps both buttons at the top of their column.
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 4, 1);
    setMinimumWidth(480);
}

void AboutBox::showSystemInfo() {
    // Returns silently only when a starter exists and reports success.
    if (m_startSystemInfo && m_startSystemInfo()) {
        return;
    }
    // The message uses the dialog's own title as its caption.
    m_messages.show(MessageRequest{kSystemInfoUnavailable, MessageIcon::None, MessageButtons::Ok,
                                   windowTitle().toStdString()});
}

bool startInstalledSystemInfo() {
    // The tools are tried in this order, and only the first one found is started. If starting it
    // fails, the rest are not tried.
    for (const char* tool : {"hardinfo2", "hardinfo", "kinfocenter"}) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (!path.isEmpty()) {
            // A detached process outlives the application.
            return QProcess::startDetached(path, {});
        }
    }
    return false;
}

} // namespace velsora
