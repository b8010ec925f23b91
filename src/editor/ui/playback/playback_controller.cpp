/*
 * Connects the playback transport to Qt widgets. Each slot hands a command to the
 * PlaybackTransport, and handle() turns the returned outcome into a message box or a blocking
 * animation before sync() rebuilds every widget from the transport's state. Score slot k (0 or 1)
 * holds a play bar line, a handle and an "ON AIR" label, all created by attachScore, and the
 * handle's mouse signals feed the transport's drag calls. sync() also starts and stops the play
 * timer and the two drag-scroll timers from the transport's clock and scroll state, so each state
 * change has to end in a sync().
 */
#include "playback_controller.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>

#include "core/midi/midi_port.h"
#include "core/ui/message_presenter.h"
#include "editor/hop_animation.h"
#include "editor/ui/score_scale.h"
#include "piano_controls.h"
#include "play_bar_widgets.h"
#include "step_waiter.h"

namespace velsora {

namespace {

// The ON AIR label at 100 %.
constexpr double kOnAirWidth = 48;
constexpr double kOnAirHeight = 16;
constexpr double kOnAirTextPixels = 10;

// The label starts hidden and unsized; placeOnAirLabel later gives it its font, size and position
// at the score's zoom, and sync() decides when it shows.
QLabel* makeOnAirLabel(QWidget* container, int score) {
    auto* label = new QLabel("ON AIR", container);
    label->setObjectName(QString("onAir%1").arg(score));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(200, 0, 0));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    label->hide();
    return label;
}

} // namespace

PlaybackController::PlaybackController(ScoreModel& model, EditModes& modes, MidiPort& port,
                                       MessagePresenter& presenter, MessageLookup messages,
                                       StepWaiter& waiter, PlaybackViewHooks hooks, QObject* parent)
    : QObject(parent), m_model(model), m_modes(modes), m_port(port), m_presenter(presenter),
      m_messages(std::move(messages)), m_waiter(waiter), m_hooks(std::move(hooks)),
      m_transport(model, modes, noteSender(), port.available()) {
    m_playTimer.setObjectName("playTimer");
    connect(&m_playTimer, &QTimer::timeout, this, &PlaybackController::playTimerTick);
    // Scroll timer 0 serves DragScroll::Left and timer 1 serves DragScroll::Right, as syncTimers()
    // pairs them; both start stopped.
    for (int element = 0; element < 2; ++element) {
        m_scrollTimers[element].setObjectName(QString("dragScrollTimer%1").arg(element));
        connect(&m_scrollTimers[element], &QTimer::timeout, this,
                [this, element] { scrollTimerTick(element); });
    }
}

PlaybackController::~PlaybackController() = default;

NoteSender PlaybackController::noteSender() {
    // The lambda captures this, so it must not be called after the controller is gone; the
    // transport receives it during member initialisation.
    return [this](int note, int velocity) {
        std::optional<std::string> error = m_port.noteOn(note, velocity);
        // The play timer keeps firing while the box waits: one box at a time is enough.
        if (error && !m_showingSendError) {
            m_showingSendError = true;
            m_presenter.inform(*error);
            // The flag is cleared once the box closes, so a later failed send can show its own
            // box.
            m_showingSendError = false;
        }
    };
}

void PlaybackController::attachScore(int score, QWidget* surface, QWidget* container,
                                     const ScoreScale& scale) {
    // Score 1 maps to slot 1 and any other value maps to slot 0. Attaching a slot again deletes
    // its old line, handle and label first, and the new scale replaces m_scale for both slots.
    const int k = score == 1 ? 1 : 0;
    delete m_lines[k];
    delete m_handles[k];
    delete m_onAir[k];
    m_scale = &scale;
    m_lines[k] = new PlayBarLineWidget(surface, scale);
    m_handles[k] = new PlayBarHandle(surface, scale);
    connect(m_handles[k], &PlayBarHandle::pressed, this, &PlaybackController::handlePressed);
    connect(m_handles[k], &PlayBarHandle::dragged, this, &PlaybackController::handleDragged);
    connect(m_handles[k], &PlayBarHandle::released, this, &PlaybackController::handleReleased);
    m_onAir[k] = makeOnAirLabel(container, k);
    // The label's filter turns a press into switchScore(); the container's filter moves the label
    // when the container is resized.
    m_onAir[k]->installEventFilter(this);
    m_containers[k] = container;
    container->installEventFilter(this);
    placeOnAirLabel(k);
    sync();
}

PianoControls* PlaybackController::createPianoControls(QWidget* parent) {
    // The controls are made only once: later calls return them unchanged and ignore parent.
    if (m_controls) {
        return m_controls;
    }
    m_controls = new PianoControls(parent);
    QSlider* slider = m_controls->tempoSlider();
    slider->setValue(m_transport.tempo());
    connect(slider, &QSlider::valueChanged, this, [this](int value) {
        // The comparison stops sync()'s own setValue from setting the tempo again, although the
        // label is still refreshed.
        if (value != m_transport.tempo()) {
            m_transport.setTempo(value);
        }
        m_controls->tempoLabel()->setText(QString::fromStdString(m_transport.tempoText()));
    });
    connect(slider, &QSlider::sliderReleased, this, [this] {
        // After a drag of the slider, the keyboard focus goes back to the score so its keys keep
        // working.
        if (m_hooks.focusScore) {
            m_hooks.focusScore();
        }
    });
    sync();
    return m_controls;
}

void PlaybackController::playPause() {
    handle(m_transport.playPause());
}

void PlaybackController::stop() {
    m_transport.stop();
    sync();
}

void PlaybackController::toHead() {
    m_transport.rewind();
    sync();
}

void PlaybackController::runTransport(TransportCommand command) {
    handle(m_transport.run(command));
}

void PlaybackController::changeTempo(int delta) {
    m_transport.changeTempo(delta);
    sync();
}

void PlaybackController::setTempo(int bpm) {
    m_transport.setTempo(bpm);
    sync();
}

void PlaybackController::setTempoForTimeSignature() {
    m_transport.setTempoForTimeSignature();
    sync();
}

void PlaybackController::enterPianoMode() {
    m_transport.enterPianoMode();
    // Both labels show again, undoing any hiding done by switchScore().
    m_onAirHidden = {false, false};
    sync();
}

void PlaybackController::modeChanged() {
    m_onAirHidden = {false, false};
    sync();
}

void PlaybackController::switchScore(int score) {
    const int k = score == 1 ? 1 : 0;
    // Only the chosen score's label stays visible; for example, switchScore(1) leaves
    // m_onAirHidden as {true, false}.
    m_onAirHidden[1 - k] = true;
    m_onAirHidden[k] = false;
    handle(m_transport.switchScore(k));
}

void PlaybackController::playTimerTick() {
    handle(m_transport.tick());
}

void PlaybackController::scrollTimerTick(int element) {
    // If the drag has already ended, the timer stops itself instead of scrolling again.
    if (!m_transport.isDragging()) {
        m_scrollTimers.at(element).stop();
        return;
    }
    m_transport.dragScrollTick();
    sync();
}

void PlaybackController::handlePressed(bool rightButton) {
    handle(m_transport.dragPress(rightButton));
}

void PlaybackController::handleDragged(double x) {
    m_transport.dragMove(x);
    sync();
}

void PlaybackController::handleReleased(double x, bool rightButton) {
    handle(m_transport.dragRelease(x, rightButton));
}

void PlaybackController::handle(const TransportOutcome& outcome) {
    // The active score is read once, before any outcome runs, so both animations act on that
    // slot's widgets.
    const int active = m_transport.activeScore();
    if (outcome.refusal) {
        // The notes that overrun their bar are red before the message explains why.
        sync();
        m_presenter.inform(outcome.refusal->text(m_messages), outcome.refusal->icon());
    }
    if (outcome.pressOnAir && m_onAir[active]) {
        sync();
        pressWidget(*m_onAir[active], m_waiter);
    }
    // A slot that was never attached has a null handle or label, and its animation is then
    // skipped.
    if (outcome.hopHandle && m_handles[active]) {
        sync();
        hopWidget(*m_handles[active], kHandleHopDistance, m_waiter);
    }
    sync();
}

void PlaybackController::syncTimers() {
    if (m_transport.clockRunning()) {
        // A timer that is already running is not restarted, so a new tick interval only takes
        // effect at the next start.
        if (!m_playTimer.isActive()) {
            m_playTimer.start(m_transport.tickInterval());
        }
    } else {
        m_playTimer.stop();
    }
    const DragScroll scroll = m_transport.dragScroll();
    for (int element = 0; element < 2; ++element) {
        // At most one scroll timer runs: Left runs timer 0, Right runs timer 1, and any other
        // value stops both.
        const bool runs = (element == 0 && scroll == DragScroll::Left) ||
                          (element == 1 && scroll == DragScroll::Right);
        QTimer& timer = m_scrollTimers[element];
        if (!runs) {
            timer.stop();
        } else if (!timer.isActive() || timer.interval() != m_transport.dragScrollTimerInterval()) {
            timer.start(m_transport.dragScrollTimerInterval());
        }
    }
}

void PlaybackController::sync() {
    syncTimers();
    const bool piano = m_modes.pianoControlsVisible();
    const int active = m_transport.activeScore();
    if (m_controls) {
        m_controls->setVisible(piano);
        const PositionCounters counters = m_transport.counters();
        m_controls->indicator(0)->setText(QString::number(counters.bar));
        m_controls->indicator(1)->setText(QString::number(counters.beat));
        m_controls->indicator(2)->setText(QString::number(counters.tick));
        QSlider* slider = m_controls->tempoSlider();
        // The value is set only when it differs, so the slider's valueChanged handler then finds
        // the tempo equal and does not set it again.
        if (slider->value() != m_transport.tempo()) {
            slider->setValue(m_transport.tempo());
        }
        m_controls->tempoLabel()->setText(QString::fromStdString(m_transport.tempoText()));
    }
    for (int k = 0; k < 2; ++k) {
        // Only the active score's line and handle show, and only while the piano controls are
        // visible; raise() keeps them above the surface's other children.
        const bool shown = piano && k == active;
        if (m_lines[k]) {
            m_lines[k]->setLine(m_transport.playBar(k));
            m_lines[k]->setVisible(shown);
            if (shown) {
                m_lines[k]->raise();
            }
        }
        if (m_handles[k]) {
            m_handles[k]->centreOn(m_transport.playBar(k).x1);
            m_handles[k]->setVisible(shown);
            if (shown) {
                m_handles[k]->raise();
            }
        }
        if (m_onAir[k]) {
            // The labels of both scores can show at the same time, unless switchScore() has hidden
            // one.
            m_onAir[k]->setVisible(piano && !m_onAirHidden[k]);
            if (m_onAir[k]->isVisible()) {
                m_onAir[k]->raise();
            }
        }
    }
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
    // m_shownPlayState starts empty, so the first sync() with this hook always reports; after
    // that, the hook runs only when the play button's state changes.
    if (m_hooks.modesChanged && m_modes.playButtonState() != m_shownPlayState) {
        m_shownPlayState = m_modes.playButtonState();
        m_hooks.modesChanged();
    }
}

void PlaybackController::placeOnAirLabel(int score) {
    if (m_onAir[score] && m_containers[score] && m_scale) {
        QLabel& label = *m_onAir[score];
        QFont font = label.font();
        // The pixel size never drops below 1, even at a zoom that rounds it to 0.
        font.setPixelSize(std::max(1, m_scale->pixels(kOnAirTextPixels)));
        label.setFont(font);
        label.resize(m_scale->pixels(kOnAirWidth), m_scale->pixels(kOnAirHeight));
        // The label is right-aligned, with a 4-pixel zoomed margin from the container's top and
        // right edges.
        label.move(m_containers[score]->width() - label.width() - m_scale->pixels(4),
                   m_scale->pixels(4));
    }
}

bool PlaybackController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (int k = 0; k < 2; ++k) {
            if (watched == m_containers[k]) {
                placeOnAirLabel(k);
            }
        }
    }
    // A press on either label switches to that score and is consumed; every other event goes on to
    // the base filter.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int k = 0; k < 2; ++k) {
            if (watched == m_onAir[k]) {
                switchScore(k);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velsora
