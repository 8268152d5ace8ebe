/*
 * Brings the translator, the translated message catalogue and the language folder in line with one
 * language: the active one from "sprache.ini", one chosen by code, or none.
 */
#include "l10n/Localisation.h"

#include "core/GlobalSettings.h"
#include "core/IniFile.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "l10n/LanguageList.h"

namespace vitrano {

void StartLocalisation() {
    Translator().SpracheAusIniLaden();
    // The catalogue is translated from the translator, so this step must come after the language
    // is loaded.
    FRStringResource().Uebersetzen(Translator());
    LanguageFolderAusIni(SprachIniLesen());
}

bool StartLocalisation(int code) {
    const TIniFile ini = SprachIniLesen();
    for (const TSprachEintrag& sprache : SprachenLesen(ini)) {
        if (sprache.Code == code) {
            Translator().SpracheLaden(ini, code);
            FRStringResource().Uebersetzen(Translator());
            GlobalSettings().LanguageFolder = LanguageFolderFor(sprache.Name);
            return true;
        }
    }
    // An unknown code still leaves a working interface, because the active language is started
    // instead.
    StartLocalisation();
    return false;
}

void ResetLocalisation() {
    Translator() = Tlanguage();
    FRStringResource().Uebersetzen(Translator());
}

} // namespace vitrano
