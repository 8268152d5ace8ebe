/*
 * Gives the loader the per-table views of t_satzdaten it needs, the list names and the row counts,
 * and holds the process-wide instance. Both views switch over TPsiTabelle. The range tables have
 * no names, so Namen returns an empty list for them.
 */
#include "refdata/Satzdaten.h"

namespace vitrano {

namespace {

// Collects one QString member of every row through a pointer to member, so one loop serves the
// frame, spacer, bar and glass names.
template <class Row, class Member>
QStringList NamenDer(const std::vector<Row>& zeilen, Member name) {
    QStringList namen;
    namen.reserve(static_cast<qsizetype>(zeilen.size()));
    for (const Row& zeile : zeilen) {
        namen.append(zeile.*name);
    }
    return namen;
}

} // namespace

QStringList t_satzdaten::Namen(TPsiTabelle tabelle) const {
    switch (tabelle) {
    case TPsiTabelle::Rahmen:
        return NamenDer(FRahmen, &t_rahmen::namerahmen);
    case TPsiTabelle::Abstandhalter:
        return NamenDer(FAbstand, &t_abstand::nameabstand);
    case TPsiTabelle::SprossenInnen:
        return NamenDer(FSprosse1, &t_sprosse::material);
    case TPsiTabelle::SprossenVerdeckt:
        return NamenDer(FSprosse2, &t_sprosse::material);
    case TPsiTabelle::Glas:
        return NamenDer(FGlas, &t_glas::nameglas);
    case TPsiTabelle::BereichRahmenGlas:
    case TPsiTabelle::BereichSprossenInnen:
    case TPsiTabelle::BereichSprossenVerdeckt:
        break;
    }
    return {};
}

qsizetype t_satzdaten::Zeilenzahl(TPsiTabelle tabelle) const {
    switch (tabelle) {
    case TPsiTabelle::Rahmen:
        return std::ssize(FRahmen);
    case TPsiTabelle::Abstandhalter:
        return std::ssize(FAbstand);
    case TPsiTabelle::SprossenInnen:
        return std::ssize(FSprosse1);
    case TPsiTabelle::SprossenVerdeckt:
        return std::ssize(FSprosse2);
    case TPsiTabelle::Glas:
        return std::ssize(FGlas);
    case TPsiTabelle::BereichRahmenGlas:
        return std::ssize(FBereichRahmenGlas);
    case TPsiTabelle::BereichSprossenInnen:
        return std::ssize(FBereichSprosseInnen);
    case TPsiTabelle::BereichSprossenVerdeckt:
        return std::ssize(FBereichSprosseVerdeckt);
    }
    return 0;
}

t_satzdaten& Satzdaten() {
    // Created on the first call and shared by every caller afterwards.
    static t_satzdaten satzdaten;
    return satzdaten;
}

void ResetSatzdaten() {
    // Assigning a fresh object empties all eight tables, and references from Satzdaten() stay
    // valid.
    Satzdaten() = t_satzdaten();
}

} // namespace vitrano
