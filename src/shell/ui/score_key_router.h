#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace velsora {

// Hands the score's keys to the answer score while another widget of the main frame holds the
// keyboard: a panel beside the score, a tool bar button, the tempo slider, or the frame itself
// once the focus was lost. The score takes the focus back, so the keys of the score work
// whatever was clicked last. Text fields and the browser pane keep their own keys, except F5 to
// F8, which reach the score from anywhere in the frame.
class ScoreKeyRouter : public QObject {
public:
    ScoreKeyRouter(QWidget& frame, QWidget& scoreWindow, QWidget& score, QWidget& browserPane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool routes(const QWidget& target, const QKeyEvent& press) const;

    QWidget& m_frame;
    QWidget& m_scoreWindow;
    QWidget& m_score;
    QWidget& m_browserPane;
};

} // namespace velsora
