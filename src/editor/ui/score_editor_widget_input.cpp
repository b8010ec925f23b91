// Pointer and key events of the score window, handed to the editing engine.

#include <QKeyEvent>
#include <QLabel>

#include "chord_member_controls.h"
#include "editor/chord_boxes.h"
#include "editor/fault_marks.h"
#include "editor/pointer_entry.h"
#include "pen_cursor.h"
#include "score_editor_widget.h"
#include "score_keys.h"
#include "score_widget.h"

namespace velsora {

namespace {

// Half-open bounds: left and top are inside, right and bottom are not. For example, left 10 with
// width 5 covers x from 10 up to but not including 15, so two items that touch are never both hit.
bool contains(const ScoreItem& item, QPointF p) {
    return p.x() >= item.left && p.x() < item.left + item.width && p.y() >= item.top &&
           p.y() < item.top + item.height;
}

// A bare modifier press is returned early without being accepted, so it never reaches
// handleScoreKey.
bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

int ScoreEditorWidget::noteAt(int surface, QPointF p) const {
    return noteAtPointer(m_model, surface, p.x(), p.y());
}

int ScoreEditorWidget::symbolAt(int surface, QPointF p) const {
    // Returns the first match in the order the elements are stored. Index 0 and "fix" items are
    // never hit.
    for (const auto& [index, item] : m_model.score().symbols().elements()) {
        if (index > 0 && item.visible && item.surface == surface && !item.isFix() &&
            contains(item, p)) {
            return index;
        }
    }
    return 0;
}

int ScoreEditorWidget::chordBoxAt(int surface, QPointF p) const {
    for (const auto& [index, box] : m_model.score().chordBoxes().elements()) {
        if (index > 0 && box.visible && box.surface == surface && contains(box, p)) {
            return index;
        }
    }
    return 0;
}

// Only surface 0 has tips. A note under the point comes before a chord box, and the result is
// empty when there is neither a note nor an empty box.
QString ScoreEditorWidget::tipAt(QPointF p) const {
    if (int note = noteAt(0, p); note != 0) {
        return QString::fromStdString(faultTipOf(m_model, note));
    }
    const int boxIndex = chordBoxAt(0, p);
    if (const ScoreItem* box = m_model.score().chordBoxes().find(boxIndex);
        boxIndex != 0 && box != nullptr && isEmptyChordBox(*box)) {
        return QString::fromUtf8(kEmptyChordBoxTip.data(),
                                 static_cast<qsizetype>(kEmptyChordBoxTip.size()));
    }
    return {};
}

void ScoreEditorWidget::showPointerFeedback(const PointerFeedback& feedback) {
    ScoreWidget* score = m_surfaces[0];
    bool dragging = m_model.editing().isDragging;
    // Cursor precedence: a refused drop first, then an ongoing drag, then the pen. The pen cursor
    // is built once, on first use, and kept in a static.
    if (feedback.shape == PointerShape::NoDrop) {
        score->setCursor(Qt::ForbiddenCursor);
    } else if (dragging) {
        score->setCursor(Qt::ClosedHandCursor);
    } else if (feedback.shape == PointerShape::Pen) {
        static const QCursor pen = penCursor();
        score->setCursor(pen);
    } else {
        score->setCursor(Qt::ArrowCursor);
    }
    if (!feedback.showNoteName) {
        m_noteName->hide();
        return;
    }
    placeNoteName(feedback);
}

void ScoreEditorWidget::placeNoteName(const PointerFeedback& feedback) {
    m_noteName->setText(QString::fromStdString(feedback.noteName));
    m_noteName->adjustSize();
    const QPointF at = m_surfaces[0]->toWidget(QPointF(feedback.noteNameX, feedback.noteNameY));
    // The label's left edge is one label-width to the right of the mapped point. For example, x
    // 200 with a label 30 wide puts it at 230.
    m_noteName->move(static_cast<int>(m_noteName->width() + at.x()), static_cast<int>(at.y()));
    m_noteName->show();
    m_noteName->raise();
}

void ScoreEditorWidget::pointerMoved(int surface, QPointF p, Qt::KeyboardModifiers) {
    // Surface 2 clears both kinds of hover on the member controls; every other surface clears only
    // the first. Only surface 0 tracks the pointer after that.
    if (surface == 2) {
        m_controls->clearHover(true, true);
        return;
    }
    m_controls->clearHover(true, false);
    if (surface != 0) {
        return;
    }
    PointerFeedback feedback;
    // During a drag, the note under the pointer is ignored and 0 is passed, so tracking follows
    // the drag. Otherwise a note comes before a symbol.
    if (m_model.editing().isDragging) {
        feedback = trackPointer(m_model, p.x(), p.y(), 0);
    } else if (int note = noteAt(0, p); note != 0) {
        feedback = trackPointer(m_model, p.x(), p.y(), note);
    } else if (symbolAt(0, p) != 0) {
        feedback = trackPointerOverSymbol(m_model, p.x(), p.y());
    } else {
        feedback = trackPointer(m_model, p.x(), p.y(), 0);
    }
    showPointerFeedback(feedback);
    refresh();
}

void ScoreEditorWidget::pointerPressed(int surface, QPointF p, Qt::MouseButton button,
                                       Qt::KeyboardModifiers mods) {
    if (button != Qt::LeftButton || surface == 2) {
        return;
    }
    bool shift = mods.testFlag(Qt::ShiftModifier);
    // A chord box is tested before anything else, on surfaces 0 and 1 alike. A click that selects
    // nothing beeps.
    if (int box = chordBoxAt(surface, p); box != 0) {
        std::optional<ChordBoxClick> click = clickChordBox(m_model, box, m_hideChordBoxTip);
        if (click && !click->selected) {
            beep();
        } else if (click && click->armTip) {
            emit chordTipArmed();
        }
        refresh();
        return;
    }
    if (surface != 0) {
        return;
    }
    bool accepted = true;
    if (int note = noteAt(0, p); note != 0) {
        accepted = pressOnNote(m_model, note, p.x(), p.y(), shift);
    } else if (symbolAt(0, p) != 0) {
        // Accidentals and dots take no clicks; a note being placed from the keyboard still
        // refuses every press.
        accepted =
            m_model.editing().keyboardNote == 0 || m_model.editing().editMode == EditMode::Piano;
    } else {
        accepted = pressOnScore(m_model, p.x(), p.y(), shift);
    }
    if (!accepted) {
        beep();
    }
    // When the press starts a drag, the closed hand is shown at once instead of waiting for the
    // next move.
    if (m_model.editing().isDragging) {
        m_surfaces[0]->setCursor(Qt::ClosedHandCursor);
    }
    refresh();
}

void ScoreEditorWidget::pointerReleased(int surface, QPointF p, Qt::MouseButton button,
                                        Qt::KeyboardModifiers mods) {
    // Only a drag on surface 0 is finished here; other releases are ignored.
    if (button != Qt::LeftButton || surface != 0 || !m_model.editing().isDragging) {
        return;
    }
    ReleaseOutcome outcome = releaseDrag(m_model, p.x(), p.y(), mods.testFlag(Qt::ShiftModifier));
    if (outcome.beep) {
        beep();
    }
    // Replaying the move at the release point updates the cursor and note name for the dropped
    // state. pointerMoved also does the refresh.
    pointerMoved(0, p, mods);
}

void ScoreEditorWidget::pointerDoubleClicked(int surface, QPointF p, Qt::MouseButton button) {
    // Double clicks do nothing in Piano mode. On a chord box, the pending tip is cancelled before
    // the dialog opens.
    if (button != Qt::LeftButton || surface == 2 || m_model.editing().editMode == EditMode::Piano) {
        return;
    }
    if (chordBoxAt(surface, p) != 0) {
        emit chordTipCancelled();
        chordInput();
        return;
    }
    if (surface != 0 || noteAt(0, p) == 0) {
        return;
    }
    // While a note is being placed from the keyboard, reversing stems is refused with a beep.
    if (m_model.editing().keyboardNote != 0) {
        beep();
        return;
    }
    m_model.reverseSelected();
    refresh();
}

void ScoreEditorWidget::keyPressed(QKeyEvent* event) {
    if (isModifierKey(event->key())) {
        return;
    }
    // The event is accepted so that it does not travel to parent widgets. The order that follows
    // is: tip cancel, beep, command, then refresh.
    event->accept();
    KeyResponse response = handleScoreKey(m_model, scoreKeyOf(event->key(), event->modifiers()));
    if (response.cancelChordTip) {
        emit chordTipCancelled();
    }
    if (response.beep) {
        beep();
    }
    handleKeyCommand(response);
    refresh();
}

} // namespace velsora
