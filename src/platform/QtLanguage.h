#pragma once
// Qt's own texts (the file dialogs, the standard buttons, Qt's messages) in the window's
// language: Chinese unless the window is English. Without Qt's Chinese translation on the
// machine they stay English.

#include <QString>

namespace QtLanguage {

// The folder Qt's translations are installed in.
QString translationsFolder();

// Switches Qt's texts to English or to Chinese from `folder`'s translation; true when the
// Chinese translation is in use afterwards.
bool use(bool english, const QString &folder = translationsFolder());

} // namespace QtLanguage
