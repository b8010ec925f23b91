#pragma once

#include <QCursor>

namespace velsora {

// The pointer over the score in Write mode: a pen whose tip is the hot spot.
QCursor penCursor();

} // namespace velsora
