/*
 * Builds the score tool bar once from a default ToolBar layout, then keeps it in step with the
 * editing state. Each layout button becomes one action in the same order, so sync pairs the i-th
 * live button with the i-th action by position and needs the same button order as the one built.
 * Command buttons report buttonClicked; the drop-down's menu items report noteValueChosen.
 */
#include "score_tool_bar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "editor/edit_modes.h"
#include "lamp_panel.h"
#include "tool_icons.h"

namespace velsora {

namespace {

// Copies by explicit length, so the view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ScoreToolBar::ScoreToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("scoreToolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(22, 22));
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    const ToolBar layout;
    int separators = 0;
    for (const ToolButton& button : layout.buttons()) {
        QAction* action = nullptr;
        switch (button.style) {
        case ToolButtonStyle::Separator:
            action = addSeparator();
            // Numbered from 1 in order, so the third separator is named Separator3.
            action->setObjectName(QStringLiteral("Separator%1").arg(++separators));
            break;
        case ToolButtonStyle::DropDown: {
            // InstantPopup opens the menu on any click, so the button itself reports nothing; only
            // its menu items do.
            m_noteButton = new QToolButton(this);
            m_noteButton->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(m_noteButton);
            for (const NoteValueMenuItem& item : noteValueMenuItems()) {
                QAction* choice = menu->addAction(qs(item.caption));
                choice->setObjectName(qs(commandInfo(item.command).name));
                connect(choice, &QAction::triggered, this,
                        [this, command = item.command] { emit noteValueChosen(command); });
            }
            m_noteButton->setMenu(menu);
            action = addWidget(m_noteButton);
            action->setObjectName(QStringLiteral("Note"));
            m_noteAction = action;
            break;
        }
        default: {
            const Command command = *button.command;
            action = addAction(QString());
            action->setObjectName(qs(commandInfo(command).name));
            // Only these styles can show a pressed state; sync's setChecked does nothing on the
            // others.
            action->setCheckable(button.style == ToolButtonStyle::Check ||
                                 button.style == ToolButtonStyle::ButtonGroup);
            connect(action, &QAction::triggered, this,
                    [this, command] { emit buttonClicked(command); });
            m_commandActions[commandIndex(command)] = action;
            break;
        }
        }
        // Every button, separators and drop-down included, takes one slot, keeping m_actions
        // aligned with the layout.
        m_actions.push_back(action);
    }
    m_images.resize(m_actions.size());
    m_lamps = new LampPanel(this);
    addWidget(m_lamps);
}

void ScoreToolBar::sync(const EditModes& modes) {
    const std::vector<ToolButton>& buttons = modes.toolBar().buttons();
    // Stops at the shorter list, so extra buttons or actions are left untouched.
    for (std::size_t i = 0; i < buttons.size() && i < m_actions.size(); ++i) {
        const ToolButton& button = buttons[i];
        QAction* act = m_actions[i];
        act->setVisible(button.visible);
        if (button.style == ToolButtonStyle::Separator) {
            continue;
        }
        act->setEnabled(button.enabled);
        act->setChecked(button.pressed);
        QString tip = qs(button.toolTip);
        std::string& shown = m_images[i];
        // Icons are rebuilt only when the key changes, since toolIcon paints a pixmap each time.
        if (shown != button.image) {
            shown = button.image;
            QIcon icon = toolIcon(button.image);
            if (button.style == ToolButtonStyle::DropDown) {
                m_noteButton->setIcon(icon);
            } else {
                act->setIcon(icon);
            }
        }
        // The drop-down's tip and enablement belong on its visible tool button, not on the action
        // holding it.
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
