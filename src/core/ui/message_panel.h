#pragma once

#include <QFrame>
#include <QString>

class QCheckBox;
class QLabel;
class QToolButton;

namespace velsora {

class MessagePresenter;
class SlidePanels;
struct Settings;

// The slide-in message panel: a text beside the score window, closed by a click on
// it or its close button. For the chord-box tip (tag "Chord") it offers a box for not showing
// the tip again, which is kept in the settings.
class MessagePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidthPixels = 280;
    static constexpr const char* kChordTag = "Chord";
    static constexpr const char* kHintTag = "Hint";

    MessagePanel(QWidget* area, SlidePanels& panels, Settings& settings,
                 MessagePresenter& presenter);

    // Sets the text and the tag and slides the panel in. A panel already on screen
    // only takes the new text. While the congratulation runs and another panel is open, the
    // panel beeps and stays closed; otherwise the other panel is closed first.
    void showPanel(const QString& text, const QString& tag);

    // Whether the panel is on screen (loaded and enabled).
    bool isOpen() const { return m_open; }
    QString tag() const { return m_tag; }
    QString text() const;

    QLabel* textLabel() const { return m_textLabel; }
    QCheckBox* dontShowAgainBox() const { return m_dontShowAgainBox; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeByUser();
    void unload();

    SlidePanels& m_panels;
    Settings& m_settings;
    MessagePresenter& m_presenter;
    QLabel* m_textLabel = nullptr;
    QCheckBox* m_dontShowAgainBox = nullptr;
    QToolButton* m_closeButton = nullptr;
    QString m_tag;
    bool m_open = false;
};

} // namespace velsora
