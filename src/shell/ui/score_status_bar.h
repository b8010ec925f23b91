#pragma once

#include <array>

#include <QString>
#include <QWidget>

class QLabel;

namespace velsora {

// The panels of the score window's status bar: the key name ("Key"), the pitch and
// bar/beat of the note just placed (panels 2 and 3), the pitch and bar/beat under the pointer
// (panels 4 and 5), the exercise code ("File") and the task text ("Text").
enum class StatusPanel {
    Key,
    PlacedPitch,
    PlacedPosition,
    PointerPitch,
    PointerPosition,
    File,
    Text
};

class ScoreStatusBar : public QWidget {
    Q_OBJECT
public:
    // 300 twips.
    static constexpr int kHeightPixels = 20;

    explicit ScoreStatusBar(QWidget* parent = nullptr);

    void setPanelText(StatusPanel panel, const QString& text);
    QString panelText(StatusPanel panel) const;
    QLabel* panel(StatusPanel panel) const;

private:
    std::array<QLabel*, 7> m_panels{};
};

} // namespace velsora
