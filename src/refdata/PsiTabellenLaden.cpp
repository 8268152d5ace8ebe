/*
 * Finds each psi table file among the language folders, reads it into t_satzdaten and tells
 * TPsiListen which name lists changed. PsiTabellenLaden walks AllePsiTabellen in order. For each
 * table, ErsterPfad picks the file, ReadRegularFile fetches its bytes under the size cap,
 * TabelleLesen replaces the rows, and ListenMelden emits the lists built from the new rows. A
 * failed file read skips only that table, while an unreadable row stops the loop; LadenBeendet is
 * emitted once at the end either way. The overloads without tables and lists work on the
 * process-wide Satzdaten() and PsiListen().
 */
#include "refdata/PsiTabellenLaden.h"

#include "core/GlobalSettings.h"
#include "core/UserMessages.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>

namespace vitrano {

namespace {

const QString EintragLeer = QStringLiteral("leer");
const QString EintragManuell = QStringLiteral("manuell");

QString MitSchraegstrich(QString ordner) {
    // An empty folder stays empty, so the file name is used on its own; otherwise a missing slash
    // is added, turning "data" into "data/".
    if (!ordner.isEmpty() && !ordner.endsWith(u'/')) {
        ordner.append(u'/');
    }
    return ordner;
}

// The file in the first folder that holds it; in the last folder when none does.
QString ErsterPfad(const QStringList& ordner, const QString& datei) {
    // After the loop, pfad still holds the last candidate, which is the path the not-found message
    // shows; with no folders it stays empty.
    QString pfad;
    for (const QString& einOrdner : ordner) {
        pfad = MitSchraegstrich(einOrdner) + datei;
        if (QFileInfo::exists(pfad)) {
            break;
        }
    }
    return pfad;
}

// The "manuell" entry closes a list only when its table was read in full.
void ListenMelden(const t_satzdaten& tabellen, TPsiListen& listen, TPsiTabelle tabelle,
                  bool vollstaendig) {
    using TListe = TPsiListen::TListe;
    const QStringList namen = tabellen.Namen(tabelle);
    // Only the single-window spacer list and the glass list get the "manuell" entry; the other
    // lists carry the bare names.
    QStringList mitManuell = namen;
    if (vollstaendig) {
        mitManuell.append(EintragManuell);
    }
    switch (tabelle) {
    case TPsiTabelle::Rahmen:
        Q_EMIT listen.ListeGeaendert(TListe::Rahmen, namen);
        break;
    case TPsiTabelle::Abstandhalter:
        Q_EMIT listen.ListeGeaendert(TListe::Abstandhalter, namen);
        Q_EMIT listen.ListeGeaendert(TListe::AbstandhalterEinzelfenster, mitManuell);
        break;
    case TPsiTabelle::SprossenInnen:
        Q_EMIT listen.ListeGeaendert(TListe::SprossenInnen, namen);
        break;
    case TPsiTabelle::SprossenVerdeckt:
        Q_EMIT listen.ListeGeaendert(TListe::SprossenVerdeckt, namen);
        break;
    case TPsiTabelle::Glas:
        // The leading entry makes a glass's list position equal its row number.
        Q_EMIT listen.ListeGeaendert(TListe::Glas, QStringList{EintragLeer} + mitManuell);
        break;
    // Range tables feed no list, so nothing is emitted for them.
    case TPsiTabelle::BereichRahmenGlas:
    case TPsiTabelle::BereichSprossenInnen:
    case TPsiTabelle::BereichSprossenVerdeckt:
        break;
    }
}

} // namespace

QString PsiTabellenDatei(TPsiTabelle tabelle, bool fassade) {
    switch (tabelle) {
    case TPsiTabelle::Rahmen:
        return fassade ? QStringLiteral("1_Fassprofil.txt") : QStringLiteral("1_Rahmen.txt");
    case TPsiTabelle::Abstandhalter:
        return fassade ? QStringLiteral("2_AbstandhalterProfil.txt")
                       : QStringLiteral("2_Abstandhalter.txt");
    case TPsiTabelle::SprossenInnen:
        return QStringLiteral("3_Sprossen_innen.txt");
    case TPsiTabelle::SprossenVerdeckt:
        return QStringLiteral("4_Sprossen_verdeckt.txt");
    case TPsiTabelle::Glas:
        return QStringLiteral("5_Glas.txt");
    case TPsiTabelle::BereichRahmenGlas:
        return fassade ? QStringLiteral("6_Bereich_Fassprofil_Glas.txt")
                       : QStringLiteral("6_Bereich_Rahmen_Glas.txt");
    case TPsiTabelle::BereichSprossenInnen:
        return QStringLiteral("7_Bereich_Sprossen_innen.txt");
    case TPsiTabelle::BereichSprossenVerdeckt:
        return QStringLiteral("8_Bereich_Sprossen_verdeckt.txt");
    }
    // Reached only for a value outside the enum; the empty name then finds no file.
    return {};
}

QStringList PsiTabellenOrdner() {
    const TGlobalSettings& settings = GlobalSettings();
    return {settings.UserDataFolder + settings.LanguageFolder,
            settings.ProgramFolder + settings.LanguageFolder};
}

bool PsiTabellenLaden(t_satzdaten& tabellen, TPsiListen& listen, bool Fassade,
                      const QStringList& ordner) {
    bool alleGelesen = true;
    for (TPsiTabelle tabelle : AllePsiTabellen) {
        const QString pfad = ErsterPfad(ordner, PsiTabellenDatei(tabelle, Fassade));
        QByteArray inhalt;
        if (const TFileResult gelesen = ReadRegularFile(pfad, MaxPsiTabellenGroesse, inhalt);
            !gelesen.Ok()) {
            // A table that is missing, no regular file or too large keeps its rows.
            ShowUserMessage(gelesen.Error == u"file not found"
                                ? pfad + QStringLiteral(" not found!")
                                : pfad + QStringLiteral(": ") + gelesen.Error);
            alleGelesen = false;
            continue;
        }
        // TabelleLesen writes this only when a row fails, so the 0 is never shown.
        qsizetype ungueltigeZeile = 0;
        const bool vollstaendig = tabellen.TabelleLesen(tabelle, inhalt, &ungueltigeZeile);
        // Lists are announced even for a partly read table, because its rows were already replaced
        // up to the bad line; only the "manuell" entry is left out then.
        ListenMelden(tabellen, listen, tabelle, vollstaendig);
        if (!vollstaendig) {
            // Loading stops here as before, but no longer unnoticed: the
            // tables after this one keep their previous contents.
            ShowUserMessage(QStringLiteral("%1, line %2: not a valid table row; loading of the "
                                           "tables stopped.")
                                .arg(pfad)
                                .arg(ungueltigeZeile));
            alleGelesen = false;
            break;
        }
        // An empty table is reported but does not stop loading or change the result.
        if (tabellen.Zeilenzahl(tabelle) == 0) {
            ShowUserMessage(pfad + QStringLiteral(": the table holds no rows."));
        }
    }
    // Reached after the break as well, so listeners always learn that loading ended.
    Q_EMIT listen.LadenBeendet();
    return alleGelesen;
}

bool PsiTabellenLaden(t_satzdaten& tabellen, TPsiListen& listen, bool Fassade,
                      const QString& ordner) {
    // A single folder is searched as a one-element list.
    return PsiTabellenLaden(tabellen, listen, Fassade, QStringList{ordner});
}

bool PsiTabellenLaden(bool Fassade, const QStringList& ordner) {
    return PsiTabellenLaden(Satzdaten(), PsiListen(), Fassade, ordner);
}

bool PsiTabellenLaden(bool Fassade, const QString& ordner) {
    return PsiTabellenLaden(Fassade, QStringList{ordner});
}

} // namespace vitrano
