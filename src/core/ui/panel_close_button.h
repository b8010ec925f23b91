#pragma once

class QToolButton;
class QWidget;

namespace velsora {

// The small "x" button in the corner of a slide-in panel; the panel connects its click.
QToolButton* makePanelCloseButton(QWidget* parent);

} // namespace velsora
