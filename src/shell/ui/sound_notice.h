#pragma once

#include <string>

class QMainWindow;

namespace velsora {

// The status-bar text while the program runs without any sound output.
inline constexpr const char* kSilentPlaybackNotice =
    "音声出力が見つからないため、音を鳴らさずに動作しています。";

// Tells the user that playback is silent without stopping anything: the device warning in a box
// that does not block start-up, and a lasting notice in the frame's status bar.
void showSilentPlaybackNotice(QMainWindow& frame, const std::string& warning);

} // namespace velsora
