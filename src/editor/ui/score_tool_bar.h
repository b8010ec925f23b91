#pragma once

#include <array>
#include <string>
#include <vector>

#include <QToolBar>

#include "editor/command.h"

class QAction;
class QToolButton;

namespace velsora {

class EditModes;
class LampPanel;

// The score window's tool bar: the 31 buttons in creation order, the "Note" drop-down with its
// four note values, and the lamps at the right. It shows the editing state machine and reports
// the command of a click; it decides nothing itself.
class ScoreToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ScoreToolBar(QWidget* parent = nullptr);

    // Visibility, enablement, pressed state, image and tool tip of every button, and the lamps.
    void sync(const EditModes& modes);

    // The action of a command's button, or null for a command without a button.
    QAction* action(Command command) const { return m_commandActions[commandIndex(command)]; }
    // The action that holds the "Note" drop-down button, and the button itself.
    QAction* noteAction() const { return m_noteAction; }
    QToolButton* noteButton() const { return m_noteButton; }
    LampPanel* lamps() const { return m_lamps; }

signals:
    // A button was clicked (not the "Note" drop-down, whose items report noteValueChosen).
    void buttonClicked(velsora::Command command);
    // An item of the "Note" drop-down: one of the four note-value commands.
    void noteValueChosen(velsora::Command command);

private:
    // The actions in button order, separators and the drop-down included.
    std::vector<QAction*> m_actions;
    std::array<QAction*, kCommandCount> m_commandActions{};
    // The image each button shows, so that icons are loaded on changes only.
    std::vector<std::string> m_images;
    QAction* m_noteAction = nullptr;
    QToolButton* m_noteButton = nullptr;
    LampPanel* m_lamps = nullptr;
};

} // namespace velsora
