/*
 * Shows the verdict of a correction in a panel slid in through SlidePanels, and hosts the
 * generator panel in the same frame. The tag is the state everything shares. correctCommand
 * prepares a chord table, loads the window and picks the tag, and activate dispatches on it.
 * runAndReport runs the correction, and showReport fills the headline, details and fault list,
 * lays them out and slides the window in. A clean verdict sets the Congratulation tag and starts
 * the driver, whose end signals clear the details and the tag. Every slide-out ends in unload,
 * which clears the tag, hides and disables the window and drops the emphasis picked from the fault
 * list.
 */
#include "correction_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include "core/midi/midi_port.h"
#include "core/ui/message_presenter.h"
#include "core/ui/panel_close_button.h"
#include "core/ui/slide_panels.h"
#include "correction/fault_notes.h"
#include "editor/fault_marks.h"
#include "editor/keyboard_entry.h"
#include "editor/score_model.h"
#include "editor/ui/playback/congratulation_driver.h"

namespace velsora {

namespace {

constexpr int kMargin = 8;
constexpr int kHeadlineTop = 26;
constexpr int kCloseSize = 20;

QString qText(const std::string& text) {
    return QString::fromStdString(displayLineEnds(text));
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

CorrectionWindow::CorrectionWindow(QWidget* area, ScoreModel& model, const TextCatalogue& messages,
                                   const ChordCatalogue& chords, const MidiPort& midi,
                                   MessagePresenter& presenter, SlidePanels& panels,
                                   CongratulationDriver* congratulation, CorrectionHooks hooks)
    : QFrame(area), m_model(model), m_messages(messages), m_chords(chords), m_midi(midi),
      m_presenter(presenter), m_panels(panels), m_congratulation(congratulation),
      m_hooks(std::move(hooks)) {
    setObjectName("correctionWindow");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    resize(kWidthPixels, 200);

    // The white report area holds the close button, headline, details and fault list. activate
    // hides it in favour of the generator panel, and layoutReport sizes it to its content.
    m_reportArea = new QFrame(this);
    m_reportArea->setObjectName("reportArea");
    m_reportArea->setAutoFillBackground(true);
    QPalette ground = m_reportArea->palette();
    ground.setColor(QPalette::Window, Qt::white);
    m_reportArea->setPalette(ground);

    m_closeButton = makePanelCloseButton(m_reportArea);
    connect(m_closeButton, &QToolButton::clicked, this, [this] { closePane(); });

    m_headline = new QLabel(m_reportArea);
    m_headline->setObjectName("headline");
    m_headline->setWordWrap(true);
    m_headline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);

    m_details = new QLabel(m_reportArea);
    m_details->setObjectName("details");
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_faultList = new QListWidget(m_reportArea);
    m_faultList->setObjectName("faultList");
    // layoutReport gives the list the full height of all its rows, so it never needs scroll bars.
    m_faultList->setFocusPolicy(Qt::NoFocus);
    m_faultList->setWordWrap(true);
    m_faultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_faultList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_faultList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showFaultOfLine(m_faultList->row(item)); });

    if (m_congratulation) {
        // A click on the duckling can come after the window was closed by its button: a
        // closed window keeps no tag, or the next correct command would only close it again.
        connect(m_congratulation, &CongratulationDriver::endRequested, this, [this] {
            if (m_loaded) {
                setTag(kTagNone);
            }
        });
        connect(m_congratulation, &CongratulationDriver::ended, this,
                [this] { congratulationEnded(); });
        // Closing the window by another panel ends a running congratulation as well.
        m_panels.setCorrectionCloseHook([this] {
            if (m_congratulation) {
                m_congratulation->requestEnd();
            }
        });
    }
    // The window starts hidden, disabled, unloaded and with an empty tag, the same state every
    // slide-out returns it to.
    unload();
}

CorrectionWindow::~CorrectionWindow() {
    // The slide-in panels must not keep a window that is gone.
    if (m_loaded && m_panels.openPanel() == SlidePanels::Panel::Correction) {
        m_panels.closePanel();
    }
    if (m_congratulation) {
        // The hook captures this, so it is cleared before the window goes; it was only set when a
        // driver was given.
        m_panels.setCorrectionCloseHook({});
    }
}

void CorrectionWindow::setGeneratorPanel(QWidget* panel) {
    m_generatorPanel = panel;
    if (m_generatorPanel) {
        // Reparented so activate can place it at the top of this frame; it stays hidden until a
        // tag other than Correct, None or Congratulation is activated.
        m_generatorPanel->setParent(this);
        m_generatorPanel->setObjectName("generatorPanel");
        m_generatorPanel->hide();
    }
}

void CorrectionWindow::setTag(const QString& tag) {
    m_tag = tag;
    // Any other tag, including the empty one unload sets, asks a running congratulation to end, so
    // only the clean verdict in showReport keeps it going.
    if (m_congratulation && tag != kTagCongratulation) {
        m_congratulation->requestEnd();
    }
}

void CorrectionWindow::load() {
    // Clears the previous report and shows the report area; the window itself is shown later, by
    // showReport or by the slide-in in openGenerator.
    m_headline->clear();
    m_details->clear();
    m_details->hide();
    m_faultList->clear();
    m_faultList->hide();
    setTextColour(m_headline, Qt::black);
    m_reportArea->show();
    m_loaded = true;
    setEnabled(true);
}

void CorrectionWindow::unload() {
    // Clearing the tag also ends a running congratulation through setTag.
    setTag("");
    m_loaded = false;
    setEnabled(false);
    hide();
    // The emphasis belongs to the list it was picked from; the red marks stay.
    if (!m_model.view().faults.emphasised.empty()) {
        emphasiseFaultNotes(m_model, {});
        if (m_hooks.refresh) {
            m_hooks.refresh();
        }
    }
}

void CorrectionWindow::showFaultOfLine(int line) {
    // There is nothing to emphasise before the first run. A negative line is the -1 that
    // QListWidget::row gives for an item not in the list.
    if (!m_lastRun || line < 0) {
        return;
    }
    emphasiseFaultNotes(m_model, notesOfListLine(m_lastRun->report, m_lastRun->faults,
                                                 static_cast<std::size_t>(line)));
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
}

void CorrectionWindow::correctCommand() {
    // A note still being entered from the keyboard is confirmed first; if it cannot be, the beep
    // warns, but the correction still goes on.
    if (m_model.editing().keyboardNote > 0 && !confirmKeyboardNote(m_model)) {
        m_presenter.beep();
    }
    CorrectPreparation prepared = prepareCorrection(m_model, m_messages);
    if (prepared.stage == CorrectStage::NoMessageCatalogue) {
        m_presenter.inform(kNoMessageCatalogueWarning, MessageIcon::Exclamation);
        return;
    }
    // The score is repainted whichever way the preparation went; only a missing message catalogue
    // returns without a repaint.
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
    if (prepared.stage == CorrectStage::PreparationFailed) {
        m_presenter.inform(prepared.errorText, MessageIcon::Information);
        return;
    }
    // Correcting from Piano mode switches the main window to its Edit command first.
    if (m_model.editing().editMode == EditMode::Piano && m_hooks.selectEditMode) {
        m_hooks.selectEditMode();
    }
    m_prepared = std::move(prepared.table);

    if (!m_loaded) {
        load();
        // A freshly loaded window replaces any other slide-in panel that is open.
        if (m_panels.openPanel() != SlidePanels::Panel::None &&
            m_panels.openPanel() != SlidePanels::Panel::Correction) {
            m_panels.closePanel();
        }
    }
    // This makes the command a toggle. On a freshly loaded window the tag is empty, so it becomes
    // Correct; activate then runs the report and leaves None. A second command finds None, or
    // Congratulation, which setTag turns into an ended congratulation, and activate slides the
    // window out. While the generator shows, the tag is empty, so the command runs a correction.
    if (!m_tag.isEmpty()) {
        setTag(kTagNone);
    } else {
        setTag(kTagCorrect);
    }
    activate();
    if (m_hooks.focusScore) {
        m_hooks.focusScore();
    }
}

void CorrectionWindow::activate() {
    if (!m_loaded) {
        return;
    }
    // Correct is consumed at once, so a later activation finds None and closes the window instead
    // of correcting again.
    if (m_tag == kTagCorrect) {
        setTag(kTagNone);
        if (m_generatorPanel) {
            m_generatorPanel->hide();
        }
        m_reportArea->show();
        runAndReport();
    } else if (m_tag == kTagNone) {
        closePane();
    } else if (m_tag == kTagCongratulation) {
        setTag(kTagNone);
        if (m_hooks.focusScore) {
            m_hooks.focusScore();
        }
    } else {
        // Any other tag, the empty one openGenerator sets among them, swaps the report for the
        // generator panel at the top of the window.
        m_reportArea->hide();
        if (m_generatorPanel) {
            m_generatorPanel->setGeometry(0, 0, width(), kGeneratorHeightPixels);
            m_generatorPanel->show();
        }
    }
}

void CorrectionWindow::runAndReport() {
    // Without a prepared chord table there is nothing to correct, so the window slides out.
    if (!m_prepared) {
        closePane();
        return;
    }
    Result<CorrectionRun> run = correctPreparedAnswer(m_model, *m_prepared, m_chords, m_messages);
    if (!run) {
        m_presenter.inform(run.error().message);
        closePane();
        return;
    }
    // Kept so that clicks on the fault list can map their row to notes until the next run.
    m_lastRun = std::move(*run);
    showReport(m_lastRun->report);
}

void CorrectionWindow::showReport(const CorrectionReport& report) {
    m_faultList->clear();
    // One list row per report line, in report order; showFaultOfLine relies on the row number
    // matching the line index.
    for (const std::string& line : report.listLineTexts) {
        m_faultList->addItem(qText(line));
    }
    m_headline->setText(qText(report.headlineText));
    m_details->setText(qText(report.detailText));
    m_details->setVisible(!report.detailText.empty());
    m_faultList->setVisible(m_faultList->count() > 0);
    layoutReport();

    if (m_panels.openPanel() != SlidePanels::Panel::Correction) {
        // slideIn is given unload as its close callback, so a slide-out through the panels returns
        // the window to its unloaded state.
        m_panels.slideIn(this, SlidePanels::Panel::Correction, [this] { unload(); });
    } else {
        show();
    }
    layoutReport();

    // A clean verdict turns the headline blue and plays the congratulation when MIDI is available
    // and a driver exists. Without them, the details are dropped at once, as congratulationEnded
    // does after the playing.
    if (report.isClean()) {
        emit answeredCleanly();
        setTag(kTagCongratulation);
        setTextColour(m_headline, QColor(0, 0, 255));
        if (m_midi.available() && m_congratulation) {
            m_congratulation->start();
        } else {
            m_details->clear();
            m_details->hide();
            layoutReport();
        }
    } else {
        setTextColour(m_headline, Qt::black);
        // A report with faults beeps and keeps the headline black.
        m_presenter.beep();
    }
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
}

void CorrectionWindow::layoutReport() {
    // The parts are stacked top-down with kMargin at the sides. With width 280, inner is 264. A
    // headline 30 high at top 26 has bottom() 55, so the details start at 56 + kGapPixels = 63.
    // Empty details get height 0, so the list then starts at 63 + 7 = 70.
    const int inner = width() - 2 * kMargin;
    m_closeButton->setGeometry(width() - kCloseSize - 4, 3, kCloseSize, kCloseSize);
    m_headline->setGeometry(kMargin, kHeadlineTop, inner, m_headline->heightForWidth(inner));
    const int detailTop = m_headline->geometry().bottom() + 1 + kGapPixels;
    const int detailHeight = m_details->text().isEmpty() ? 0 : m_details->heightForWidth(inner);
    m_details->setGeometry(kMargin, detailTop, inner, detailHeight);
    int height = detailTop + detailHeight;
    if (m_faultList->count() > 0) {
        // Every line is shown whole, wrapped to the width of the window.
        const QFontMetrics metrics(m_faultList->font());
        const int textWidth = inner - 2 * m_faultList->frameWidth() - 8;
        // The list's frame on both sides plus 2 pixels is counted once; each row then adds its
        // wrapped text height plus 4. The 10000 height only leaves room for the wrapped text.
        int listHeight = 2 * m_faultList->frameWidth() + 2;
        for (int row = 0; row < m_faultList->count(); ++row) {
            QListWidgetItem* item = m_faultList->item(row);
            const int rowHeight =
                metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, item->text())
                    .height() +
                4;
            // The size hint makes the list give each item exactly the height counted here.
            item->setSizeHint(QSize(textWidth, rowHeight));
            listHeight += rowHeight;
        }
        m_faultList->setGeometry(kMargin, height + kGapPixels, inner, listHeight);
        height += listHeight + kGapPixels;
    }
    // The report area ends kMargin below its last shown part.
    m_reportArea->setGeometry(0, 0, width(), height + kMargin);
}

void CorrectionWindow::closePane() {
    // An unloaded window has nothing to close, so a second close does nothing.
    if (!m_loaded) {
        return;
    }
    // When slid in, closing goes through the panels and their unload callback; otherwise unload
    // runs directly.
    if (m_panels.openPanel() == SlidePanels::Panel::Correction) {
        m_panels.closePanel();
    } else {
        unload();
    }
}

void CorrectionWindow::openGenerator() {
    if (!m_loaded) {
        load();
        // Unlike correctCommand, this closes any open panel, the correction panel included.
        if (m_panels.openPanel() != SlidePanels::Panel::None) {
            m_panels.closePanel();
        }
    }
    // The empty tag makes activate show the generator panel instead of the report.
    setTag("");
    activate();
    if (m_panels.openPanel() != SlidePanels::Panel::Correction) {
        m_panels.slideIn(this, SlidePanels::Panel::Correction, [this] { unload(); });
    }
}

void CorrectionWindow::congratulationEnded() {
    // A congratulation that ends after the window was unloaded leaves the window alone.
    if (!m_loaded) {
        return;
    }
    m_details->clear();
    m_details->hide();
    layoutReport();
    // With None, the next activation or correct command slides the window out.
    setTag(kTagNone);
}

void CorrectionWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press on the window counts as an activation, so its effect follows the tag.
    activate();
}

void CorrectionWindow::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A width change re-wraps the labels and list rows, so the layout is redone.
    layoutReport();
}

} // namespace velsora
