/*
 * Builds the message captions from the catalogue and its added entries, keyed by identifier, and
 * answers lookups by identifier. The constructor fills the captions in German, and Uebersetzen
 * rewrites them in the same entry order, so the positions stored in the index stay valid.
 * FRStringResource holds one translated copy for the whole program, which Msg reads.
 */
#include "l10n/FRStringResource.h"

#include "l10n/CatalogueEntries.h"
#include "l10n/Language.h"

namespace vitrano {

namespace {

template <typename Visit>
void ForEachEntry(Visit visit) {
    for (const auto entries : {CatalogueEntries(), AddedCatalogueEntries()}) {
        for (const TCatalogueEntry& entry : entries) {
            visit(entry);
        }
    }
}

} // namespace

TFRStringResource::TFRStringResource(TEdition edition)
    : FProductName(EditionProgramTitle(edition)) {
    ForEachEntry([this](const TCatalogueEntry& entry) {
        // An identifier listed twice keeps both captions, but the index points at the later one.
        FIndex.insert(entry.Identifier.toString(), FCaptions.size());
        FCaptions.append(WithProductName(entry, entry.German.toString()));
    });
}

void TFRStringResource::Uebersetzen(Tlanguage& translator) {
    qsizetype index = 0;
    ForEachEntry([&](const TCatalogueEntry& entry) {
        const QString german = entry.German.toString();
        FCaptions[index++] = WithProductName(
            entry, translator.Uebersetzen() ? translator.Uebersetze(german) : german);
    });
}

QString TFRStringResource::WithProductName(const TCatalogueEntry& entry,
                                           const QString& text) const {
    return entry.EndsWithProductName ? text + u' ' + FProductName + QStringLiteral(" v") : text;
}

QString TFRStringResource::Caption(QAnyStringView identifier) const {
    const QString key = identifier.toString();
    const auto found = FIndex.constFind(key);
    return found == FIndex.cend() ? key : FCaptions.at(found.value());
}

TFRStringResource& FRStringResource() {
    // This is initialized on the first call only, so the translator's language at that moment
    // decides the captions; a later language change shows only after Uebersetzen is called again.
    static TFRStringResource catalogue = [] {
        TFRStringResource translated;
        translated.Uebersetzen(Translator());
        return translated;
    }();
    return catalogue;
}

QString Msg(QAnyStringView identifier) {
    return FRStringResource().Caption(identifier);
}

} // namespace vitrano
