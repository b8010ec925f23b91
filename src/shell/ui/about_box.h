#pragma once

#include <functional>

#include <QDialog>

class QLabel;
class QPushButton;

namespace velsora {

class MessagePresenter;
struct Settings;

// The about box: product, version, description and disclaimer, with OK and a button
// that starts the system information tool.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "ﾊﾞｰｼﾞｮﾝ情報 ";
    static constexpr const char* kSystemInfoUnavailable = "現時点ではｼｽﾃﾑ情報を使用できません";

    // startSystemInfo starts the tool and tells whether it did; null means there is none.
    AboutBox(QWidget* owner, const Settings& settings, MessagePresenter& messages,
             std::function<bool()> startSystemInfo);

    // Starts the system information tool, or says that it cannot be started.
    void showSystemInfo();

    QLabel* versionLabel() const { return m_versionLabel; }
    QLabel* productNameLabel() const { return m_productNameLabel; }
    QPushButton* systemInfoButton() const { return m_systemInfoButton; }

private:
    MessagePresenter& m_messages;
    std::function<bool()> m_startSystemInfo;
    QLabel* m_productNameLabel;
    QLabel* m_versionLabel;
    QPushButton* m_systemInfoButton;
};

// Starts the first system information tool installed; false when there is none or it failed.
bool startInstalledSystemInfo();

} // namespace velsora
