/*
 * Routes key presses meant for the answer score when another widget of the main frame has the
 * focus. One filter on the whole application sees every key press first and asks routes() whether
 * the score should take it. If so, it gives the score the focus, sends it a copy of the press and
 * swallows the original. Presses aimed at the score itself always pass untouched, so the copy is
 * never caught again.
 */
#include "score_key_router.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "editor/ui/score_keys.h"

namespace velsora {

namespace {

// True for the container itself as well as for any widget nested inside it.
bool isInside(const QWidget& widget, const QWidget& container) {
    return &widget == &container || container.isAncestorOf(&widget);
}

// Only an editable combo box counts as taking text; a plain combo box lets the score keys through.
bool takesText(const QWidget& widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return combo->isEditable();
    }
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
           qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

bool isFunctionKey(ScoreKey key) {
    return key == ScoreKey::F5 || key == ScoreKey::F6 || key == ScoreKey::F7 || key == ScoreKey::F8;
}

} // namespace

// The frame is the parent, so the router lives as long as the frame. Installing on qApp makes
// eventFilter run for every object's events, not only the frame's.
ScoreKeyRouter::ScoreKeyRouter(QWidget& frame, QWidget& scoreWindow, QWidget& score,
                               QWidget& browserPane)
    : QObject(&frame), m_frame(frame), m_scoreWindow(scoreWindow), m_score(score),
      m_browserPane(browserPane) {
    qApp->installEventFilter(this);
}

bool ScoreKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    // Skipping the score itself lets the copy sent below reach it without being routed again,
    // which would otherwise loop.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || watched == &m_score) {
        return false;
    }
    const auto& press = *static_cast<QKeyEvent*>(event);
    if (!routes(*static_cast<QWidget*>(watched), press)) {
        return false;
    }
    // Focus moves first so that later presses go straight to the score and no longer need routing.
    m_score.setFocus(Qt::OtherFocusReason);
    // The score gets a new event of its own, while returning true stops the original at the widget
    // it was aimed at.
    QKeyEvent copy(press.type(), press.key(), press.modifiers(), press.text(), press.isAutoRepeat(),
                   press.count());
    QApplication::sendEvent(&m_score, &copy);
    return true;
}

bool ScoreKeyRouter::routes(const QWidget& target, const QKeyEvent& press) const {
    // Only widgets of the main frame qualify, so other top-level windows keep their keys, and
    // nothing is routed while the score window is disabled or the score hidden.
    if (target.window() != &m_frame || !m_scoreWindow.isEnabled() || !m_score.isVisible()) {
        return false;
    }
    // Keys the score does not handle map to Other and stay with their widget.
    const ScoreKey key = scoreKeyOf(press.key(), press.modifiers()).key;
    if (key == ScoreKey::Other) {
        return false;
    }
    if (isFunctionKey(key)) {
        return true;
    }
    // Any other score key goes to the score unless the target is in the browser pane, is the menu
    // bar, or takes text.
    return !isInside(target, m_browserPane) && !qobject_cast<const QMenuBar*>(&target) &&
           !takesText(target);
}

} // namespace velsora
