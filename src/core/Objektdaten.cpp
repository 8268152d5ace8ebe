/*
 * Fills the project description fields from section "Objektdaten" of a settings ini, either the
 * one LoadSettingsIni loads or one passed in.
 */
#include "core/Objektdaten.h"

#include "core/GlobalSettings.h"
#include "core/IniFile.h"
#include "core/UserFolders.h"

namespace vitrano {

void TObjektdaten::ObjektdatenAusIniVorbelegen(TObjektdaten& objektdaten) {
    ObjektdatenAusIniVorbelegen(objektdaten, LoadSettingsIni(QStringLiteral("Objektdaten.ini")));
}

void TObjektdaten::ObjektdatenAusIniVorbelegen(TObjektdaten& objektdaten, const TIniFile& ini) {
    const auto read = [&ini](const char* key) {
        // Each field reads its own short key; the empty default of ReadString makes a missing key
        // give an empty string, so every field is overwritten.
        return ini.ReadString(QStringLiteral("Objektdaten"), QString::fromLatin1(key));
    };
    objektdaten.Firma = read("fa");
    objektdaten.Nutzer = read("nutzer");
    objektdaten.Objekt = read("bv");
    objektdaten.Fassadenabschnitt = read("fassadenabschnitt");
    objektdaten.Stockwerk = read("stockwerk");
    objektdaten.Positionsnr = read("positionsnr");
    objektdaten.Weiteres1 = read("weiteres1");
    objektdaten.Weiteres2 = read("weiteres2");
    objektdaten.Weiteres3 = read("weiteres3");
}

} // namespace vitrano
