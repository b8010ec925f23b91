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
    setObjectName("frmAbout");
    setWindowTitle(kCaption);

    auto* picture = new ProductPicture(this);
    picture->setFixedSize(120, 120);

    // The first text field of the settings record, kept empty by every version.
    m_lblProductName = new QLabel(QString::fromStdString(settings.reserved1), this);
    m_lblProductName->setObjectName("lblProductName");
    m_lblVersion = new QLabel(QString::fromStdString(versionText(programVersion())), this);
    m_lblVersion->setObjectName("lblVersion");
    auto* description = new QLabel(
        "Velsora — 四声体和声の課題を解き、添削を受けるための学習ソフトウェアです。", this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    auto* disclaimer =
        new QLabel("本ソフトウェアは現状のまま提供されます。添削結果は学習の手引きであり、"
                   "あらゆる和声の規則を網羅するものではありません。",
                   this);
    disclaimer->setObjectName("lblDisclaimer");
    disclaimer->setWordWrap(true);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cmdSysInfo = new QPushButton("System(&S)...", this);
    m_cmdSysInfo->setObjectName("cmdSysInfo");
    m_cmdSysInfo->setToolTip("ｼｽﾃﾑ情報(&S)...");
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [this] { startSysInfo(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(m_lblProductName, 0, 1);
    layout->addWidget(m_lblVersion, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->addWidget(disclaimer, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(m_cmdSysInfo);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 4, 1);
    setMinimumWidth(480);
}

void AboutBox::startSysInfo() {
    if (m_startSystemInfo && m_startSystemInfo()) {
        return;
    }
    m_messages.show(MessageRequest{kSystemInfoUnavailable, MessageIcon::None, MessageButtons::Ok,
                                   windowTitle().toStdString()});
}

bool startInstalledSystemInfo() {
    for (const char* tool : {"hardinfo2", "hardinfo", "kinfocenter"}) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (!path.isEmpty()) {
            return QProcess::startDetached(path, {});
        }
    }
    return false;
}

} // namespace velsora
