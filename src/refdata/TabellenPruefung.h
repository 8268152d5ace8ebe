#pragma once

// Checking a table file before it replaces an installed one, with the loader the program reads
// its tables with: what the program could not read, or what would leave it with an empty table,
// is never installed.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vitrano {

struct TTabellenMangel {
    QString Datei;
    qsizetype Zeile = 0; // 1-based line of the row the loader rejects; 0: the table is empty
};

// What is wrong with `neu`, the new contents of the table file `dateiName` (one of the eleven
// table files), where `bisher` are the contents it would replace: a row the loader rejects, or
// no rows where `bisher` has some. Nothing when it may be installed. A name that is no table
// file is reported as an empty table.
std::optional<TTabellenMangel> TabellenMangel(const QString& dateiName, const QByteArray& neu,
                                              const QByteArray& bisher);

} // namespace vitrano
