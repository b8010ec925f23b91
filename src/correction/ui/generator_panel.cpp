/*
 * Runs the two generator jobs on a GeneratorWorker, while a timer polls it from the user-interface
 * thread. runJob disables the run buttons, stores the continuation and starts the job. poll
 * mirrors the worker's progress in the bars; once the job is finished, it resets the panel,
 * reports a failure or the worker's messages, and then runs the continuation. The chord run counts
 * an AnswerSpace and continues into saveChordFile, which starts a second job to write the
 * chord-sequence file. The voicing run opens such a file, plans the search and continues into
 * writeAnswerFiles, which asks its question and starts the search. m_running, m_space, m_plan and
 * m_failure carry results from the jobs to their continuations.
 */
#include "generator_panel.h"

#include <cstdio>
#include <filesystem>

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "core/ui/message_presenter.h"
#include "correction/answer_export.h"
#include "correction/answer_space.h"
#include "correction/chord_sequence_file.h"
#include "document/ui/file_chooser.h"

namespace velsora {
namespace {

constexpr const char* kChordFileFilter = "和音データ (*.asc)|*.asc";

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Answers the question about the remaining sequences as the user did before the run.
class AnsweringObserver : public ForwardingObserver {
public:
    // Forwards every other report to the outer observer. The remaining-sequences question gets the
    // reply chosen in writeAnswerFiles before the job started, so that reply holds for the whole
    // run.
    AnsweringObserver(GeneratorObserver& outer, bool continuing)
        : ForwardingObserver(outer), m_continuing(continuing) {}
    bool continueWithRemaining(std::int64_t, std::string_view) override { return m_continuing; }

private:
    bool m_continuing;
};

} // namespace

// Divides by 1000 until the value is below 1000 or the last unit is reached. For example,
// 12,345,678 bytes becomes 12.345678 after two steps and prints with one decimal in MB, while 999
// stays in bytes and prints with no decimals.
std::string approximateSizeText(double bytes) {
    const char* units[] = {"バイト", "KB", "MB", "GB", "TB", "PB", "EB"};
    int unit = 0;
    // unit < 6 keeps the index inside the seven units, so larger sizes print as a big count of the
    // last unit.
    while (bytes >= 1000 && unit < 6) {
        bytes /= 1000;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, unit == 0 ? "約 %.0f %s" : "約 %.1f %s", bytes, units[unit]);
    return text;
}

std::string answerFilesQuestion(const VoicingRunPlan& plan) {
    // The first sequence is named on its own in the question, so the rest are sequences - 1: 5
    // sequences leave 4.
    const BigCount remaining = plan.sequences - 1;
    return "和音データ " + plan.sequences.toString() + " 件、解答 " + plan.answers.toString() +
           " 件、ファイルは合わせて " + approximateSizeText(plan.bytes.toDouble()) +
           "（最初の和音データの分は " + approximateSizeText(plan.firstSequenceBytes.toDouble()) +
           "）です。\n和音データがあと " + remaining.toString() + " 件あります。続行しますか？";
}

GeneratorPanel::GeneratorPanel(std::function<Result<GeneratorExercise>()> exercise,
                               FileChooser& files, MessagePresenter& presenter, QWidget* parent)
    : QFrame(parent), m_exercise(std::move(exercise)), m_files(files), m_presenter(presenter) {
    auto* layout = new QGridLayout(this);
    m_chordRunButton = new QPushButton(QStringLiteral("和音進行の作成"), this);
    m_chordRunButton->setObjectName(QStringLiteral("chordRunButton"));
    m_voicingRunButton = new QPushButton(QStringLiteral("連結の作成"), this);
    m_voicingRunButton->setObjectName(QStringLiteral("voicingRunButton"));
    m_cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_phaseLabel = new QLabel(this);
    m_percentLabel = new QLabel(this);
    m_percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_phaseBar = new QProgressBar(this);
    m_stepBar = new QProgressBar(this);
    m_sequenceBar = new QProgressBar(this);
    for (QProgressBar* bar : {m_phaseBar, m_stepBar, m_sequenceBar}) {
        // A range of 0 to 1000, fed with percents times 10, shows tenths of a percent: 12.34
        // becomes 123.
        bar->setRange(0, 1000);
        bar->setTextVisible(false);
    }
    layout->addWidget(m_chordRunButton, 0, 0);
    layout->addWidget(m_voicingRunButton, 0, 1);
    layout->addWidget(m_cancelButton, 0, 2);
    layout->addWidget(m_phaseLabel, 1, 0, 1, 3);
    layout->addWidget(m_phaseBar, 2, 0, 1, 3);
    layout->addWidget(m_stepBar, 3, 0, 1, 2);
    layout->addWidget(m_percentLabel, 3, 2);
    layout->addWidget(m_sequenceBar, 4, 0, 1, 3);
    layout->setRowStretch(5, 1);

    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &GeneratorPanel::poll);
    connect(m_chordRunButton, &QPushButton::clicked, this, &GeneratorPanel::chordRun);
    connect(m_voicingRunButton, &QPushButton::clicked, this, &GeneratorPanel::voicingRun);
    connect(m_cancelButton, &QPushButton::clicked, this, &GeneratorPanel::cancel);
    // The panel starts idle, with the progress widgets hidden, Cancel disabled and both run
    // buttons enabled.
    reset();
}

GeneratorPanel::~GeneratorPanel() = default;

bool GeneratorPanel::running() const {
    // The timer runs from runJob until poll sees the job finish and reset stops it.
    return m_timer->isActive();
}

void GeneratorPanel::reset() {
    m_timer->stop();
    // Dropping the continuation here is why poll takes it before calling reset.
    m_then = nullptr;
    for (QWidget* shown :
         std::initializer_list<QWidget*>{m_phaseLabel, m_phaseBar, m_stepBar, m_sequenceBar}) {
        shown->hide();
    }
    m_percentLabel->clear();
    m_cancelButton->setEnabled(false);
    m_chordRunButton->setEnabled(true);
    m_voicingRunButton->setEnabled(true);
    unsetCursor();
}

void GeneratorPanel::runJob(std::function<void(GeneratorObserver&)> job,
                            std::function<void()> then) {
    // The failure text is cleared for each job; the job writes it off the user-interface thread,
    // and poll reads it only after collectFinished.
    m_failure.clear();
    m_then = std::move(then);
    m_chordRunButton->setEnabled(false);
    m_voicingRunButton->setEnabled(false);
    m_cancelButton->setEnabled(true);
    m_phaseLabel->clear();
    m_phaseLabel->show();
    m_phaseBar->setValue(0);
    m_phaseBar->show();
    setCursor(Qt::BusyCursor);
    m_worker.start(std::move(job));
    m_timer->start();
}

void GeneratorPanel::cancel() {
    // This only asks the worker to stop. poll still waits for the job to finish, then skips the
    // messages and the continuation.
    m_worker.cancel();
}

void GeneratorPanel::showProgress(const GeneratorProgress& progress) {
    m_phaseLabel->setText(qt(progress.phase));
    // A negative value means the worker reports none: the phase bar keeps its last value, while
    // the step and sequence bars are hidden.
    if (progress.phasePercent >= 0) {
        m_phaseBar->setValue(static_cast<int>(progress.phasePercent * 10));
    }
    m_stepBar->setVisible(progress.stepPercent >= 0);
    if (progress.stepPercent >= 0) {
        m_stepBar->setValue(static_cast<int>(progress.stepPercent * 10));
    }
    m_percentLabel->setText(progress.indicator >= 0 ? QString::number(progress.indicator) + "%"
                                                    : QString());
    m_sequenceBar->setVisible(progress.sequencePercent >= 0);
    if (progress.sequencePercent >= 0) {
        m_sequenceBar->setValue(static_cast<int>(progress.sequencePercent * 10));
    }
}

void GeneratorPanel::poll() {
    showProgress(m_worker.progress());
    // Until the job has finished, each tick only refreshes the progress.
    if (!m_worker.collectFinished()) {
        return;
    }
    const std::vector<std::string> messages = m_worker.takeMessages();
    // Messages, continuation and the cancel flag are taken before reset, which drops m_then and
    // stops the timer, so the continuation can start the next job.
    std::function<void()> then = std::move(m_then);
    const bool cancelled = m_worker.cancelled();
    reset();
    // A failure is shown first and stops the chain, whether or not the run was also cancelled.
    if (!m_failure.empty()) {
        m_presenter.inform(m_failure, MessageIcon::Exclamation);
        return;
    }
    if (cancelled) {
        return;
    }
    for (const std::string& text : messages) {
        m_presenter.inform(text);
    }
    if (then) {
        then();
    }
}

bool GeneratorPanel::takeExercise() {
    // A new run is refused while one is going, so m_running is not replaced under a working job.
    if (running()) {
        return false;
    }
    Result<GeneratorExercise> exercise = m_exercise();
    if (!exercise) {
        m_presenter.inform(exercise.error().message, MessageIcon::Exclamation);
        return false;
    }
    m_running = std::move(*exercise);
    return true;
}

void GeneratorPanel::chordRun() {
    if (!takeExercise()) {
        return;
    }
    // The previous count is dropped before the new one starts.
    m_space.reset();
    runJob(
        [this](GeneratorObserver& observer) {
            Result<std::unique_ptr<AnswerSpace>> space = AnswerSpace::count(m_running, observer);
            if (space) {
                m_space = std::move(*space);
            } else if (space.error().code != AnswerSpace::kCountCancelled) {
                m_failure = space.error().message;
            }
        },
        [this] { saveChordFile(); });
}

void GeneratorPanel::saveChordFile() {
    AnswerSpace& space = *m_space;
    m_presenter.inform("和音データ " + space.sequenceCount().toString() +
                       " 件の候補がありました（解答は全部で " + space.answerCount().toString() +
                       " 件）。データを保存します。");
    FileDialogRequest request;
    request.proposedName = chordSequenceFileName(m_running.exerciseId);
    request.filter = kChordFileFilter;
    const std::optional<std::string> path = m_files.chooseSavePath(request);
    // A cancelled dialog, or an empty path, writes nothing.
    if (!path || path->empty()) {
        return;
    }
    // The size is the digits of the sequence count plus 4, plus the bytes of all sequence lines;
    // for 1234 sequences, that is 8 bytes before the lines. Above kLargestChordFile (2^30 bytes),
    // nothing is written.
    const BigCount bytes =
        BigCount(space.sequenceCount().toString().size() + 4) + space.sequenceLineBytes();
    if (bytes > BigCount(kLargestChordFile)) {
        m_presenter.inform("和音データのファイルは " + approximateSizeText(bytes.toDouble()) +
                               "になるため、保存しません。",
                           MessageIcon::Exclamation);
        return;
    }
    // The path is copied into the job's capture, since the job runs after this call returns.
    const std::string target = *path;
    runJob(
        [this, target](GeneratorObserver& observer) {
            // Writes sequences 1 through the counted number. This job has no continuation; its
            // errors reach the user only through m_failure.
            SequenceRange all(m_space->chords(), BigCount(1), m_space->sequenceCount());
            observer.phaseProgress(kSavingFileText, 0);
            if (Status saved = writeChordSequenceFile(target, all, *m_running.context.catalogue);
                !saved) {
                m_failure = saved.error().message;
            }
        },
        {});
}

void GeneratorPanel::voicingRun() {
    if (!takeExercise()) {
        return;
    }
    FileDialogRequest request;
    request.proposedName = chordSequenceFileName(m_running.exerciseId);
    request.filter = kChordFileFilter;
    const std::optional<std::string> path = m_files.chooseOpenPath(request);
    if (!path || path->empty()) {
        return;
    }
    const std::string chordFile = *path;
    m_plan.reset();
    runJob(
        [this, chordFile](GeneratorObserver& observer) {
            Result<ChordSequenceFile> file =
                ChordSequenceFile::open(chordFile, m_running.chordCount());
            if (!file) {
                m_failure = file.error().message;
                return;
            }
            observer.phaseProgress(kCheckingDataText, 0);
            // A plan is kept only when one is returned; an error goes to m_failure for poll to
            // show.
            Result<std::optional<VoicingRunPlan>> plan = planVoicingRun(m_running, *file, observer);
            if (!plan) {
                m_failure = plan.error().message;
            } else if (*plan) {
                m_plan = std::make_unique<VoicingRunPlan>(std::move(**plan));
            }
        },
        [this, chordFile] { writeAnswerFiles(chordFile, *m_plan); });
}

void GeneratorPanel::writeAnswerFiles(const std::string& chordFile, const VoicingRunPlan& plan) {
    bool continuing = true;
    // With one sequence there are no others to ask about, so continuing stays true.
    if (plan.sequences > 1) {
        const MessageAnswer answer = m_presenter.show(MessageRequest{
            answerFilesQuestion(plan), MessageIcon::Question, MessageButtons::YesNo, {}});
        continuing = answer == MessageAnswer::Yes;
    }
    runJob(
        [this, chordFile, continuing](GeneratorObserver& observer) {
            // The job's observer is wrapped so that the remaining-sequences question gets the
            // answer given above.
            AnsweringObserver answering(observer, continuing);
            Result<VoicingRunResult> run =
                runVoicingSearchOnFile(m_running, chordFile, {}, answering);
            if (!run) {
                m_failure = run.error().message;
            }
        },
        {});
}

} // namespace velsora
