#pragma once

#include <functional>

#include <QObject>

class QDialog;
class QDialogButtonBox;
class QLineEdit;

namespace velsora {

// What a text box of the authoring dialogs does when it gets or loses the focus.
struct FieldBehaviour {
    // Runs when the box gets the focus (select the text, put the caret at the end...).
    std::function<void(QLineEdit&)> onEnter;
    // Checked when the user moves the focus elsewhere; on false the box refuses and keeps the
    // focus.
    std::function<bool(QLineEdit&)> accepts;
    // Shows why the box refused.
    std::function<void()> refuse;
};

// Gives a text box its focus behaviour. Leaving counts only when the user moves on by keyboard or
// mouse; a message box or another window taking the focus does not trigger the check.
void setFieldBehaviour(QLineEdit& field, FieldBehaviour behaviour);

// The usual entry behaviour: the whole text is selected.
void selectAllOnEnter(QLineEdit& field);

// The "OK" and "ｷｬﾝｾﾙ" buttons of a dialog, wired to its accept and reject. In dialogs whose boxes
// check their text on leaving, the buttons take no focus, so pressing them never runs a box's
// check first: OK checks every box itself and Cancel checks nothing.
enum class ButtonFocus { Takes, Never };
QDialogButtonBox* okCancelButtons(QDialog& dialog, ButtonFocus focus);

} // namespace velsora
