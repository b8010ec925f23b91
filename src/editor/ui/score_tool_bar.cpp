#include "score_tool_bar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "editor/edit_modes.h"
#include "lamp_panel.h"
#include "tool_icons.h"

namespace velsora {

namespace {

QString qs(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ScoreToolBar::ScoreToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("tbToolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(22, 22));
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    const ToolBar layout;
    for (const ToolButton& button : layout.buttons()) {
        QAction* action = nullptr;
        switch (button.style) {
        case ToolButtonStyle::Separator:
            action = addSeparator();
            break;
        case ToolButtonStyle::DropDown: {
            m_noteButton = new QToolButton(this);
            m_noteButton->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(m_noteButton);
            for (const NoteValueMenuItem& item : noteValueMenuItems()) {
                QAction* choice = menu->addAction(qs(item.caption));
                choice->setObjectName(qs(item.key));
                connect(choice, &QAction::triggered, this,
                        [this, key = qs(item.key)] { emit noteValueChosen(key); });
            }
            m_noteButton->setMenu(menu);
            action = addWidget(m_noteButton);
            break;
        }
        default:
            action = addAction(QString());
            action->setCheckable(button.style == ToolButtonStyle::Check ||
                                 button.style == ToolButtonStyle::ButtonGroup);
            connect(action, &QAction::triggered, this,
                    [this, key = qs(button.key)] { emit buttonClicked(key); });
            break;
        }
        action->setObjectName(qs(button.key));
        m_actions.emplace(button.key, action);
    }
    m_lamps = new LampPanel(this);
    addWidget(m_lamps);
}

QAction* ScoreToolBar::action(std::string_view key) const {
    auto found = m_actions.find(key);
    return found == m_actions.end() ? nullptr : found->second;
}

void ScoreToolBar::sync(const EditModes& modes) {
    for (const ToolButton& button : modes.toolBar().buttons()) {
        QAction* act = action(button.key);
        if (act == nullptr) {
            continue;
        }
        act->setVisible(button.visible);
        if (button.style == ToolButtonStyle::Separator) {
            continue;
        }
        act->setEnabled(button.enabled);
        act->setChecked(button.pressed);
        QString tip = qs(button.toolTip);
        std::string& shown = m_images[button.key];
        if (shown != button.image) {
            shown = button.image;
            QIcon icon = toolIcon(button.image);
            if (button.style == ToolButtonStyle::DropDown) {
                m_noteButton->setIcon(icon);
            } else {
                act->setIcon(icon);
            }
        }
        if (button.style == ToolButtonStyle::DropDown) {
            m_noteButton->setToolTip(tip);
            m_noteButton->setEnabled(button.enabled);
        } else {
            act->setToolTip(tip);
            act->setText(tip);
        }
    }
    m_lamps->sync(modes);
}

} // namespace velsora
