#pragma once

#include <QString>

namespace vitrano {

// Loads Qt's own translations (the standard buttons of message boxes, the file dialogs) for the
// language whose folder is given ("de/", "fr/"), replacing those loaded before. False when Qt
// has none for it; English needs none, as Qt's own texts are English.
bool InstallQtTranslations(const QString& languageFolder);

} // namespace vitrano
