#pragma once

#include <functional>
#include <optional>

#include <QFrame>
#include <QPointer>
#include <QString>

#include "core/catalogue_reader.h"
#include "core/chord_catalogue.h"
#include "correction/correct_command.h"

class QLabel;
class QListWidget;
class QToolButton;

namespace velsora {

class CongratulationDriver;
class MessagePresenter;
class MidiPort;
class ScoreModel;
class SlidePanels;

// What the correction window asks of the score window.
struct CorrectionHooks {
    // The model changed (red marks, the selection cleared): repaint the score.
    std::function<void()> refresh;
    // The keyboard focus goes back to score surface 0.
    std::function<void()> focusScore;
    // The main window's Edit command, run when correcting in Piano mode.
    std::function<void()> selectEditMode;
};

// The correction window: a slide-in panel beside the score window that shows the
// verdict of a correction (headline, details and the list of voice-leading faults) and hosts
// the generator panel. Its tag steers what an activation does: "Correct" runs the correction and
// the report, "None" slides the window out, "Congratulation" only ends the congratulation.
class CorrectionWindow : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidthPixels = 280;
    // 100 twips between the parts of the report, 3255 twips of height for the generator.
    static constexpr int kGapPixels = 7;
    static constexpr int kGeneratorHeightPixels = 217;
    static constexpr const char* kTagCorrect = "Correct";
    static constexpr const char* kTagNone = "None";
    static constexpr const char* kTagCongratulation = "Congratulation";

    CorrectionWindow(QWidget* area, ScoreModel& model, const TextCatalogue& messages,
                     const ChordCatalogue& chords, const MidiPort& midi,
                     MessagePresenter& presenter, SlidePanels& panels,
                     CongratulationDriver* congratulation, CorrectionHooks hooks);
    ~CorrectionWindow() override;

    // The correct command of the score window (F9, the tool bar's
    // "Check", the File menu).
    void correctCommand();
    // Does what the tag asks for when the window is activated.
    void activate();
    // The close button, and an activation with the tag "None": the window slides out.
    void closePane();
    // The generator command: the window with its generator panel instead of the report.
    void openGenerator();
    // The generator panel, built by the generator's window code.
    void setGeneratorPanel(QWidget* panel);

    QString tag() const { return m_tag; }
    // Loaded and enabled: the window is on screen.
    bool isLoaded() const { return m_loaded; }
    // The last correction run's faults and report; empty before the first.
    const std::optional<CorrectionRun>& lastRun() const { return m_lastRun; }

    QFrame* reportArea() const { return m_reportArea; }
    QLabel* headline() const { return m_headline; }
    QLabel* details() const { return m_details; }
    QListWidget* faultList() const { return m_faultList; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The report showed the clean verdict.
    void answeredCleanly();

private:
    void setTag(const QString& tag);
    void load();
    void unload();
    void runAndReport();
    void showReport(const CorrectionReport& report);
    void layoutReport();
    void congratulationEnded();
    // A line of the fault list was clicked: its fault's notes stand out on the score.
    void showFaultOfLine(int line);

    ScoreModel& m_model;
    const TextCatalogue& m_messages;
    const ChordCatalogue& m_chords;
    const MidiPort& m_midi;
    MessagePresenter& m_presenter;
    SlidePanels& m_panels;
    QPointer<CongratulationDriver> m_congratulation;
    CorrectionHooks m_hooks;

    QString m_tag;
    bool m_loaded = false;
    std::optional<ChordTable> m_prepared;
    std::optional<CorrectionRun> m_lastRun;

    QFrame* m_reportArea = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_details = nullptr;
    QListWidget* m_faultList = nullptr;
    QToolButton* m_closeButton = nullptr;
    QWidget* m_generatorPanel = nullptr;
};

} // namespace velsora
