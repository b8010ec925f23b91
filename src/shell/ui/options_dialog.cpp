/*
 * Builds the modal options dialog with four pages: key name language, score zoom, sound output,
 * and instrument and volume. Each page builder creates its controls from the start values and
 * keeps them in members; chosenPreferences later reads them back on top of a copy of the starting
 * preferences, so fields without a control keep their values. OK and the update button both call
 * apply, which hands the key name style and then the preferences to the OptionsTarget; OK then
 * closes the dialog, and Cancel closes it without applying anything more.
 */
#include "options_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velsora {

namespace {

// The zoom list's item for fitting the window, told apart from the steps by its data.
constexpr const char* kFitItem = "fit";

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The buttons of the output page, by the choice they stand for.
constexpr int outputId(MidiOutputChoice choice) {
    // The enum value is the button id, so checkedId converts straight back in chosenPreferences.
    return static_cast<int>(choice);
}

} // namespace

OptionsDialog::OptionsDialog(QWidget* owner, const OptionsStart& start, OptionsTarget& target)
    : QDialog(owner), m_target(target), m_start(start.preferences) {
    setObjectName("options");
    setWindowTitle(QString::fromUtf8(kCaption));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("optionPages");
    const int language = m_tabs->addTab(languagePage(start), QString::fromUtf8(kLanguageTab));
    m_tabs->setTabToolTip(language, QString::fromUtf8(kLanguageTip));
    // The tab data gives the language page a key that does not depend on its caption.
    m_tabs->tabBar()->setTabData(language, QString::fromUtf8(kLanguageTabKey));
    m_tabs->addTab(displayPage(start.preferences), "表示");
    m_tabs->addTab(outputPage(start), "音の出力");
    m_tabs->addTab(voicePage(start.preferences), "音色と音量");

    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("ok");
    m_ok->setDefault(true);
    m_cancel = new QPushButton("ｷｬﾝｾﾙ", this);
    m_cancel->setObjectName("cancel");
    m_apply = new QPushButton("更新", this);
    m_apply->setObjectName("apply");
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // OK applies before accepting, so the choice takes effect even when update was never
        // pressed.
        apply();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &OptionsDialog::apply);

    // Ctrl+Tab moves to the next page from any control, also from those that take Tab keys.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, this,
            [this] { m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

QWidget* OptionsDialog::languagePage(const OptionsStart& start) {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(page);
    m_explanation = new QLabel(text(start.languageExplanation), frame);
    m_explanation->setObjectName("languageExplanation");
    m_explanation->setWordWrap(true);
    m_language = new QComboBox(frame);
    m_language->setObjectName("language");
    // The list index is the key name style: 0 German, 1 English (key codes), 2 Japanese.
    m_language->addItems({"ドイツ語", "英語", "日本語"});
    // Out-of-range styles are clamped into the three entries, so the list always shows one.
    m_language->setCurrentIndex(std::clamp(start.keyNameStyle, 0, 2));
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(m_explanation);
    inner->addWidget(m_language);
    inner->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    return page;
}

QWidget* OptionsDialog::displayPage(const Preferences& preferences) {
    auto* page = new QWidget;
    m_zoom = new QComboBox(page);
    m_zoom->setObjectName("zoom");
    for (int step : kScoreZoomSteps) {
        m_zoom->addItem(QString("%1%").arg(step), step);
    }
    m_zoom->addItem("ウィンドウに合わせる", QString(kFitItem));
    // findData returns -1 for a saved percent that is not one of the steps, and max turns that
    // into the first item.
    m_zoom->setCurrentIndex(std::max(0, preferences.scoreZoomFit
                                            ? m_zoom->findData(QString(kFitItem))
                                            : m_zoom->findData(preferences.scoreZoomPercent)));
    auto* layout = new QFormLayout(page);
    layout->addRow("楽譜の表示倍率:", m_zoom);
    return page;
}

QWidget* OptionsDialog::outputPage(const OptionsStart& start) {
    auto* page = new QWidget;
    m_output = new QButtonGroup(page);
    auto* automatic = new QRadioButton("自動（MIDIポート、なければ内蔵シンセサイザー）", page);
    auto* synthesizer = new QRadioButton("内蔵シンセサイザー（既定の音声出力）", page);
    auto* port = new QRadioButton("ALSAのMIDIポート:", page);
    auto* wav = new QRadioButton("WAVファイルに録音:", page);
    m_output->addButton(automatic, outputId(MidiOutputChoice::Automatic));
    m_output->addButton(synthesizer, outputId(MidiOutputChoice::Synthesizer));
    m_output->addButton(port, outputId(MidiOutputChoice::AlsaPort));
    m_output->addButton(wav, outputId(MidiOutputChoice::WavFile));
    m_output->button(outputId(start.preferences.midiOutput))->setChecked(true);

    m_port = new QComboBox(page);
    m_port->setObjectName("port");
    for (const std::string& name : start.midiPorts) {
        m_port->addItem(text(name));
    }
    // A port chosen earlier stays selectable while its program is not running.
    if (!start.preferences.alsaPort.empty() &&
        m_port->findText(text(start.preferences.alsaPort)) < 0) {
        m_port->addItem(text(start.preferences.alsaPort));
    }
    // The saved port was added above if it was missing, so it is found; with no saved port the
    // first listed port is chosen.
    m_port->setCurrentIndex(std::max(0, m_port->findText(text(start.preferences.alsaPort))));
    m_wavPath = new QLineEdit(text(start.preferences.wavPath), page);
    m_wavPath->setObjectName("wavPath");
    auto* browse = new QPushButton("参照...", page);
    connect(browse, &QPushButton::clicked, this, &OptionsDialog::chooseWavFile);

    auto* wavRow = new QHBoxLayout;
    wavRow->addWidget(m_wavPath);
    wavRow->addWidget(browse);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(automatic);
    layout->addWidget(synthesizer);
    layout->addWidget(port);
    layout->addWidget(m_port);
    layout->addWidget(wav);
    layout->addLayout(wavRow);
    auto* note = new QLabel("出力先の変更は、次に起動したときから有効になります。", page);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

QWidget* OptionsDialog::voicePage(const Preferences& preferences) {
    auto* page = new QWidget;
    m_instrument = new QComboBox(page);
    m_instrument->setObjectName("instrument");
    for (const PlaybackInstrument& instrument : kPlaybackInstruments) {
        m_instrument->addItem(QString::fromUtf8(instrument.name), instrument.program);
    }
    if (m_instrument->findData(preferences.instrument) < 0) {
        // A saved program not in the list is added as "GM n", counting from 1; example: program 40
        // shows as "GM 41", and findData then finds it.
        m_instrument->addItem(QString("GM %1").arg(preferences.instrument + 1),
                              preferences.instrument);
    }
    m_instrument->setCurrentIndex(m_instrument->findData(preferences.instrument));
    m_volume = new QSlider(Qt::Horizontal, page);
    m_volume->setObjectName("volume");
    // 0 to 127 is the range of a MIDI data byte.
    m_volume->setRange(0, 127);
    m_volume->setValue(preferences.volume);
    auto* layout = new QFormLayout(page);
    layout->addRow("音色:", m_instrument);
    layout->addRow("音量:", m_volume);
    return page;
}

void OptionsDialog::chooseWavFile() {
    const QString path = QFileDialog::getSaveFileName(this, "録音するWAVファイル",
                                                      m_wavPath->text(), "WAVファイル (*.wav)");
    // Choosing a file also selects WAV output; a cancelled file dialog changes nothing.
    if (!path.isEmpty()) {
        m_wavPath->setText(path);
        m_output->button(outputId(MidiOutputChoice::WavFile))->setChecked(true);
    }
}

Preferences OptionsDialog::chosenPreferences() const {
    Preferences chosen = m_start;
    // The fit item is recognised by its string data; otherwise the data is a percent. With fit
    // chosen, scoreZoomPercent keeps its starting value.
    chosen.scoreZoomFit = m_zoom->currentData().toString() == kFitItem;
    if (!chosen.scoreZoomFit) {
        chosen.scoreZoomPercent = m_zoom->currentData().toInt();
    }
    chosen.midiOutput = static_cast<MidiOutputChoice>(m_output->checkedId());
    chosen.alsaPort = m_port->currentText().toStdString();
    // Trimmed so a path of blanks counts as empty.
    chosen.wavPath = m_wavPath->text().trimmed().toStdString();
    // Recording without a file name cannot work; the choice falls back to the automatic one.
    if (chosen.midiOutput == MidiOutputChoice::WavFile && chosen.wavPath.empty()) {
        chosen.midiOutput = MidiOutputChoice::Automatic;
    }
    // An empty port name likewise falls back to the automatic choice.
    if (chosen.midiOutput == MidiOutputChoice::AlsaPort && chosen.alsaPort.empty()) {
        chosen.midiOutput = MidiOutputChoice::Automatic;
    }
    chosen.instrument = m_instrument->currentData().toInt();
    chosen.volume = m_volume->value();
    return chosen;
}

void OptionsDialog::apply() {
    // The list index is the style number; each call takes effect at once, so update followed by OK
    // applies twice, and the second applyPreferences finds nothing changed.
    m_target.applyKeyNameStyle(m_language->currentIndex());
    m_target.applyPreferences(chosenPreferences());
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // Centres the dialog on its screen once it is shown at its final size. Example: a 1920 by
        // 1080 screen at 0,0 and a 600 by 400 dialog place it at 660,340.
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

} // namespace velsora
