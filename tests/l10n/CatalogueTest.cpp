/*
 * Checks the message catalogue and the shipped language files together: the catalogue's
 * identifiers, order and German texts, and how Msg reads them with and without a started
 * translation. It also checks whether english.txt and francais.txt cover every catalogue text and
 * keep its marks, references and punctuation. File checks read the real files from the program
 * data folder. The ShippedLanguage fixture copies those files into its own folder next to a
 * written sprache.ini, so StartLocalisation runs with a chosen active language. Tests that expect
 * German call ResetLocalisation first, since a started localisation stays in effect for Msg until
 * it is reset.
 */
#include "LanguageFiles.h"
#include "l10n/CatalogueEntries.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "l10n/LanguageList.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace vitrano {
namespace {

// The folder comes from a compile-time definition; the trailing slash lets a file name be appended
// directly, as in ProgramData + "english.txt".
const QString ProgramData = QStringLiteral(VITRANO_PROGRAM_DATA_DIR "/");

// The identifiers code reads the messages by, in catalogue order.
const std::vector<QStringView> ExpectedIdentifiers = {
    u"strEditorCaptionEinzel",
    u"strEditorCaptionFassade",
    u"strMeldung1",
    u"strImgCnotLoad",
    u"strWantSave",
    u"strQuestSave",
    u"strValToSmallLeft",
    u"strValToSmallRight",
    u"strUngueltigerWert",
    u"strValToSmallUP",
    u"strValToSmallDOWN",
    u"strFelderAnordnung",
    u"strElAnordnung",
    u"strValToBig",
    u"strMinZweiEl",
    u"strAnschliessendFuerScale",
    u"strMax2FuerScale",
    u"strKorrAngaben",
    u"LAbort",
    u"LRkomp",
    u"LkompS",
    u"LScaleVert",
    u"LgesHohe",
    u"LscaleHorz",
    u"LgesBr",
    u"LneuFuell",
    u"LeinzW",
    u"LrahmSonder",
    u"LrahmWerte",
    u"LassFass",
    u"LerrBMP",
    u"Lgr",
    u"Lwert",
    u"LfE",
    u"LfR",
    u"LfF",
    u"LlgK",
    u"LmatA",
    u"LmatF",
    u"LuE",
    u"LuF",
    u"Lbauteil",
    u"Lbreite",
    u"LlangAus",
    u"LlangIn",
    u"Lflache",
    u"Luval",
    u"Lpsival",
    u"LrahmO",
    u"LrahmU",
    u"LrahmR",
    u"LrahmL",
    u"LprePrint1",
    u"LprePrint2",
    u"LprePrint3",
    u"LfillDeg",
    u"LanzScheib",
    u"LassEinz",
    u"LfenB",
    u"LfenH",
    u"Lnext",
    u"LrowCol",
    u"Lhohe",
    u"LflMalUw",
    u"LavUval",
    u"Lrg1",
    u"strZeile",
    u"strSpalte",
    u"LspaltenBreite",
    u"LzeilenHohe",
    u"LaltBreite",
    u"LneuBreite",
    u"LaltHohe",
    u"LneuHohe",
    u"LhinwSBAendern",
    u"LhinwZHAendern",
    u"strNurEinElement",
    u"strGlasManuell",
    u"strWertGrosserNull",
    u"strBezeichnungEingeben",
    u"strWertRahmen",
    u"strEinsatzElement",
    u"strRandlage",
    u"strPfosten",
    u"strRiegel",
    u"strUcw",
    u"strUw",
    u"strTauwasserausfall",
    u"strTauwasserOK",
    u"strManuellPsi",
    u"strMarkierteFullungen",
    u"strAlleFullungen",
    u"strMarkierteAbstandshalter",
    u"strAlleAbstandshalter",
    u"strMarkierteRahmen",
    u"strAlleRahmen",
    u"strSprossenKeine",
    u"strSprossenInnenliegend",
    u"strSprossenInnenVerkleidung",
    u"strSprossenGlasteilend",
    u"strSprossenAufgeklebt",
    u"strKategorie",
    u"strTyp",
    u"strProdukt",
    u"strGwert",
    u"strLichtdurchlassigkeit",
    u"strGlasdicken",
    u"strElementdicke",
    u"strNr",
    u"strPsiGlasrandverbund",
    u"strPsiEinsatzelement",
    u"strTauwasserManuell1",
    u"strAbstandhalterBezeichnung",
    u"Lja",
    u"Lnein",
    u"strElementBearbeiten",
    u"strSZR",
    u"strInnenlage",
    u"lDatum",
    u"lFirma",
    u"lBearbeiter",
    u"lUhrzeit",
    u"lSeite",
    u"lBVObjekt",
    u"lBeschreibung1",
    u"lBeschreibung2",
    u"lPositionsnummer",
    u"lWeitereAngaben",
    u"lWeiteres1",
    u"lWeiteres2",
    u"lWeiteres3",
    u"lErgebnisBerechnung",
    u"lVerwendeteBauteilkomponenten",
    u"lAusmass",
    u"lRahmen",
    u"lGlas",
    u"lAbstandhalter",
    u"lPaneel",
    u"lVerschraubungNichtBeruecksichtigt",
    u"lErgebnisUCW",
    u"lText",
    u"lZeile4Text",
    u"lDetailsExpertenausdruck",
    u"lAussenmass",
    u"lBreitea",
    u"lBreiteb",
    u"lHoehec",
    u"lDetails",
    u"lAg",
    u"lAf",
    u"lAw",
    u"lRahmenanteil",
    u"lUfRahmen",
    u"lUg",
    u"lGlasdicken",
    u"lPSIGlasrand",
    u"lLaengeGlasrand",
    u"lPSISprossen",
    u"lLaengeSprossen",
    u"lSprossentyp",
    u"lTauwassercalculator",
    u"lTi",
    u"lTe",
    u"lRelativeFeuchte",
    u"lTsi",
    u"lTaupunkttemperatur",
    u"lTauwasser",
    u"lVon",
    u"lElement",
    u"lZeileSpalte",
    u"lEinsatzelement",
    u"lGroesse",
    u"lFlaecheElement",
    u"lFlaecheGlas",
    u"lFlaecheRahmen",
    u"lLaengeGlaskante",
    u"lMaterialGlas",
    u"lMaterialAbstandhalter",
    u"lUWertGlas",
    u"lUWertElement",
    u"lBezeichnung",
    u"lBreitem",
    u"lLaengeaussen",
    u"lLaengeinnen",
    u"lFlaechem",
    u"lUWert",
    u"lPSIWert",
    u"lRahmenoben",
    u"lRahmenunten",
    u"lRahmenlinks",
    u"lRahmenrechts",
    u"lMaterialRahmen",
    u"lMaterialSprossen",
    u"lTypSprossen",
    u"lUWertRahmen",
    u"lUWertAbstand",
    u"lPSIWertSprossen",
    u"lDetailsElement",
    u"lErgebnisUW",
    u"lPSIWertAbstand",
    u"lDetailsEinsatzelement",
    u"lErgebnisBerechnungUW",
    u"lVerschraubungAufschlag",
    u"lVerschraubungWurdeBeruecksichtigt",
    u"GroupBox1",
    u"Lfest1",
    u"strOben",
    u"Leinfl1",
    u"Leinfl3",
    u"LeinflOber3",
    u"LeinflOber4",
    u"LeinflOber5",
    u"LeinflOber1",
    u"Lzweifl1",
    u"Lzweifl3",
    u"Lzweifl4",
    u"LzweiflOber3",
    u"LzweiflOber4",
    u"LzweiflOber5",
    u"LzweiflOber6",
    u"LzweiflOber1",
    u"Ldreifl1",
    u"Ldreifl2",
    u"Ldreifl3",
    u"Ldreifl4",
    u"Lvertikal3",
    u"Lvertikal4",
    u"Lvertikal5",
    u"Lvertikal1",
    u"Leinfl2",
    u"Lzweifl2",
    u"Lzweiteil1",
    u"Lzweiteil3",
    u"Lzweiteil4",
    u"Lzweiteil2",
    u"Lzweiteil5",
    u"Ldreifl5",
    u"Ldreifl6",
    u"LeinflOber2",
    u"LzweiflOber2",
    u"strUnten",
    u"Lvertikal2",
    u"Lhorizontal4",
    u"Lhorizontal5",
    u"Lhorizontal6",
    u"Lhorizontal1",
    u"Lhorizontal2",
    u"Lhorizontal3",
    u"Lhorizontal7",
    u"Lzweiteil6",
    u"Lzweiteil7",
    u"strLinks",
    u"strRechts",
    u"strBitte_starten_Sie_das_Programm_neu",
    u"strProgramm_neustarten",
    u"strGebensieeinenPsiWertein",
    u"strAbstandhalterAuswaehlen",
    u"strProfileTJ",
    u"strMarkierteProfileTJ",
    u"strAlleProfileTJ",
    u"strMarkierteAbstandhalter",
    u"strAlleAbstandhalter",
    u"strMarkierteAbstandhalterAendern",
    u"strMarkierteProfileTJaendern",
    u"strAlleAbstandhalterAendern",
    u"strAlleProfileTJaendern",
    u"lInternet",
    u"lSchraubeJaKomponenten",
    u"lSchraubeNeinKomponente",
    u"lSchraubeNein2Komponente",
    u"lSchraubeJaEinzel",
    u"lSchraubelNeinEinzel",
};

// Compares the catalogue entry by entry with ExpectedIdentifiers, so inserting, dropping or
// reordering a message fails here, and demands a German text that is not blank after trimming.
TEST(Catalogue, HoldsEveryIdentifierInOrderWithAGermanText) {
    const auto entries = CatalogueEntries();
    // Both sizes are asserted before the loop, which indexes ExpectedIdentifiers with the
    // catalogue's index and would otherwise read past its end.
    ASSERT_EQ(entries.size(), 272U);
    ASSERT_EQ(ExpectedIdentifiers.size(), 272U);
    QSet<QString> identifiers;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Tags each failure with the expected identifier, so a mismatch names the message it
        // concerns.
        SCOPED_TRACE(ExpectedIdentifiers[i].toString().toStdString());
        EXPECT_EQ(entries[i].Identifier, ExpectedIdentifiers[i]);
        EXPECT_FALSE(entries[i].German.trimmed().isEmpty());
        identifiers.insert(entries[i].Identifier.toString());
    }
    EXPECT_EQ(identifiers.size(), 272);
}

// With no translation started, Msg returns an identifier's German text unchanged, including its
// "&" mark, and an unknown identifier such as "strUnbekannt" comes back as itself.
TEST(Catalogue, GivesTheGermanTextsUntranslated) {
    // Clears any localisation a previous test started, which would otherwise turn these texts into
    // another language.
    ResetLocalisation();
    struct TCase {
        const char* Identifier;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {"strMeldung1", "Bitte zuerst ein Element markieren."},
        {"strGlasManuell", "Deaktivieren Sie die Option \"Manuell\"."},
        {"strUcw", "Ucw Fassade W/m²K  =  "},
        {"Lnext", "&Weiter >"},
        {"Lja", "Ja"},
        {"strProgramm_neustarten", "Programm neustarten?"},
        {"lSchraubelNeinEinzel",
         "Die Verschraubung der Fassadenprofile wurde nicht berücksichtigt."},
        {"strUnbekannt", "strUnbekannt"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Identifier);
        // The expected texts go through fromUtf8 because the source literals hold letters such as
        // "²" and "ü" as UTF-8 bytes.
        EXPECT_EQ(Msg(c.Identifier), QString::fromUtf8(c.Text));
    }
    // Msg is also reached with a UTF-16 literal identifier, not only with a char pointer.
    EXPECT_EQ(Msg(u"strZeile"), QStringLiteral("Zeile"));
}

// The shipped translations: English, the fallback of every language, and French.
const char* const TranslationFiles[] = {"english.txt", "francais.txt"};

// Each catalogue text, main and added, must have a non-empty translation in each shipped file; the
// lookup uses the German text with its marks removed, the form in which the dictionary keeps its
// keys.
TEST(ShippedLanguageFiles, EveryTranslationCoversEveryCatalogueText) {
    for (const char* file : TranslationFiles) {
        SCOPED_TRACE(file);
        TDictionary dictionary;
        // An unreadable file stops this file's checks at once, since every lookup after it would
        // fail.
        ASSERT_TRUE(Tlanguage::SprachdateiLesen(ProgramData + file, dictionary));
        // Walks the main catalogue and the added entries the same way, so a gap in either list
        // fails.
        for (const auto entries : {CatalogueEntries(), AddedCatalogueEntries()}) {
            for (const TCatalogueEntry& entry : entries) {
                SCOPED_TRACE(entry.Identifier.toString().toStdString());
                const QString german = TDictionary::WithoutMarks(entry.German.toString());
                EXPECT_FALSE(dictionary.TranslationFor(german).isEmpty());
            }
        }
    }
}

// The pairs of a shipped language file as written, before the dictionary drops the "&".
std::vector<std::pair<QString, QString>> SprachPaare(const char* file) {
    // Reads the file raw instead of through SprachdateiLesen, so each pair keeps its "&" marks and
    // its spacing for the French checks.
    QFile datei(ProgramData + file);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and so
    // only compile in functions that return void.
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << file;
    QString text = QString::fromUtf8(datei.readAll());
    // Drops a leading byte order mark, which would otherwise become part of the first German text.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    std::vector<std::pair<QString, QString>> paare;
    // Lines end in CR LF; empty pieces, such as the one after the final line break, are skipped.
    for (const QString& zeile : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QString deutsch;
        QString uebersetzung;
        EXPECT_TRUE(Tlanguage::SprachzeileZerlegen(zeile, deutsch, uebersetzung))
            << zeile.toStdString();
        // A line that fails to split is still added as a pair, after its failure has been
        // reported.
        paare.emplace_back(deutsch, uebersetzung);
    }
    return paare;
}

// A translated form translated once more keeps its texts: no translation is itself a German
// text that translates to something else.
TEST(ShippedLanguageFiles, TranslationsStayWhenTranslatedAgain) {
    // Looks up every translation as if it were German. The result must be empty or the translation
    // itself without marks. For example, a file mapping "Zeile" to "Row" and also "Row" to some
    // other text would change a text that is translated twice.
    for (const char* file : TranslationFiles) {
        SCOPED_TRACE(file);
        TDictionary dictionary;
        ASSERT_TRUE(Tlanguage::SprachdateiLesen(ProgramData + file, dictionary));
        for (const auto& [deutsch, uebersetzung] : SprachPaare(file)) {
            const QString wieder = dictionary.TranslationFor(uebersetzung);
            EXPECT_TRUE(wieder.isEmpty() || wieder == TDictionary::WithoutMarks(uebersetzung))
                << uebersetzung.toStdString() << " -> " << wieder.toStdString();
        }
    }
}

// The French lines keep what the German texts carry beyond their words: accelerator marks,
// report-variable references such as "[dU]", the leading "<" and the closing punctuation.
TEST(ShippedLanguageFiles, FrenchKeepsMarksReferencesAndPunctuation) {
    const auto paare = SprachPaare("francais.txt");
    // At least 250 pairs are required, so a truncated or wrongly split file cannot pass with only
    // a few lines.
    ASSERT_GE(paare.size(), 250U);
    // Matches a bracketed run of ASCII letters such as "[dU]"; the matches are compared as ordered
    // lists, so French must keep the same references in the same order.
    const QRegularExpression verweis(QStringLiteral("\\[[A-Za-z]+\\]"));
    // Closing characters that must carry over. If German ends with one of them, French ends with
    // the same one; if not, French ends with none of them. For example, "Programm neustarten?"
    // requires a French line ending in "?".
    const QString satzende = QStringLiteral(".:?!=>");
    for (const auto& [deutsch, franzoesisch] : paare) {
        SCOPED_TRACE(deutsch.toStdString());
        const QString de = deutsch.trimmed();
        const QString fr = franzoesisch.trimmed();
        // Guards the back() calls below, which need a non-empty string.
        ASSERT_FALSE(fr.isEmpty());
        // Equal counts of "&" keep every accelerator mark of the German text.
        EXPECT_EQ(fr.count(u'&'), de.count(u'&')) << fr.toStdString();
        QStringList verweiseDe;
        for (const auto& treffer : verweis.globalMatch(de)) {
            verweiseDe << treffer.captured();
        }
        QStringList verweiseFr;
        for (const auto& treffer : verweis.globalMatch(fr)) {
            verweiseFr << treffer.captured();
        }
        EXPECT_EQ(verweiseFr, verweiseDe) << fr.toStdString();
        // A leading "<" must be present in both texts or in neither.
        EXPECT_EQ(fr.startsWith(u'<'), de.startsWith(u'<')) << fr.toStdString();
        if (satzende.contains(de.back())) {
            EXPECT_EQ(fr.back(), de.back()) << fr.toStdString();
        } else {
            EXPECT_FALSE(satzende.contains(fr.back())) << fr.toStdString();
        }
    }
}

// Added entries are read by identifier like the main catalogue and give their German text when
// nothing is translated. They must also use no identifier already in the main catalogue.
TEST(Catalogue, AddedMessagesAreReadByIdentifierToo) {
    ResetLocalisation();
    for (const TCatalogueEntry& entry : AddedCatalogueEntries()) {
        EXPECT_EQ(Msg(entry.Identifier), entry.German.toString());
        // Searches the main catalogue for the added identifier; any match fails the test and names
        // that identifier.
        const bool clashes = std::any_of(CatalogueEntries().begin(), CatalogueEntries().end(),
                                         [&](const TCatalogueEntry& original) {
                                             return original.Identifier == entry.Identifier;
                                         });
        EXPECT_FALSE(clashes) << entry.Identifier.toString().toStdString();
    }
}

// Checks the shipped sprache.ini. German must be active and listed first under the name "deutsch",
// and at least three languages must be listed, "english" among them. Each listed language needs a
// folder holding 1_Rahmen.txt and Info.txt.
TEST(ShippedLanguageFiles, IniListsGermanActiveAndFilesThatExist) {
    const TIniFile ini = TIniFile::Load(ProgramData + "sprache.ini");
    const std::vector<TSprachEintrag> sprachen = SprachenLesen(ini);

    EXPECT_EQ(AktiverSprachCode(ini), GermanLanguageCode);
    ASSERT_GE(sprachen.size(), 3U);
    EXPECT_EQ(sprachen[0].Code, GermanLanguageCode);
    EXPECT_EQ(sprachen[0].Name, QStringLiteral("deutsch"));
    QStringList names;
    for (const TSprachEintrag& sprache : sprachen) {
        names << sprache.Name;
        // Every language finds its tables and information text.
        const QString folder = ProgramData + LanguageFolderFor(sprache.Name);
        EXPECT_TRUE(QFile::exists(folder + "1_Rahmen.txt")) << sprache.Name.toStdString();
        EXPECT_TRUE(QFile::exists(folder + "Info.txt")) << sprache.Name.toStdString();
        // German needs no language file; only the other codes must name a file that exists.
        if (sprache.Code != GermanLanguageCode) {
            EXPECT_TRUE(QFile::exists(ProgramData + SprachDateiName(ini, sprache.Code)))
                << sprache.Name.toStdString();
        }
    }
    EXPECT_TRUE(names.contains(QStringLiteral("english")));
}

class ShippedLanguage : public LanguageFolderTest {
protected:
    // Copies both shipped translation files into the fixture's folder and writes the given ini
    // text beside them, so StartLocalisation reads a chosen active code against the real
    // translations.
    void Install(const char* ini) {
        for (const char* name : {"english.txt", "francais.txt"}) {
            ASSERT_TRUE(QFile::copy(ProgramData + name, PathOf(QString::fromUtf8(name))));
        }
        Write(QStringLiteral("sprache.ini"), QByteArray(ini));
    }
};

// Code 44 is active and names english.txt. After StartLocalisation, Uebersetzen reports true and
// Msg gives English without the "&" of "&Weiter >". The language folder becomes "en/".
TEST_F(ShippedLanguage, EnglishStartTranslatesTheCatalogue) {
    Install("[Language]\nactive=44\n81=deutsch.txt\n44=english.txt\n");
    StartLocalisation();

    EXPECT_TRUE(Translator().Uebersetzen());
    // Compared in upper case so that only the word is checked, not how the file capitalises it.
    EXPECT_EQ(Msg("Lja").toUpper(), QStringLiteral("YES"));
    EXPECT_EQ(Msg("Lnext"), QStringLiteral("Next >"));
    EXPECT_EQ(Msg("strZeile"), QStringLiteral("Row"));
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("en/"));

    // ResetLocalisation returns Msg to the German catalogue text.
    ResetLocalisation();
    EXPECT_EQ(Msg("strZeile"), QStringLiteral("Zeile"));
}

// Code 33 selects francais.txt. Msg then gives French and keeps "[dU]" inside the screw allowance
// text, and the folder becomes "fr/".
TEST_F(ShippedLanguage, FrenchStartTranslatesTheCatalogue) {
    Install("[Language]\nactive=33\n81=deutsch.txt\n33=francais.txt\n");
    StartLocalisation();

    EXPECT_TRUE(Translator().Uebersetzen());
    EXPECT_EQ(Msg("strZeile"), QStringLiteral("Ligne"));
    EXPECT_EQ(Msg("lTi"), QString::fromUtf8("Ti (température intérieure)"));
    EXPECT_EQ(Msg("Lnext"), QStringLiteral("Suivant >"));
    EXPECT_EQ(Msg("strPfosten"), QStringLiteral("Montant"));
    EXPECT_EQ(Msg("lVerschraubungAufschlag"),
              QString::fromUtf8("Le vissage des profilés de façade a été pris en compte par une "
                                "majoration forfaitaire de dUf = [dU] W/m²K."));
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("fr/"));
}

// A French file lacking one text still starts in French; only that text comes from english.txt,
// which is installed beside it.
TEST_F(ShippedLanguage, FrenchStartFallsBackToEnglishForMissingTexts) {
    Install("[Language]\nactive=33\n81=deutsch.txt\n33=francais.txt\n");
    // The shipped French file without its line for "Ti (Temperatur innen)".
    QByteArray french = Read(QStringLiteral("francais.txt"));
    // The German key followed by the "||" separator finds the start of the line to delete.
    const QByteArray line = QByteArrayLiteral("Ti (Temperatur innen)||");
    const qsizetype start = french.indexOf(line);
    ASSERT_GE(start, 0);
    // Removes from the line start through its CR LF: the length is the offset of the line break
    // after start, plus its two bytes, minus start.
    french.remove(start, french.indexOf("\r\n", start) + 2 - start);
    Write(QStringLiteral("francais.txt"), french);
    StartLocalisation();

    // The other texts stay French, and the folder still follows the active language.
    EXPECT_EQ(Msg("strZeile"), QStringLiteral("Ligne"));
    EXPECT_EQ(Msg("lTi"), QStringLiteral("Ti (temperature inside)"));
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("fr/"));
}

// The liability note names the product of the edition after its fixed text, which alone is
// translated; the same text with every edition's name.
TEST_F(ShippedLanguage, LiabilityNoteEndsWithTheProductNameOfTheEdition) {
    Install("[Language]\nactive=81\n81=deutsch.txt\n44=english.txt\n33=francais.txt\n");
    const QString deutsch = QString::fromUtf8(
        "Die Berechnung erfolgt nach Ihren Eingaben und den zum Stand 03/2007 gültigen Normen. "
        "Für die Richtigkeit der Eingaben und für Folgen aus der Verwendung der Ergebnisse wird "
        "keine Haftung übernommen.");
    const QString englisch = QStringLiteral(
        "The calculation follows your input and the standards valid at 03/2007. No liability is "
        "accepted for the correctness of the input or for consequences of using the results.");
    struct TSprache {
        const char* Datei; // nullptr: not translated
        QString Text;
    };
    const QString franzoesisch = QStringLiteral(
        "Le calcul repose sur vos saisies et sur les normes en vigueur en 03/2007. Aucune "
        "responsabilité n'est assumée quant à l'exactitude des saisies ni aux conséquences de "
        "l'utilisation des résultats.");
    // The German entry has no file: its translator never loads one, so the caption must already be
    // right before Uebersetzen and must stay right after it.
    const TSprache sprachen[] = {
        {nullptr, deutsch}, {"english.txt", englisch}, {"francais.txt", franzoesisch}};
    // Each edition paired with the name expected after the liability text.
    const std::pair<TEdition, QString> editionen[] = {
        {TEdition::Vitrano, QStringLiteral("Vitrano")},
        {TEdition::Belvaro, QStringLiteral("Belvaro")},
        {TEdition::Morvena, QStringLiteral("Belvaro Morvena")}};
    for (const TSprache& sprache : sprachen) {
        // A fresh translator for each language; for German it is left without a language file.
        Tlanguage translator;
        if (sprache.Datei != nullptr) {
            translator.SetSprachDatei(PathOf(QString::fromUtf8(sprache.Datei)));
            ASSERT_TRUE(translator.Uebersetzen());
        }
        for (const auto& [edition, name] : editionen) {
            SCOPED_TRACE(std::string(sprache.Datei != nullptr ? sprache.Datei : "deutsch") + " / " +
                         name.toStdString());
            TFRStringResource katalog(edition);
            // The expected caption is the language's fixed text, a blank, the edition's name and "
            // v".
            const QString erwartet = sprache.Text + u' ' + name + QStringLiteral(" v");
            if (sprache.Datei == nullptr) {
                EXPECT_EQ(katalog.Caption("lZeile4Text"), erwartet);
            }
            katalog.Uebersetzen(translator);
            // After translating, the edition's name must still follow the translated text, neither
            // dropped nor translated.
            EXPECT_EQ(katalog.Caption("lZeile4Text"), erwartet);
            // Translating again starts from the German text: the name is not added twice.
            katalog.Uebersetzen(translator);
            EXPECT_EQ(katalog.Caption("lZeile4Text"), erwartet);
            // Other texts stay as they are.
            EXPECT_FALSE(katalog.Caption("lText").endsWith(name + QStringLiteral(" v")));
        }
    }
}

// With German active, Uebersetzen reports false, Msg keeps the catalogue text with its "&" mark
// and the folder is "de/".
TEST_F(ShippedLanguage, GermanStartKeepsTheDesignTexts) {
    Install("[Language]\nactive=81\n81=deutsch.txt\n44=english.txt\n");
    StartLocalisation();

    EXPECT_FALSE(Translator().Uebersetzen());
    EXPECT_EQ(Msg("Lnext"), QStringLiteral("&Weiter >"));
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("de/"));
}

} // namespace
} // namespace vitrano
