#include "dialog_fields.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace velsora {

namespace {

class FieldGuard : public QObject {
public:
    FieldGuard(QLineEdit& field, FieldBehaviour behaviour)
        : QObject(&field), m_field(field), m_behaviour(std::move(behaviour)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_field) {
            return false;
        }
        if (event->type() == QEvent::FocusIn && m_behaviour.onEnter && !m_refusing) {
            // After the focus change, or the click that gave the focus would undo a selection.
            QTimer::singleShot(0, &m_field, [this] { m_behaviour.onEnter(m_field); });
        } else if (event->type() == QEvent::FocusOut && m_behaviour.accepts && !m_refusing) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool userMoved = reason == Qt::TabFocusReason ||
                                   reason == Qt::BacktabFocusReason ||
                                   reason == Qt::MouseFocusReason;
            if (userMoved && !m_behaviour.accepts(m_field)) {
                QTimer::singleShot(0, &m_field, [this] { refuse(); });
            }
        }
        return false;
    }

private:
    void refuse() {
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

} // namespace velsora
