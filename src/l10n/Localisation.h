#pragma once

namespace vitrano {

// Start-up of the translated interface, before any form exists: the translator reads
// "sprache.ini" in the program folder and loads the active language, the message catalogue is
// translated, and LanguageFolder is set from the active language.
void StartLocalisation();
// The same for the language of the code (81 German, 44 English, 33 French) instead of the
// active one; false, with the active language started, when "sprache.ini" has no such language.
bool StartLocalisation(int code);

// Back to the untranslated German interface (for tests).
void ResetLocalisation();

} // namespace vitrano
