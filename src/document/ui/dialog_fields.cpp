/*
 * Gives line edits focus behaviour through an event filter and builds the OK and Cancel buttons.
 * setFieldBehaviour creates a FieldGuard whose QObject parent is the field, so the guard is
 * deleted with its box. The guard watches that box's focus-in and focus-out and defers both the
 * entry action and a refusal to the event loop. Its m_refusing flag keeps the focus changes caused
 * by a refusal from setting off another round.
 */
#include "dialog_fields.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace velsora {

namespace {

class FieldGuard : public QObject {
public:
    FieldGuard(QLineEdit& field, FieldBehaviour behaviour)
        : QObject(&field), m_field(field), m_behaviour(std::move(behaviour)) {}

    // The filter always returns false, so the line edit still gets every event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_field) {
            return false;
        }
        if (event->type() == QEvent::FocusIn && m_behaviour.onEnter && !m_refusing) {
            // After the focus change, or the click that gave the focus would undo a selection.
            QTimer::singleShot(0, &m_field, [this] { m_behaviour.onEnter(m_field); });
        } else if (event->type() == QEvent::FocusOut && m_behaviour.accepts && !m_refusing) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Only Tab, Backtab and mouse changes count as leaving. Focus taken by a message box,
            // another window or code gives other reasons and skips the check.
            const bool userMoved = reason == Qt::TabFocusReason ||
                                   reason == Qt::BacktabFocusReason ||
                                   reason == Qt::MouseFocusReason;
            if (userMoved && !m_behaviour.accepts(m_field)) {
                // The refusal waits until the current focus change has finished, then takes the
                // focus back.
                QTimer::singleShot(0, &m_field, [this] { refuse(); });
            }
        }
        return false;
    }

private:
    void refuse() {
        // While the flag is set, the focus events caused by the message and by setFocus run
        // neither onEnter nor the check. selectAll then selects the text in place of onEnter.
        m_refusing = true;
        if (m_behaviour.refuse) {
            m_behaviour.refuse();
        }
        m_field.setFocus(Qt::OtherFocusReason);
        m_field.selectAll();
        m_refusing = false;
    }

    QLineEdit& m_field;
    FieldBehaviour m_behaviour;
    bool m_refusing = false;
};

} // namespace

void setFieldBehaviour(QLineEdit& field, FieldBehaviour behaviour) {
    field.installEventFilter(new FieldGuard(field, std::move(behaviour)));
}

void selectAllOnEnter(QLineEdit& field) {
    setFieldBehaviour(field, {[](QLineEdit& f) { f.selectAll(); }, nullptr, nullptr});
}

QDialogButtonBox* okCancelButtons(QDialog& dialog, ButtonFocus focus) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("ok");
    // As the default button, OK is the one Enter in the dialog presses.
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton("ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    cancel->setObjectName("cancel");
    if (focus == ButtonFocus::Never) {
        ok->setFocusPolicy(Qt::NoFocus);
        cancel->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace velsora
