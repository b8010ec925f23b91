#pragma once

#include <map>
#include <string>
#include <string_view>

#include <QToolBar>

class QAction;
class QToolButton;

namespace velsora {

class EditModes;
class LampPanel;

// The score window's tool bar tbToolBar: the 31 keyed buttons in creation order, the "Note"
// drop-down with its four note values, and the lamps at the right. It shows the editing state
// machine and reports clicks by key; it decides nothing itself.
class ScoreToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ScoreToolBar(QWidget* parent = nullptr);

    // Visibility, enablement, pressed state, image and tool tip of every button, and the lamps.
    void sync(const EditModes& modes);

    // The action of a button key (separators included), or null.
    QAction* action(std::string_view key) const;
    // The "Note" drop-down button.
    QToolButton* noteButton() const { return m_noteButton; }
    LampPanel* lamps() const { return m_lamps; }

signals:
    // A button was clicked (not the "Note" drop-down, whose items report noteValueChosen).
    void buttonClicked(const QString& key);
    // An item of the "Note" drop-down: "Whole", "Half", "Quarter" or "Eighth".
    void noteValueChosen(const QString& itemKey);

private:
    std::map<std::string, QAction*, std::less<>> m_actions;
    std::map<std::string, std::string, std::less<>> m_images;
    QToolButton* m_noteButton = nullptr;
    LampPanel* m_lamps = nullptr;
};

} // namespace velsora
