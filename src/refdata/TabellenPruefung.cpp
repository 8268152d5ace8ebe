/*
 * Decides whether new contents for a table file may replace the installed contents. The file name
 * is first mapped to its table. The new bytes are then read with the table loader. A defect is
 * returned for a row the loader rejects, or for an empty result where the installed contents had
 * rows.
 */
#include "refdata/TabellenPruefung.h"

#include "refdata/PsiTabellenLaden.h"
#include "refdata/Satzdaten.h"

namespace vitrano {

namespace {

std::optional<TPsiTabelle> TabelleDerDatei(const QString& dateiName) {
    for (TPsiTabelle tabelle : AllePsiTabellen) {
        // Each table has two file names, one with the facade flag and one without, and either name
        // maps to the same table.
        for (bool fassade : {false, true}) {
            if (PsiTabellenDatei(tabelle, fassade) == dateiName) {
                return tabelle;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TTabellenMangel> TabellenMangel(const QString& dateiName, const QByteArray& neu,
                                              const QByteArray& bisher) {
    const std::optional<TPsiTabelle> tabelle = TabelleDerDatei(dateiName);
    if (!tabelle) {
        return TTabellenMangel{dateiName, 0};
    }
    t_satzdaten gelesen;
    qsizetype zeile = 0;
    if (!gelesen.TabelleLesen(*tabelle, neu, &zeile)) {
        return TTabellenMangel{dateiName, zeile};
    }
    // An empty new table counts as a defect only when the installed contents hold rows, so an
    // empty table may replace an empty one.
    if (gelesen.Zeilenzahl(*tabelle) > 0) {
        return std::nullopt;
    }
    t_satzdaten installiert;
    installiert.TabelleLesen(*tabelle, bisher);
    if (installiert.Zeilenzahl(*tabelle) > 0) {
        return TTabellenMangel{dateiName, 0};
    }
    return std::nullopt;
}

} // namespace vitrano
