#include "correction_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>

#include "core/midi/midi_port.h"
#include "core/ui/message_presenter.h"
#include "core/ui/slide_panels.h"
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
    setObjectName("frmCorrection");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    resize(kWidthPixels, 200);

    m_picCorrect = new QFrame(this);
    m_picCorrect->setObjectName("picCorrect");
    m_picCorrect->setAutoFillBackground(true);
    QPalette ground = m_picCorrect->palette();
    ground.setColor(QPalette::Window, Qt::white);
    m_picCorrect->setPalette(ground);

    m_cmdClose = new QToolButton(m_picCorrect);
    m_cmdClose->setObjectName("cmdClose");
    m_cmdClose->setText("x");
    m_cmdClose->setToolTip("閉じる");
    m_cmdClose->setAutoRaise(true);
    connect(m_cmdClose, &QToolButton::clicked, this, [this] { closePane(); });

    m_lblCorMSG1 = new QLabel(m_picCorrect);
    m_lblCorMSG1->setObjectName("lblCorMSG1");
    m_lblCorMSG1->setWordWrap(true);
    m_lblCorMSG1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont headline = m_lblCorMSG1->font();
    headline.setBold(true);
    m_lblCorMSG1->setFont(headline);

    m_lblCorMSG2 = new QLabel(m_picCorrect);
    m_lblCorMSG2->setObjectName("lblCorMSG2");
    m_lblCorMSG2->setWordWrap(true);
    m_lblCorMSG2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lstCorrection = new QListWidget(m_picCorrect);
    m_lstCorrection->setObjectName("lstCorrection");
    m_lstCorrection->setFocusPolicy(Qt::NoFocus);
    m_lstCorrection->setWordWrap(true);
    m_lstCorrection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstCorrection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    if (m_congratulation) {
        connect(m_congratulation, &CongratulationDriver::endRequested, this,
                [this] { setTag(kTagNone); });
        connect(m_congratulation, &CongratulationDriver::ended, this,
                [this] { congratulationEnded(); });
        // Closing the window by another panel ends a running congratulation as well.
        m_panels.setCorrectionCloseHook([this] {
            if (m_congratulation) {
                m_congratulation->requestEnd();
            }
        });
    }
    unload();
}

CorrectionWindow::~CorrectionWindow() {
    // The slide-in panels must not keep a window that is gone.
    if (m_loaded && m_panels.openPanel() == SlidePanels::Panel::Correction) {
        m_panels.closePanel();
    }
    if (m_congratulation) {
        m_panels.setCorrectionCloseHook({});
    }
}

void CorrectionWindow::setGeneratorPanel(QWidget* panel) {
    m_picCreate = panel;
    if (m_picCreate) {
        m_picCreate->setParent(this);
        m_picCreate->setObjectName("picCreate");
        m_picCreate->hide();
    }
}

void CorrectionWindow::setTag(const QString& tag) {
    m_tag = tag;
    if (m_congratulation && tag != kTagCongratulation) {
        m_congratulation->requestEnd();
    }
}

void CorrectionWindow::load() {
    m_lblCorMSG1->clear();
    m_lblCorMSG2->clear();
    m_lblCorMSG2->hide();
    m_lstCorrection->clear();
    m_lstCorrection->hide();
    setTextColour(m_lblCorMSG1, Qt::black);
    m_picCorrect->show();
    m_loaded = true;
    setEnabled(true);
}

void CorrectionWindow::unload() {
    setTag("");
    m_loaded = false;
    setEnabled(false);
    hide();
}

void CorrectionWindow::correctCommand() {
    if (m_model.editing().keyboardNote > 0 && !confirmKeyboardNote(m_model)) {
        m_presenter.beep();
    }
    CorrectPreparation prepared = prepareCorrection(m_model, m_messages);
    if (prepared.stage == CorrectStage::NoMessageCatalogue) {
        m_presenter.inform(kNoMessageCatalogueWarning, MessageIcon::Exclamation);
        return;
    }
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
    if (prepared.stage == CorrectStage::PreparationFailed) {
        m_presenter.inform(prepared.errorText, MessageIcon::Information);
        return;
    }
    if (m_model.editing().editMode == EditMode::Piano && m_hooks.selectEditMode) {
        m_hooks.selectEditMode();
    }
    m_prepared = std::move(prepared.table);

    if (!m_loaded) {
        load();
        if (m_panels.openPanel() != SlidePanels::Panel::None &&
            m_panels.openPanel() != SlidePanels::Panel::Correction) {
            m_panels.closePanel();
        }
    }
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
    if (m_tag == kTagCorrect) {
        setTag(kTagNone);
        if (m_picCreate) {
            m_picCreate->hide();
        }
        m_picCorrect->show();
        runAndReport();
    } else if (m_tag == kTagNone) {
        closePane();
    } else if (m_tag == kTagCongratulation) {
        setTag(kTagNone);
        if (m_hooks.focusScore) {
            m_hooks.focusScore();
        }
    } else {
        m_picCorrect->hide();
        if (m_picCreate) {
            m_picCreate->setGeometry(0, 0, width(), kGeneratorHeightPixels);
            m_picCreate->show();
        }
    }
}

void CorrectionWindow::runAndReport() {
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
    m_lastRun = std::move(*run);
    showReport(m_lastRun->report);
}

void CorrectionWindow::showReport(const CorrectionReport& report) {
    m_lstCorrection->clear();
    for (const std::string& line : report.listLineTexts) {
        m_lstCorrection->addItem(qText(line));
    }
    m_lblCorMSG1->setText(qText(report.headlineText));
    m_lblCorMSG2->setText(qText(report.detailText));
    m_lblCorMSG2->setVisible(!report.detailText.empty());
    m_lstCorrection->setVisible(m_lstCorrection->count() > 0);
    layoutReport();

    if (m_panels.openPanel() != SlidePanels::Panel::Correction) {
        m_panels.slideIn(this, SlidePanels::Panel::Correction, [this] { unload(); });
    } else {
        show();
    }
    layoutReport();

    if (report.isClean()) {
        emit answeredCleanly();
        setTag(kTagCongratulation);
        setTextColour(m_lblCorMSG1, QColor(0, 0, 255));
        if (m_midi.available() && m_congratulation) {
            m_congratulation->start();
        } else {
            m_lblCorMSG2->clear();
            m_lblCorMSG2->hide();
            layoutReport();
        }
    } else {
        setTextColour(m_lblCorMSG1, Qt::black);
        m_presenter.beep();
    }
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
}

void CorrectionWindow::layoutReport() {
    const int inner = width() - 2 * kMargin;
    m_cmdClose->setGeometry(width() - kCloseSize - 4, 3, kCloseSize, kCloseSize);
    m_lblCorMSG1->setGeometry(kMargin, kHeadlineTop, inner, m_lblCorMSG1->heightForWidth(inner));
    const int detailTop = m_lblCorMSG1->geometry().bottom() + 1 + kGapPixels;
    const int detailHeight =
        m_lblCorMSG2->text().isEmpty() ? 0 : m_lblCorMSG2->heightForWidth(inner);
    m_lblCorMSG2->setGeometry(kMargin, detailTop, inner, detailHeight);
    int height = detailTop + detailHeight;
    if (m_lstCorrection->count() > 0) {
        // Every line is shown whole, wrapped to the width of the window.
        const QFontMetrics metrics(m_lstCorrection->font());
        const int textWidth = inner - 2 * m_lstCorrection->frameWidth() - 8;
        int listHeight = 2 * m_lstCorrection->frameWidth() + 2;
        for (int row = 0; row < m_lstCorrection->count(); ++row) {
            QListWidgetItem* item = m_lstCorrection->item(row);
            const int rowHeight =
                metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, item->text())
                    .height() +
                4;
            item->setSizeHint(QSize(textWidth, rowHeight));
            listHeight += rowHeight;
        }
        m_lstCorrection->setGeometry(kMargin, height + kGapPixels, inner, listHeight);
        height += listHeight + kGapPixels;
    }
    m_picCorrect->setGeometry(0, 0, width(), height + kMargin);
}

void CorrectionWindow::closePane() {
    if (!m_loaded) {
        return;
    }
    if (m_panels.openPanel() == SlidePanels::Panel::Correction) {
        m_panels.closePanel();
    } else {
        unload();
    }
}

void CorrectionWindow::openGenerator() {
    if (!m_loaded) {
        load();
        if (m_panels.openPanel() != SlidePanels::Panel::None) {
            m_panels.closePanel();
        }
    }
    setTag("");
    activate();
    if (m_panels.openPanel() != SlidePanels::Panel::Correction) {
        m_panels.slideIn(this, SlidePanels::Panel::Correction, [this] { unload(); });
    }
}

void CorrectionWindow::congratulationEnded() {
    if (!m_loaded) {
        return;
    }
    m_lblCorMSG2->clear();
    m_lblCorMSG2->hide();
    layoutReport();
    setTag(kTagNone);
}

void CorrectionWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    activate();
}

void CorrectionWindow::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutReport();
}

} // namespace velsora
