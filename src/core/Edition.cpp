/*
 * Builds a fixed set of display data for each product edition, and from it the file extensions,
 * dialog filters and logo name. The data of each edition is built once, when EditionData is first
 * called, and kept in function-local statics, so the references it returns stay valid until the
 * program ends. Morvena starts from Belvaro's data and changes only its title and which parts are
 * shown. The edition of the running program comes from a build-time define; without one it is
 * Vitrano.
 */
#include "core/Edition.h"

namespace vitrano {

namespace {

TEditionData VitranoData() {
    TEditionData data;
    data.EditionName = QStringLiteral("Vitrano");
    data.ProgramTitle = QStringLiteral("Vitrano");
    data.ProjectFileExtension = QStringLiteral("xucw");
    // Pairs of label and pattern joined by '|': projects, comparisons, then old binary projects.
    data.OpenFilter = QStringLiteral("Quadrel Dateien (*.xucw)|*.xucw|"
                                     "Quadrel WES-Dateien (*.xwes)|*.xwes|"
                                     "Quadrel Dateien (Version 3.10-4.60)|*.ucw");
    data.WindowProjectFilter = QStringLiteral("Quadrel Dateien (*.xucw)|*.xucw");
    data.ComparisonFileFilter = QStringLiteral("Quadrel WES-Dateien (*.xwes)|*.xwes");
    data.SaveLabel = QStringLiteral("Quadrel");
    return data;
}

TEditionData BelvaroData() {
    TEditionData data;
    data.EditionName = QStringLiteral("Belvaro");
    data.ProgramTitle = QStringLiteral("Belvaro");
    data.ProjectFileExtension = QStringLiteral("xzelvik");
    data.OpenFilter = QStringLiteral("Belvaro Dateien (*.xzelvik)|*.xzelvik|"
                                     "Belvaro WES-Dateien (*.xwes)|*.xwes|"
                                     "Belvaro Dateien (Version 3.10-4.60)|*.zelvik");
    data.WindowProjectFilter = QStringLiteral("Belvaro Dateien (*.xzelvik)|*.xzelvik");
    data.ComparisonFileFilter = QStringLiteral("Belvaro WES-Dateien (*.xwes)|*.xwes");
    data.SaveLabel = QStringLiteral("Belvaro");
    data.ShowsPartnerLogos = true;
    return data;
}

TEditionData MorvenaData() {
    // Because Morvena starts as a copy of Belvaro, it keeps Belvaro's extension, filters, save
    // label and partner logos.
    TEditionData data = BelvaroData();
    data.ProgramTitle = QStringLiteral("Belvaro Morvena");
    data.ShowsFacadeAssistant = false;
    data.ShowsLanguageButton = false;
    data.ShowsCountryLogo = true;
    return data;
}

QString SaveFilterSeparator(TSaveFileKind kind) {
    // With SaveFilter, a Belvaro comparison gives "Belvaro WES-Dateien (*.xwes)|*.xwes" and a
    // Vitrano project gives "Quadrel-Dateien (*.xucw)|*.xucw".
    return kind == TSaveFileKind::Comparison ? QStringLiteral(" WES-") : QStringLiteral("-");
}

} // namespace

TEdition BuildEdition() {
#if defined(VITRANO_EDITION_Belvaro)
    return TEdition::Belvaro;
#elif defined(VITRANO_EDITION_Morvena)
    return TEdition::Morvena;
#else
    return TEdition::Vitrano;
#endif
}

const TEditionData& EditionData(TEdition edition) {
    static const TEditionData vitrano = VitranoData();
    static const TEditionData belvaro = BelvaroData();
    static const TEditionData morvena = MorvenaData();
    // Any value not handled below falls through to the Vitrano data.
    switch (edition) {
    case TEdition::Belvaro:
        return belvaro;
    case TEdition::Morvena:
        return morvena;
    case TEdition::Vitrano:
        break;
    }
    return vitrano;
}

const TEditionData& BuildEditionData() {
    return EditionData(BuildEdition());
}

QString EditionName(TEdition edition) {
    return EditionData(edition).EditionName;
}

QString EditionProgramTitle(TEdition edition) {
    return EditionData(edition).ProgramTitle;
}

QString ComparisonFileExtension() {
    return QStringLiteral("xwes");
}

QString SaveFileExtension(TEdition edition, TSaveFileKind kind) {
    // Comparisons use the same extension in every edition; only project extensions differ.
    return kind == TSaveFileKind::Comparison ? ComparisonFileExtension()
                                             : EditionData(edition).ProjectFileExtension;
}

QString SaveFilter(TEdition edition, TSaveFileKind kind) {
    const QString extension = SaveFileExtension(edition, kind);
    return EditionData(edition).SaveLabel + SaveFilterSeparator(kind) +
           QStringLiteral("Dateien (*.") + extension + QStringLiteral(")|*.") + extension;
}

QString PartnerLogoFile(TEdition edition) {
    // For Morvena, the title "Belvaro Morvena" gives "logo_belvaro_morvena.png".
    return QStringLiteral("logo_") +
           EditionData(edition).ProgramTitle.toLower().replace(u' ', u'_') + QStringLiteral(".png");
}

} // namespace vitrano
