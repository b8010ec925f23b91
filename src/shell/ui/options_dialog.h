#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "core/preferences.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;

namespace velsora {

// What the options change. The dialog only reads its controls and hands the choice over.
class OptionsTarget {
public:
    virtual ~OptionsTarget() = default;
    virtual void applyKeyNameStyle(int style) = 0;
    virtual void applyPreferences(const Preferences& preferences) = 0;
};

// What the dialog shows when it opens.
struct OptionsStart {
    int keyNameStyle = 0;
    Preferences preferences;
    // The explanation of the language page (messages 113 and 114).
    std::string languageExplanation;
    // The sequencer ports to choose from.
    std::vector<std::string> midiPorts;
};

// The options dialog: the language of the key names, and beyond it the score zoom, the sound
// output and the instrument and volume of playback. OK applies and closes, Cancel closes, Apply
// (更新) applies and stays; Ctrl+Tab steps through the pages and wraps round.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr const char* kLanguageTab = "言語";
    static constexpr const char* kLanguageTabKey = "Language";
    static constexpr const char* kLanguageTip = "調性に表示される言語の選択";

    OptionsDialog(QWidget* owner, const OptionsStart& start, OptionsTarget& target);

    void apply();

    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* languageList() const { return m_language; }
    QLabel* languageExplanation() const { return m_explanation; }
    QComboBox* zoomList() const { return m_zoom; }
    QButtonGroup* outputChoice() const { return m_output; }
    QComboBox* portList() const { return m_port; }
    QLineEdit* wavPath() const { return m_wavPath; }
    QComboBox* instrumentList() const { return m_instrument; }
    QSlider* volume() const { return m_volume; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* languagePage(const OptionsStart& start);
    QWidget* displayPage(const Preferences& preferences);
    QWidget* outputPage(const OptionsStart& start);
    QWidget* voicePage(const Preferences& preferences);
    void chooseWavFile();
    Preferences chosenPreferences() const;

    OptionsTarget& m_target;
    Preferences m_start;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_language = nullptr;
    QLabel* m_explanation = nullptr;
    QComboBox* m_zoom = nullptr;
    QButtonGroup* m_output = nullptr;
    QComboBox* m_port = nullptr;
    QLineEdit* m_wavPath = nullptr;
    QComboBox* m_instrument = nullptr;
    QSlider* m_volume = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;
};

} // namespace velsora
