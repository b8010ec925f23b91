#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QFrame>

#include "core/result.h"
#include "correction/generator_exercise.h"
#include "generator_worker.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velsora {

class AnswerSpace;
class FileChooser;
class MessagePresenter;
struct VoicingRunPlan;

// The generator panel of the correction window: the chord run counts every chord sequence and
// answer of the open exercise and saves the chord-sequence file; the voicing run reads such a
// file, counts its answers, asks about the sequences with their
// number, the number of answers and the size of the files before anything is written, and
// writes the answer files beside it. Both runs work off the user-interface thread; the panel
// shows their phase, the progress of the phase, of the step and over the sequences, and Cancel
// stops them at their next report, leaving no half-written file.
class GeneratorPanel : public QFrame {
    Q_OBJECT
public:
    // Files past this size are not written by the chord run.
    static constexpr std::uint64_t kLargestChordFile = std::uint64_t{1} << 30;
    // How often the panel shows the run's progress.
    static constexpr int kPollMilliseconds = 30;

    // exercise reads the open exercise's given voice at the start of a run.
    GeneratorPanel(std::function<Result<GeneratorExercise>()> exercise, FileChooser& files,
                   MessagePresenter& presenter, QWidget* parent = nullptr);
    ~GeneratorPanel() override;

    // The panel's three buttons.
    void chordRun();
    void voicingRun();
    void cancel();
    // From the start of a run until its end has been shown.
    bool running() const;

    QPushButton* chordRunButton() const { return m_chordRunButton; }
    QPushButton* voicingRunButton() const { return m_voicingRunButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* phaseLabel() const { return m_phaseLabel; }
    QLabel* percentLabel() const { return m_percentLabel; }
    QProgressBar* phaseBar() const { return m_phaseBar; }
    QProgressBar* stepBar() const { return m_stepBar; }
    QProgressBar* sequenceBar() const { return m_sequenceBar; }

private:
    // Starts a job on the worker and what follows on this thread when it ends uncancelled.
    void runJob(std::function<void(GeneratorObserver&)> job, std::function<void()> then);
    void poll();
    void showProgress(const GeneratorProgress& progress);
    void reset();
    // Reads the open exercise into m_running unless a run is going; says why when it cannot.
    bool takeExercise();
    void saveChordFile();
    void writeAnswerFiles(const std::string& chordFile, const VoicingRunPlan& plan);

    std::function<Result<GeneratorExercise>()> m_exercise;
    FileChooser& m_files;
    MessagePresenter& m_presenter;
    GeneratorWorker m_worker;
    std::function<void()> m_then;
    QTimer* m_timer = nullptr;

    // Results handed from the worker's jobs to what follows them.
    GeneratorExercise m_running;
    std::unique_ptr<AnswerSpace> m_space;
    std::unique_ptr<VoicingRunPlan> m_plan;
    std::string m_failure;

    QPushButton* m_chordRunButton = nullptr;
    QPushButton* m_voicingRunButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_phaseLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QProgressBar* m_phaseBar = nullptr;
    QProgressBar* m_stepBar = nullptr;
    QProgressBar* m_sequenceBar = nullptr;
};

// "約 12.3 MB" and the like: a size for the question before writing.
std::string approximateSizeText(double bytes);
// The question before the answer files are written: the sequences, the answers, the size of
// all files and of the first sequence's alone, then the question about the remaining sequences.
std::string answerFilesQuestion(const VoicingRunPlan& plan);

} // namespace velsora
