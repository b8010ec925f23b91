#pragma once

#include <QElapsedTimer>

namespace velsora {

// Paces the steps of the sliding animations: between two steps pending window events run and
// the step waits until 10 ms have passed since the previous one. Tests use a pacer that does not
// wait, so an animation runs to its end at once.
class AnimationPacer {
public:
    virtual ~AnimationPacer() = default;
    // Called after each step of an animation.
    virtual void pace();
    // Called before the first step.
    virtual void begin();

private:
    QElapsedTimer m_sinceStep;
};

} // namespace velsora
