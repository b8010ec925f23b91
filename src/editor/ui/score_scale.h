#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace velsora {

// How large the score is on screen. The model keeps its own pixel geometry; every widget that
// draws the score, stands on it or takes the pointer over it maps through this one factor.
class ScoreScale {
public:
    static constexpr double kSmallest = 0.25;
    static constexpr double kLargest = 8;

    double factor() const { return m_factor; }
    // Limited to kSmallest ... kLargest, so that a bad value never folds the score away.
    void setFactor(double factor) {
        m_factor = std::isfinite(factor) ? std::clamp(factor, kSmallest, kLargest) : 1.0;
    }

    double toScreen(double modelPixels) const { return modelPixels * m_factor; }
    double toModel(double screenPixels) const { return screenPixels / m_factor; }
    QPointF toModel(QPointF screen) const { return screen / m_factor; }
    QPointF toScreen(QPointF model) const { return model * m_factor; }
    // Whole screen pixels of a model length or position.
    int pixels(double modelPixels) const {
        return static_cast<int>(std::lround(modelPixels * m_factor));
    }
    // A model box on whole screen pixels: its edges are rounded, so that neighbouring boxes
    // still meet.
    QRect toScreen(const QRectF& model) const {
        const int left = pixels(model.left());
        const int top = pixels(model.top());
        return QRect(left, top, pixels(model.right()) - left, pixels(model.bottom()) - top);
    }

private:
    double m_factor = 1;
};

} // namespace velsora
