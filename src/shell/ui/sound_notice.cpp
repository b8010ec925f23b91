#include "sound_notice.h"

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include "core/ui/message_presenter.h"
#include "shell/version_text.h"

namespace velsora {

void showSilentPlaybackNotice(QMainWindow& frame, const std::string& warning) {
    auto* notice = new QLabel(QString::fromUtf8(kSilentPlaybackNotice));
    notice->setObjectName("silentPlaybackNotice");
    frame.statusBar()->addWidget(notice);

    if (warning.empty()) {
        return;
    }
    // A machine without sound must still start unattended (a kiosk, a remote session, the
    // screenshot run), so the warning never waits for an answer.
    auto* box =
        new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kApplicationTitle),
                        QString::fromStdString(displayLineEnds(warning)), QMessageBox::Ok, &frame);
    box->setObjectName("silentPlaybackWarning");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // The score keeps the keyboard; the box waits beside it until the user closes it.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
}

} // namespace velsora
