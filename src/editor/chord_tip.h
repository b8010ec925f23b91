#pragma once

#include <string_view>

namespace velsora {

// The tip appears this long after the click on an empty chord box.
inline constexpr int kChordTipDelayMilliseconds = 1000;

// The tip's text and the message panel's tag for it.
inline constexpr std::string_view kChordTipText =
    "和音記号を入力するには、和音ボックスを直接ダブルクリックするか、"
    "入力する和音ボックスを選択して、表示メニューの和音入力ｳｨﾝﾄﾞｳをクリックしてください｡";
inline constexpr std::string_view kChordTipTag = "Chord";

// What the tip does with the message panel when its timer fires.
enum class ChordTipAction {
    None,             // the tip is already on screen
    Show,             // the panel is closed: show the tip
    CloseOtherAndShow // the panel shows another message: close it, then show the tip
};
ChordTipAction chordTipAction(bool panelOpen, std::string_view panelTag);

// The delayed chord-input tip. Clicking an empty chord box starts the wait (unless the user turned
// the tip off); the student getting on with it, by a double click on a box or a key on the score,
// makes the tip unnecessary. It shows at most once per wait.
class ChordTipTimer {
public:
    // Arms the timer unless hideChordBoxTip is set; returns whether it is armed.
    bool arm(bool hideChordBoxTip);
    void cancel() { m_armed = false; }
    // The timer fired: disarms it and returns whether it was armed (the tip is then due).
    bool fire();
    bool armed() const { return m_armed; }

private:
    bool m_armed = false;
};

} // namespace velsora
