/*
 * Builds the panel that pages through answers shown on surface 1 in one of two modes: an answer
 * file's answers, chosen with one number box over the file's total, or every answer of the open
 * exercise counted by AnswerSpace, chosen by sequence or by overall number. CountBox keeps a value
 * from 1 to a maximum of any size and emits valueChosen when the user types or steps; setValue
 * only displays, so the panel can sync boxes without loops. Every accepted change goes to the
 * AnswerBrowser, then to the hooks that show surface 1 and ready the answer for playback.
 */
#include "answer_browser_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/catalogue_reader.h"
#include "core/ui/message_presenter.h"
#include "correction/answer_space.h"
#include "correction/generator_input.h"
#include "document/ui/file_chooser.h"
#include "editor/score_model.h"

namespace velsora {
namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Formats a total as "/ 12", to follow a shown number.
QString of(const BigCount& count) {
    return QStringLiteral("/ ") + qt(count.toString());
}

} // namespace

CountBox::CountBox(QWidget* parent) : QFrame(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setMinimumWidth(110);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // Leaves room for the edit plus both arrows so the box never shrinks below the text width.
    setMinimumWidth(m_edit->minimumWidth() + 2 * m_up->sizeHint().width());
    connect(m_edit, &QLineEdit::textEdited, this, &CountBox::textEdited);
    connect(m_up, &QToolButton::clicked, this, [this] { step(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(false); });
}

void CountBox::setMaximum(const BigCount& maximum) {
    m_maximum = maximum;
}

void CountBox::setValue(const BigCount& value) {
    m_value = value;
    m_edit->setText(qt(value.toString()));
}

void CountBox::textEdited(const QString& text) {
    const std::optional<BigCount> value = BigCount::parse(text.trimmed().toStdString());
    // Text that is not a number, is zero or exceeds the maximum is ignored without resetting the
    // edit, so partial input stays while typing.
    if (!value || value->isZero() || *value > m_maximum) {
        return;
    }
    m_value = *value;
    emit valueChosen(m_value);
}

void CountBox::step(bool up) {
    // With no maximum set the arrows do nothing.
    if (m_maximum.isZero()) {
        return;
    }
    // The value stays within 1..maximum; at either end it is unchanged but still emitted, so at 5
    // of 5 the up arrow shows answer 5 again.
    BigCount next = m_value;
    if (up && next < m_maximum) {
        next += 1;
    } else if (!up && next > 1) {
        next -= 1;
    }
    setValue(next);
    emit valueChosen(m_value);
}

AnswerBrowserPanel::AnswerBrowserPanel(ScoreModel& model, const ChordCatalogue& chords,
                                       const TextCatalogue& messages, FileChooser& files,
                                       MessagePresenter& presenter, AnswerBrowserHooks hooks,
                                       QWidget* parent)
    : QFrame(parent), m_model(model), m_chords(chords), m_messages(messages), m_files(files),
      m_presenter(presenter), m_hooks(std::move(hooks)), m_browser(model) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* layout = new QHBoxLayout;
    auto* countRow = new QHBoxLayout;
    rows->addLayout(layout);
    rows->addLayout(countRow);
    // The top row holds the file-mode parts and the close button; the second row holds the
    // count-mode parts that setCountMode shows or hides.
    m_open = new QPushButton(QStringLiteral("開く..."), this);
    m_open->setObjectName(QStringLiteral("openAnswerFileButton"));
    m_fileAnswer = new CountBox(this);
    m_fileAnswer->setObjectName(QStringLiteral("answerNumberBox"));
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("answerTotalLabel"));
    m_all = new QPushButton(QStringLiteral("課題の全解答"), this);
    m_all->setObjectName(QStringLiteral("allAnswersButton"));
    m_sequenceCaption = new QLabel(QStringLiteral("和音進行"), this);
    m_sequence = new CountBox(this);
    m_sequence->setObjectName(QStringLiteral("sequenceBox"));
    m_answerCaption = new QLabel(QStringLiteral("解答"), this);
    m_answer = new CountBox(this);
    m_answer->setObjectName(QStringLiteral("allAnswerBox"));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("answerPositionLabel"));
    m_close = new QPushButton(QStringLiteral("閉じる"), this);
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_open, m_fileAnswer, m_total, m_all, m_close}) {
        layout->addWidget(part);
    }
    layout->addStretch(1);
    for (QWidget* part : std::initializer_list<QWidget*>{m_sequenceCaption, m_sequence,
                                                         m_answerCaption, m_answer, m_position}) {
        countRow->addWidget(part);
    }
    countRow->addStretch(1);

    connect(m_open, &QPushButton::clicked, this, &AnswerBrowserPanel::openCommand);
    connect(m_all, &QPushButton::clicked, this, &AnswerBrowserPanel::browseAllAnswers);
    connect(m_close, &QPushButton::clicked, this, &AnswerBrowserPanel::close);
    connect(m_fileAnswer, &CountBox::valueChosen, this, &AnswerBrowserPanel::showFileAnswer);
    connect(m_sequence, &CountBox::valueChosen, this, &AnswerBrowserPanel::showSequence);
    connect(m_answer, &CountBox::valueChosen, this, &AnswerBrowserPanel::showAnswer);
    // Starts in file mode and hidden; openFile or browseAllAnswers shows it.
    setCountMode(false);
    hide();
}

AnswerBrowserPanel::~AnswerBrowserPanel() = default;

void AnswerBrowserPanel::fitToContents() {
    // Parts were shown or hidden and texts changed: the layout is worked out again at once.
    layout()->invalidate();
    layout()->activate();
    resize(layout()->totalSizeHint());
}

void AnswerBrowserPanel::setCountMode(bool count) {
    m_fileAnswer->setVisible(!count);
    m_total->setVisible(!count);
    for (QWidget* part : std::initializer_list<QWidget*>{m_sequenceCaption, m_sequence,
                                                         m_answerCaption, m_answer, m_position}) {
        part->setVisible(count);
    }
    fitToContents();
}

void AnswerBrowserPanel::openCommand() {
    // Checked before the dialog, so no file is asked for without an open exercise.
    if (m_model.score().header().exerciseId.empty()) {
        m_presenter.inform(m_messages.text(kNoExerciseMessage));
        return;
    }
    FileDialogRequest request;
    request.caption = std::string(kAnswerOpenDialogTitle);
    request.filter = std::string(kAnswerFileFilter);
    const std::optional<std::string> path = m_files.chooseOpenPath(request);
    if (!path) {
        return;
    }
    openFile(*path);
}

void AnswerBrowserPanel::openFile(const std::string& path) {
    // Only Shown goes on; a missing name or an unreadable file returns without a message and
    // leaves the panel as it was.
    switch (m_browser.open(path)) {
    case AnswerOpenOutcome::NoExercise:
        m_presenter.inform(m_messages.text(kNoExerciseMessage));
        return;
    case AnswerOpenOutcome::MissingFile:
        m_presenter.inform(path + m_messages.text(kMissingFileMessage), MessageIcon::Exclamation);
        return;
    case AnswerOpenOutcome::NoFileName:
    case AnswerOpenOutcome::Unreadable:
        return;
    case AnswerOpenOutcome::Shown:
        break;
    }
    setCountMode(false);
    // The file box runs from 1 to the browser's total and starts at 1 without emitting, since
    // Shown means the browser already shows an answer.
    m_fileAnswer->setMaximum(BigCount(static_cast<std::uint64_t>(m_browser.total())));
    m_fileAnswer->setValue(1);
    m_total->setText(of(static_cast<std::uint64_t>(m_browser.total())));
    show();
    raise();
    fitToContents();
    m_hooks.showAnswerSurface(true);
    m_hooks.answerChanged();
}

void AnswerBrowserPanel::showFileAnswer(const BigCount& k) {
    // The number reaches the browser as decimal text; the hooks run only when the browser reports
    // that the shown answer changed.
    if (m_browser.numberChanged(k.toString())) {
        m_hooks.showAnswerSurface(true);
        m_hooks.answerChanged();
    }
}

void AnswerBrowserPanel::browseAllAnswers() {
    // The exercise is built first, but a missing exercise id and a failed build give the same
    // message.
    Result<GeneratorExercise> exercise = generatorExerciseFromScore(m_model, m_chords);
    if (m_model.score().header().exerciseId.empty() || !exercise) {
        m_presenter.inform(m_messages.text(kNoExerciseMessage));
        return;
    }
    GeneratorObserver quiet;
    Result<std::unique_ptr<AnswerSpace>> space = AnswerSpace::count(*exercise, quiet);
    if (!space) {
        m_presenter.inform(space.error().message, MessageIcon::Exclamation);
        return;
    }
    m_space = std::move(*space);
    // With no answer at all the message gives the number of sequences, and the panel's mode and
    // boxes are left as they were.
    if (m_space->answerCount().isZero()) {
        m_presenter.inform("和音進行 " + m_space->sequenceCount().toString() +
                           " 件のどれにも解答がありません。");
        return;
    }
    setCountMode(true);
    m_sequence->setMaximum(m_space->sequenceCount());
    m_answer->setMaximum(m_space->answerCount());
    show();
    raise();
    fitToContents();
    // The maxima are set first, since showing answer 1 fills both boxes and the position label.
    showAnswer(1);
}

void AnswerBrowserPanel::showSequence(const BigCount& s) {
    // Reached only from the sequence box, which is shown only after browseAllAnswers has set
    // m_space.
    const BigCount answers = m_space->answersOfSequence(s);
    if (answers.isZero()) {
        m_position->setText(QStringLiteral("和音進行 %1 %2 には解答がありません")
                                .arg(qt(s.toString()), of(m_space->sequenceCount())));
        return;
    }
    // A sequence's first answer follows all answers of earlier sequences: if sequences 1 and 2
    // hold 3 and 0 answers, sequence 3 starts at K = 4.
    showAnswer(m_space->answersBefore(s) + 1);
}

void AnswerBrowserPanel::showAnswer(const BigCount& K) {
    Result<GeneratedAnswer> answer = m_space->answer(K);
    // If the answer cannot be generated or shown, the boxes and label keep their previous values.
    if (!answer || !m_browser.showGenerated(*answer)) {
        return;
    }
    // setValue does not emit, so syncing the boxes does not call back into showSequence or
    // showAnswer.
    m_sequence->setValue(answer->sequenceIndex);
    m_answer->setValue(K);
    const BigCount inSequence = m_space->answersOfSequence(answer->sequenceIndex);
    // Filled with the overall total, the sequence number and the sequence total, then the answer's
    // number within its sequence and that sequence's answer count.
    m_position->setText(QStringLiteral("%1　（和音進行 %2 %3 の解答 %4 %5）")
                            .arg(of(m_space->answerCount()), qt(answer->sequenceIndex.toString()),
                                 of(m_space->sequenceCount()), qt(answer->answerIndex.toString()),
                                 of(inSequence)));
    fitToContents();
    m_hooks.showAnswerSurface(true);
    m_hooks.answerChanged();
}

void AnswerBrowserPanel::close() {
    hide();
    // Surface 0 is made active again before the hooks repaint, so the exercise is what is shown
    // and played next.
    m_model.score().document().activeScore = 0;
    m_hooks.showAnswerSurface(false);
    m_hooks.answerChanged();
}

} // namespace velsora
