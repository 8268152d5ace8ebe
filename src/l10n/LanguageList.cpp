/*
 * Reads the language list and the active choice from section "Language" of "sprache.ini", and maps
 * a language to its data folder. Numeric keys name the language files, and the key "active" holds
 * the chosen code. LanguageFolderAusIni joins the two and stores the folder in the global
 * settings.
 */
#include "l10n/LanguageList.h"

#include "core/GlobalSettings.h"
#include "core/UserFolders.h"

namespace vitrano {

namespace {

const QString LanguageSection = QStringLiteral("Language");
const QString TxtExtension = QStringLiteral(".txt");

} // namespace

TIniFile SprachIniLesen() {
    return LoadSettingsIni(QStringLiteral("sprache.ini"));
}

QString SprachIniPfad() {
    return SettingsFileToWrite(QStringLiteral("sprache.ini"));
}

std::vector<TSprachEintrag> SprachenLesen(const TIniFile& ini) {
    std::vector<TSprachEintrag> sprachen;
    for (const QString& key : ini.ReadSection(LanguageSection)) {
        const QString value = ini.ReadString(LanguageSection, key).toLower();
        bool isNumber = false;
        const int code = key.toInt(&isNumber);
        // Keys such as "active" fail the number check and are skipped; "44=English.txt" becomes
        // code 44 with the name "english".
        if (!value.contains(TxtExtension) || !isNumber) {
            continue;
        }
        sprachen.push_back({code, QString(value).remove(TxtExtension)});
    }
    return sprachen;
}

int AktiverSprachCode(const TIniFile& ini) {
    bool isNumber = false;
    const int code = ini.ReadString(LanguageSection, QStringLiteral("active")).toInt(&isNumber);
    return isNumber ? code : GermanLanguageCode;
}

QString SprachDateiName(const TIniFile& ini, int code) {
    return ini.ReadString(LanguageSection, QString::number(code));
}

QString LanguageFolderFor(const QString& languageName) {
    const QString name = languageName.toLower();
    if (name == u"deutsch") {
        return QStringLiteral("de/");
    }
    if (name == u"french" || name == u"francais") {
        return QStringLiteral("fr/");
    }
    if (name == u"polish") {
        return QStringLiteral("pl/");
    }
    if (name == u"cestina") {
        return QStringLiteral("cz/");
    }
    if (name == u"cestina_morvena") {
        return QStringLiteral("cz_morvena/");
    }
    // This is checked after the exact names, so any name containing "international", such as
    // "english_international", gets "int/"; every other name falls back to "en/".
    if (name.contains(u"international")) {
        return QStringLiteral("int/");
    }
    return QStringLiteral("en/");
}

bool LanguageFolderAusIni(const TIniFile& ini) {
    const int active = AktiverSprachCode(ini);
    for (const TSprachEintrag& sprache : SprachenLesen(ini)) {
        // When a code appears twice, the first entry with the active code wins.
        if (sprache.Code == active) {
            GlobalSettings().LanguageFolder = LanguageFolderFor(sprache.Name);
            return true;
        }
    }
    return false;
}

} // namespace vitrano
