#pragma once

class QCoreApplication;

namespace velsora {

// Loads Qt's own Japanese texts (file dialogs, standard buttons, print dialogs), so that every
// window speaks the language of the program whatever the desktop's locale. False when Qt's
// translations are not installed; the dialogs then stay in English.
bool installQtTranslations(QCoreApplication& application);

} // namespace velsora
