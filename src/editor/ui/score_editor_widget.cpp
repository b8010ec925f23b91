/*
 * Hosts the score strip: containers 0 and 1 each hold a ScoreWidget, surface 2 carries the
 * chord-member panel, and a horizontal scroll bar and the tool bar come with them. Pointer, wheel
 * and tool bar input is routed to the model, and refresh() lays the strip out again, repaints it,
 * saves a history step and emits the status, command and modified signals only when their values
 * change. Geometry is kept in model units and turned into pixels through m_scale; while the panel
 * slides, m_sliding holds back the normal layout so the slide's geometry is not overwritten.
 */
#include "score_editor_widget.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

#include "chord_member_controls.h"
#include "core/ui/animation_pacer.h"
#include "core/ui/message_presenter.h"
#include "editor/chord_boxes.h"
#include "editor/record_builder.h"
#include "editor/score_rebuild.h"
#include "hover_label.h"
#include "score_painter.h"
#include "score_tool_bar.h"
#include "score_widget.h"

namespace velsora {

namespace {

// The chord-member panel's notes stand in slot 1 (x 120 on), beyond its 130 px; its drawing is
// moved this far left so that they show whole, with their ledger lines.
constexpr double kPanelPaintShift = 12;
// One notch of a mouse wheel.
constexpr int kWheelNotch = 120;
// The note-name label's text at 100 %.
constexpr double kNoteNamePixels = 12;

} // namespace

ScoreEditorWidget::ScoreEditorWidget(ExerciseDocument& document, MessagePresenter& messages,
                                     AnimationPacer& pacer, QWidget* parent)
    : QWidget(parent), m_messages(messages), m_pacer(pacer), m_model(document),
      m_toolBar(new ScoreToolBar), m_scrollBar(nullptr), m_noteName(nullptr), m_controls(nullptr) {
    setObjectName(QStringLiteral("scoreEditor"));
    m_clickContext.exerciseOpen = false;
    m_model.setChordBoxSelectedHook([this](int box) { chordBoxSelected(box); });
    buildStrip();

    connect(m_toolBar, &ScoreToolBar::buttonClicked, this, [this](Command command) {
        // exerciseOpen is read again on each click, so passesClick judges the click against the
        // current score; a chosen note value skips this check.
        m_clickContext.exerciseOpen = m_model.score().exerciseOpen();
        if (m_modes.toolBar().passesClick(command, m_clickContext)) {
            route(command);
        }
        refresh();
    });
    connect(m_toolBar, &ScoreToolBar::noteValueChosen, this, [this](Command command) {
        route(command);
        refresh();
    });

    mirrorModes();
    drawEmptyScore();
}

ScoreEditorWidget::~ScoreEditorWidget() {
    // The tool bar lives in the main window's layout once placed; until then it is ours.
    if (m_toolBar->parent() == nullptr) {
        delete m_toolBar;
    }
}

void ScoreEditorWidget::buildStrip() {
    // Surface 2 is a direct child at (0, 0), under the containers, which move right to uncover it
    // when the panel opens.
    m_surfaces[2] = new ScoreWidget(m_model, m_scale, 2, this);
    m_surfaces[2]->setPaintShift(kPanelPaintShift);
    m_surfaces[2]->move(0, 0);
    for (int i = 0; i < 2; ++i) {
        QWidget* base = new QWidget(this);
        base->setObjectName(QStringLiteral("scoreContainer%1").arg(i));
        base->setAutoFillBackground(true);
        QPalette palette = base->palette();
        palette.setColor(QPalette::Window, Qt::white);
        base->setPalette(palette);
        m_containers[i] = base;
        m_surfaces[i] = new ScoreWidget(m_model, m_scale, i, base);
    }
    // The generated score's container stays hidden until setGeneratedScoreVisible(true).
    m_containers[1]->hide();
    for (ScoreWidget* surface : m_surfaces) {
        connectSurface(surface);
    }
    // Only the exercise surface gives tips, and the note-name label stands on that surface,
    // letting the mouse through.
    m_surfaces[0]->setTipSource([this](QPointF p) { return tipAt(p); });

    m_noteName = new QLabel(m_surfaces[0]);
    m_noteName->setObjectName(QStringLiteral("noteNameLabel"));
    m_noteName->setStyleSheet(
        QStringLiteral("background-color: #ffffe1; border: 1px solid #808080; padding: 0px 2px;"));
    m_noteName->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noteName->hide();

    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setObjectName(QStringLiteral("scoreScrollBar"));
    m_scrollBar->hide();
    // The scroll value goes to the model first, and layoutStrip() then moves the surfaces to the
    // model's new positions.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_model.setScrollValue(value);
        layoutStrip();
    });

    m_controls = new ChordMemberControls(m_surfaces[2], this, m_scale);
    connect(m_controls, &ChordMemberControls::openerClicked, this,
            [this] { slidePanel(!m_panel.isOpen()); });
    connect(m_controls, &ChordMemberControls::selectorClicked, this,
            &ScoreEditorWidget::voiceSelectorClicked);
    setMinimumHeight(stripHeight(m_scale.factor()));
}

int ScoreEditorWidget::stripHeight(double factor) const {
    return static_cast<int>(std::lround(kSurfaceHeight * factor)) +
           m_scrollBar->sizeHint().height();
}

void ScoreEditorWidget::setZoom(double factor) {
    const double before = m_scale.factor();
    m_scale.setFactor(factor);
    // The factor is compared after it is set, so a request that leaves the factor unchanged does
    // nothing.
    if (m_scale.factor() == before) {
        return;
    }
    QFont font = m_noteName->font();
    font.setPixelSize(std::max(1, m_scale.pixels(kNoteNamePixels)));
    m_noteName->setFont(font);
    m_noteName->hide();
    m_controls->applyScale();
    setMinimumHeight(stripHeight(m_scale.factor()));
    // During a slide the view is not laid out here; the end of slidePanel() does it at the new
    // zoom.
    if (!m_sliding) {
        m_containerLeft = m_panel.isOpen() ? kPanelSurfaceWidth : 0;
        m_model.layoutView(modelWidth(), m_panel.isOpen());
    }
    refresh();
    emit zoomChanged();
}

double ScoreEditorWidget::modelWidth() const {
    return m_scale.toModel(width());
}

void ScoreEditorWidget::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    // Angles add up across events, and each full notch routes one zoom step; for example, deltas
    // of 60 then 180 give 240, so two ZoomIn commands run and 0 remains, while -130 gives one
    // ZoomOut and leaves -10.
    m_wheelAngle += event->angleDelta().y();
    while (std::abs(m_wheelAngle) >= kWheelNotch) {
        const bool in = m_wheelAngle > 0;
        m_wheelAngle += in ? -kWheelNotch : kWheelNotch;
        route(in ? Command::ZoomIn : Command::ZoomOut);
    }
}

void ScoreEditorWidget::connectSurface(ScoreWidget* widget) {
    // The surface index is captured in each lambda; the buttons of a move are dropped, and only
    // surface 0 sends keys.
    int s = widget->surface();
    connect(widget, &ScoreWidget::pointerMoved, this,
            [this, s](QPointF p, Qt::MouseButtons, Qt::KeyboardModifiers mods) {
                pointerMoved(s, p, mods);
            });
    connect(widget, &ScoreWidget::pointerPressed, this,
            [this, s](QPointF p, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
                pointerPressed(s, p, b, mods);
            });
    connect(widget, &ScoreWidget::pointerReleased, this,
            [this, s](QPointF p, Qt::MouseButton b, Qt::KeyboardModifiers mods) {
                pointerReleased(s, p, b, mods);
            });
    connect(widget, &ScoreWidget::pointerDoubleClicked, this,
            [this, s](QPointF p, Qt::MouseButton b, Qt::KeyboardModifiers) {
                pointerDoubleClicked(s, p, b);
            });
    if (s == 0) {
        connect(widget, &ScoreWidget::keyPressed, this, &ScoreEditorWidget::keyPressed);
    }
}

void ScoreEditorWidget::setCatalogue(const ChordCatalogue* catalogue) {
    m_model.score().setCatalogue(catalogue);
}

void ScoreEditorWidget::setKeyNameStyle(int style) {
    m_model.score().setKeyNameStyle(style);
    // The key shown in the status is only rewritten while an exercise is open.
    if (m_model.score().exerciseOpen()) {
        m_model.view().status.key = m_model.score().keyStatusText();
    }
    refresh();
}

void ScoreEditorWidget::setNotePanel(bool show) {
    m_model.editing().switches.notePanel = show;
}

void ScoreEditorWidget::setToolClickContext(bool saveEnabled, bool printEnabled) {
    m_clickContext.saveEnabled = saveEnabled;
    m_clickContext.printEnabled = printEnabled;
}

// ---- layout

void ScoreEditorWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_sliding) {
        return;
    }
    m_model.layoutView(modelWidth(), m_panel.isOpen());
    m_containerLeft = m_panel.isOpen() ? kPanelSurfaceWidth : 0;
    layoutStrip();
}

void ScoreEditorWidget::layoutStrip() {
    // m_containerLeft is in model units: 0, or kPanelSurfaceWidth when the panel is open.
    const int left = m_scale.pixels(m_containerLeft);
    // The containers reach the right edge whatever the rounding of the zoomed width.
    const int viewWidth = std::max(0, width() - left);
    const int height = m_scale.pixels(kSurfaceHeight);
    for (int i = 0; i < 2; ++i) {
        m_containers[i]->setGeometry(left, 0, viewWidth, height);
        m_surfaces[i]->syncSize();
        // Both containers get the same geometry; scrolling moves each surface inside its container
        // by the model's left value.
        m_surfaces[i]->move(m_scale.pixels(m_model.score().surface(i).left), 0);
    }
    m_containers[1]->setVisible(m_generatedVisible);
    m_surfaces[2]->syncSize();

    const ScrollBarState& bar = m_model.view().scroll;
    // The blocker keeps the setters below from firing valueChanged, which would call
    // setScrollValue and layoutStrip again.
    QSignalBlocker block(m_scrollBar);
    m_scrollBar->setGeometry(left, height, viewWidth, m_scrollBar->sizeHint().height());
    m_scrollBar->setRange(bar.min, bar.max);
    m_scrollBar->setPageStep(bar.largeChange);
    m_scrollBar->setSingleStep(bar.smallChange);
    m_scrollBar->setValue(bar.value);
    m_scrollBar->setVisible(bar.visible);
    m_controls->opener()->raise();
}

void ScoreEditorWidget::refresh() {
    if (!m_sliding) {
        layoutStrip();
    }
    for (ScoreWidget* surface : m_surfaces) {
        surface->update();
    }
    m_toolBar->sync(m_modes);
    m_controls->sync(m_panel, m_model.score().surface(2).chordOpenVisible);

    const EditingState& state = m_model.editing();
    // The status is compared field by field, and statusChanged is emitted only when one of these
    // five fields differs from the last one sent.
    if (!(m_model.view().status.key == m_lastStatus.key &&
          m_model.view().status.notePitch == m_lastStatus.notePitch &&
          m_model.view().status.notePosition == m_lastStatus.notePosition &&
          m_model.view().status.pointerPitch == m_lastStatus.pointerPitch &&
          m_model.view().status.pointerPosition == m_lastStatus.pointerPosition)) {
        m_lastStatus = m_model.view().status;
        emit statusChanged(m_lastStatus);
    }
    // Every finished edit becomes one step of the history; a note being dragged or placed from
    // the keyboard is not finished yet.
    if (!state.isDragging && state.keyboardNote == 0) {
        m_history.checkpoint(m_model);
    }
    const ViewState& view = m_model.view();
    std::array<bool, 5> enabled = {view.editCommandsEnabled, view.accidentalCommandsEnabled,
                                   view.chordInputEnabled, canUndo(), canRedo()};
    // editCommandsChanged fires only when one of the five flags, undo and redo included, has
    // changed.
    if (enabled != m_lastEnabled) {
        m_lastEnabled = enabled;
        emit editCommandsChanged();
    }
    if (isDirty() != m_lastDirty) {
        m_lastDirty = isDirty();
        // modified is emitted only when the document turns from clean to dirty, not when it turns
        // clean.
        if (m_lastDirty) {
            emit modified();
        }
    }
    // The panel opening asked for by chordBoxSelected() happens here, once the selection that
    // asked for it is over.
    if (m_panelOpenPending) {
        m_panelOpenPending = false;
        if (!m_panel.isOpen()) {
            slidePanel(true);
        }
    }
}

// ---- document

void ScoreEditorWidget::drawEmptyScore() {
    // With a bar count of 0, the redraw draws an empty score.
    m_model.score().document().header.barCount = 0;
    m_model.redraw();
    afterRedraw();
}

void ScoreEditorWidget::showDocument() {
    openDocumentIntoScore(m_model);
    afterRedraw();
}

void ScoreEditorWidget::showNewExercise() {
    m_model.redraw();
    createChordBoxes(m_model);
    afterRedraw();
}

void ScoreEditorWidget::afterRedraw() {
    m_panel.clear();
    m_noteName->hide();
    m_model.editing().chordWarningVisible = false;
    m_model.layoutView(modelWidth(), m_panel.isOpen());
    // Each redraw resets the history to the new score, so undo cannot reach the previous document,
    // and the dirty state seen here becomes the baseline.
    m_history.reset(m_model);
    m_lastDirty = isDirty();
    refresh();
}

std::vector<NoteRecord> ScoreEditorWidget::collectNoteRecords() const {
    return buildNoteRecords(m_model);
}

void ScoreEditorWidget::setDirty(bool dirty) {
    if (dirty) {
        // Clearing the flag goes through the history instead, so that this state counts as saved;
        // m_lastDirty is updated so the next refresh() does not report this change again.
        m_model.score().document().isDirty = true;
    } else {
        m_history.markSaved(m_model);
    }
    m_lastDirty = dirty;
}

void ScoreEditorWidget::setGeneratedScoreVisible(bool visible) {
    m_generatedVisible = visible;
    refresh();
}

// ---- chord boxes and the chord-member panel

void ScoreEditorWidget::chordBoxSelected(int box) {
    // Runs inside the score's selection; the slide waits until the selection is complete.
    if (m_panel.onChordBoxSelected(m_model, box, m_showChordMembers)) {
        m_panelOpenPending = true;
    }
    focusScore();
}

void ScoreEditorWidget::voiceSelectorClicked(int selector) {
    m_panel.clickSelector(m_model, static_cast<VoiceSelector>(selector));
    refresh();
}

void ScoreEditorWidget::setChordMemberPanelOpen(bool open) {
    if (open != m_panel.isOpen()) {
        slidePanel(open);
    }
}

void ScoreEditorWidget::clearChordNames() {
    m_panel.clear();
    m_model.editing().chordWarningVisible = false;
    refresh();
}

void ScoreEditorWidget::slidePanel(bool open) {
    // A slide that is asked for during another slide is ignored.
    if (m_sliding) {
        return;
    }
    m_sliding = true;
    // The slide runs in model pixels, like the panel's own geometry, and is shown at the zoom.
    double width = m_scale.toModel(m_containers[0]->width());
    std::vector<SlideStep> steps =
        panelSlideSteps(m_containerLeft, width, 0, kPanelSurfaceWidth, open);
    // pace() may let events run, and the widget can be destroyed then; the loop leaves at once if
    // it is.
    QPointer<ScoreEditorWidget> alive(this);
    const int height = m_scale.pixels(kSurfaceHeight);
    m_pacer.begin();
    for (const SlideStep& step : steps) {
        m_containerLeft = step.left;
        // Each step is stored in model units and turned into pixels at the current zoom, so both
        // containers and the scroll bar move together.
        int left = m_scale.pixels(step.left);
        int w = m_scale.pixels(step.width);
        for (QWidget* base : m_containers) {
            base->setGeometry(left, 0, w, height);
        }
        m_scrollBar->setGeometry(left, height, w, m_scrollBar->height());
        m_pacer.pace();
        if (!alive) {
            return;
        }
    }
    m_sliding = false;
    m_panel.setOpen(open);
    // After the last step, the left edge snaps to the exact open or closed value, and the view is
    // laid out for the panel's new state.
    m_containerLeft = open ? kPanelSurfaceWidth : 0;
    m_model.layoutView(modelWidth(), open);
    refresh();
}

} // namespace velsora
