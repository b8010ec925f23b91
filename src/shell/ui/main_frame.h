#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QMainWindow>

#include "score_editor.h"
#include "shell/menu_rules.h"
#include "shell/menu_slot.h"
#include "shell/pane_layout.h"

class QAction;
class QMenu;

namespace velsora {

struct AppState;
struct ShellServices;
class BrowserPane;
class MessagePanel;
class ScoreWindow;
class SlidePanels;
enum class ScoreBar;

// The main frame (MDIMain): the menu bar and the pane area that stacks the score window and the
// browser pane. It paints the menu bar from AppState::menus and routes every command.
class MainFrame : public QMainWindow, public FrameCommands {
    Q_OBJECT
public:
    MainFrame(AppState& state, ShellServices& services);
    ~MainFrame() override;

    // Creates the panes inside the frame; the score window is created but not yet loaded.
    void createPanes(SlidePanels& panels);
    ScoreWindow& scoreWindow() const { return *m_scoreWindow; }
    BrowserPane& browserPane() const { return *m_browserPane; }
    MessagePanel& messagePanel() const { return *m_messagePanel; }
    QWidget* paneArea() const { return m_paneArea; }

    // The menu entry of a slot (for a menu or submenu, the entry that opens it).
    QAction* action(MenuSlot slot) const;

    // FrameCommands
    void runCommand(Command command) override;
    void menusChanged() override;
    std::string frameCaption() const override;
    void setFrameCaption(const std::string& caption) override;

    // A later part of the program takes over a command (options, help, printing and the like).
    void setCommandHandler(Command command, std::function<void()> handler);
    // Asked before the frame closes; false keeps it open. Run once the frame may close.
    void setCloseHandlers(std::function<bool()> queryClose, std::function<void()> closing);

    // Shows or hides a bar of the score window and gives its height to or takes it
    // from the browser pane.
    void setScoreBarVisible(ScoreBar bar, bool visible, int heightTwips);
    // Shows or hides the browser pane's tool bar and remembers its state in the settings.
    void setBrowserToolBarVisible(bool visible);
    // The score window grows (or shrinks) by a height taken from (or given to) the browser pane,
    // for the score's zoom.
    void growScoreWindow(int changeTwips);
    // Run after the panes followed a change of the frame's size.
    void setPaneAreaResizedHandler(std::function<void()> handler) {
        m_paneAreaResized = std::move(handler);
    }
    // The full-screen browser and the swapped order of the panes.
    void toggleFullScreen();
    void flipPanes();

    const PaneLayout& paneLayout() const { return m_layout; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void applyLayout();
    void onPaneAreaResized();
    void selectMode(ScoreMode mode);
    void modifyExercise();
    void showDetails();
    void showAbout();

    AppState& m_state;
    ShellServices& m_services;
    QWidget* m_paneArea = nullptr;
    ScoreWindow* m_scoreWindow = nullptr;
    BrowserPane* m_browserPane = nullptr;
    MessagePanel* m_messagePanel = nullptr;
    SlidePanels* m_panels = nullptr;
    std::array<QAction*, kMenuSlotCount> m_actions{};
    std::map<Command, std::function<void()>> m_handlers;
    std::function<bool()> m_queryClose;
    std::function<void()> m_closing;
    std::function<void()> m_paneAreaResized;
    PaneLayout m_layout;
    SavedMenuStates m_savedMenuStates{};
    bool m_closed = false;
};

} // namespace velsora
