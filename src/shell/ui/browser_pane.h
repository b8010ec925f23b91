#pragma once

#include <functional>
#include <map>
#include <string>

#include <QWidget>

class QComboBox;
class QLabel;
class QToolBar;
class QAction;

namespace velsora {

// The exercise browser pane (frmVLSBrowser) in the frame below (or, swapped, above) the score
// window: its tool bar and the page area. The page area shows the start address until the
// browser itself is built; the layout buttons already work.
class BrowserPane : public QWidget {
    Q_OBJECT
public:
    BrowserPane(QWidget* area);

    // StartingAddress, set by start-up before loading.
    void setStartingAddress(const std::string& address);
    const std::string& startingAddress() const { return m_startingAddress; }
    // Loading: navigates to the starting address.
    void load();

    // BarVisible2: shows or hides the tool bar and places the page control below it. Returns
    // the browser tool bar state (1 shown, 2 hidden).
    int setToolbarVisible(bool visible);
    bool isToolbarVisible() const;

    // The tool bar buttons that the frame's full-screen mode changes.
    void setAllDisplayToolTip(const QString& tip);
    void setFlipEnabled(bool enabled);
    // The page control is hidden while the full-screen animation runs.
    void setPageVisible(bool visible);
    QWidget* page() const;

    // The button actions by key ("Back", "Forward", "Stop", "Refresh", "Home", "AllDisplay",
    // "Flip", "Print"); onButton receives the key of a clicked button.
    QAction* button(const std::string& key) const;
    void setButtonHandler(std::function<void(const std::string& key)> handler);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePage();

    QToolBar* m_toolBar;
    QComboBox* m_cboAddress;
    QLabel* m_page;
    std::map<std::string, QAction*> m_buttons;
    std::function<void(const std::string&)> m_handler;
    std::string m_startingAddress;
};

} // namespace velsora
