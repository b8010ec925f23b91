/*
 * Translates a Qt key code and its modifiers into the score's KeyPress. Shift, Ctrl and Alt are
 * copied as flags, and a fixed set of keys map to ScoreKey values. Digits also keep their number.
 * Keys outside these cases leave press.key as KeyPress first set it.
 */
#include "score_keys.h"

namespace velsora {

KeyPress scoreKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    KeyPress press;
    press.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    // The keypad flag separates the numeric pad's plus, minus and decimal comma from the same
    // characters on the main keyboard.
    const bool pad = modifiers.testFlag(Qt::KeypadModifier);
    switch (qtKey) {
    case Qt::Key_Up:
        press.key = ScoreKey::Up;
        break;
    case Qt::Key_Down:
        press.key = ScoreKey::Down;
        break;
    case Qt::Key_Left:
        press.key = ScoreKey::Left;
        break;
    case Qt::Key_Right:
        press.key = ScoreKey::Right;
        break;
    case Qt::Key_R:
        press.key = ScoreKey::R;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = ScoreKey::Enter;
        break;
    case Qt::Key_Escape:
        press.key = ScoreKey::Escape;
        break;
    case Qt::Key_Home:
        press.key = ScoreKey::Home;
        break;
    case Qt::Key_PageUp:
        press.key = ScoreKey::PageUp;
        break;
    case Qt::Key_PageDown:
        press.key = ScoreKey::PageDown;
        break;
    case Qt::Key_Space:
        press.key = ScoreKey::Space;
        break;
    case Qt::Key_F5:
        press.key = ScoreKey::F5;
        break;
    case Qt::Key_F6:
        press.key = ScoreKey::F6;
        break;
    case Qt::Key_F7:
        press.key = ScoreKey::F7;
        break;
    case Qt::Key_F8:
        press.key = ScoreKey::F8;
        break;
    case Qt::Key_Plus:
        press.key = pad ? ScoreKey::PadPlus : ScoreKey::Other;
        break;
    case Qt::Key_Minus:
        press.key = pad ? ScoreKey::PadMinus : ScoreKey::Other;
        break;
    case Qt::Key_Period:
    case Qt::Key_Comma: // the numeric pad's decimal key on keyboards with a decimal comma
        // A period always counts as Decimal. A comma counts only when it comes from the pad; a
        // comma from the main keyboard becomes Other.
        press.key = qtKey == Qt::Key_Period || pad ? ScoreKey::Decimal : ScoreKey::Other;
        break;
    default:
        // Qt's digit codes are consecutive, so Key_7 - Key_0 gives 7. Digits on the pad use the
        // same codes, so both rows give Digit.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            press.key = ScoreKey::Digit;
            press.digit = qtKey - Qt::Key_0;
        }
        break;
    }
    return press;
}

} // namespace velsora
