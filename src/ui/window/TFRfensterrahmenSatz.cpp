// The frame dialog's values to and from the record: frames, window system, template, colour.

#include "core/FassadenSatz.h"
#include "core/FenstertypBild.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "files/CatalogueFile.h"
#include "files/ProjectFile.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/FensterRahmenPositionen.h"
#include "ui/window/FensterrahmenTeile.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRfenstertyp.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

using namespace fensterrahmen;

// ----- record <-> form -----

void TFRfensterrahmen::RahmenToForm() {
    // Nothing is shown without a record or when the record has no elements. RBja decides whether
    // all frames come from one set of fields or from the positions.
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return;
    }
    if (RBja->isChecked()) {
        RahmenToFormAlle();
    } else {
        RahmenToFormEinzeln();
    }
}

// Walks every cell of the type's grid row by row, and each existing element writes the same fields
// again, so the form ends up showing the last element visited. Material, designation, Uf and
// gasket come from the top side, the width from the bottom side.
void TFRfensterrahmen::RahmenToFormAlle() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            const TElement* element = FDatensatz->GetElement(zeile, spalte);
            if (element == nullptr) {
                continue;
            }
            const TRahmen& rahmen = element->Rahmen;
            // The record stores the material 1-based with 0 for none, while the list counts rows
            // from 0, hence the minus one.
            ListBox1->setCurrentRow(rahmen.Material.Oben - 1);
            EmaterialA->setText(rahmen.Bezeichnung.Oben);
            rUWertA->SetValue(rahmen.UWerte.Oben);
            if (IstEnergyRating()) {
                fneGasketProtrusion->SetValue(rahmen.DichtungsUberstand.Oben);
            }
            // The bottom side shows the full width on the outer edge, half of it inside.
            const double faktor =
                IstAussenseite(m_iFenstertyp, zeile, spalte, TSeite::Unten) ? 1000.0 : 2000.0;
            // Converts the width from m to mm: an outer bottom side of 0.08 m shows 80 mm, and an
            // inner one of 0.04 m also shows 80 mm.
            rBreiteAmm->SetValue(rahmen.Rahmenbreite.Unten * faktor);
        }
    }
}

// Each position is read from the first side in its list, and the designation comes from the left
// side of element (1,1). A side marked Halb holds half the width, so 0.035 m there shows 70 mm.
void TFRfensterrahmen::RahmenToFormEinzeln() {
    if (const TElement* erstes = FDatensatz->GetElement(1, 1)) {
        EmaterialNein->setText(erstes->Rahmen.Bezeichnung.Links);
    }
    const auto& positionen = RahmenPositionen(m_iFenstertyp);
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        const TRahmenSeite& seite = positionen[i].front();
        const TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte);
        if (element == nullptr) {
            continue;
        }
        NEu[i]->SetValue(element->Rahmen.UWerte[seite.Seite]);
        NEbreitemm[i]->SetValue(element->Rahmen.Rahmenbreite[seite.Seite] *
                                (seite.Halb ? 2000.0 : 1000.0));
        if (MitDichtung()) {
            fneDichtung[i]->SetValue(element->Rahmen.DichtungsUberstand[seite.Seite]);
        }
    }
}

void TFRfensterrahmen::FormToRahmen() {
    if (FDatensatz == nullptr) {
        return;
    }
    if (RBja->isChecked()) {
        FormToRahmenAlle();
    } else {
        FormToRahmenEinzeln();
    }
}

// Writes the same material, designation and Uf to every side of every grid element; a width of 80
// mm becomes 0.08 m on outer sides and 0.04 m on inner ones. The frameless sides are zeroed
// afterwards, so the loop above cannot put a width back on them.
void TFRfensterrahmen::FormToRahmenAlle() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    const int material = FrameMaterialIndex();
    const double breite = rBreiteAmm->Value();
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            TElement* element = FDatensatz->GetElement(zeile, spalte);
            if (element == nullptr) {
                continue;
            }
            TRahmen& rahmen = element->Rahmen;
            for (const TSeite seite : AlleSeiten) {
                rahmen.Material[seite] = material;
                rahmen.Bezeichnung[seite] = EmaterialA->text();
                rahmen.UWerte[seite] = rUWertA->Value();
                rahmen.Rahmenbreite[seite] = IstAussenseite(m_iFenstertyp, zeile, spalte, seite)
                                                 ? breite / 1000.0
                                                 : breite / 2000.0;
                // Gasket protrusion in mm, on every side alike.
                rahmen.DichtungsUberstand[seite] =
                    IstEnergyRating() ? fneGasketProtrusion->Value() : 0.0;
            }
        }
    }
    for (const TRahmenSeite& seite : RahmenloseSeiten(m_iFenstertyp)) {
        if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
            element->Rahmen.Rahmenbreite[seite.Seite] = 0.0;
        }
    }
}

// Sets the designation on every side and clears the gasket values first. It then writes each
// position's Uf, width and gasket to every side in its list, not only to the first side that
// RahmenToFormEinzeln reads back. Frameless sides are cleared last, after the designation loop has
// written them.
void TFRfensterrahmen::FormToRahmenEinzeln() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            if (TElement* element = FDatensatz->GetElement(zeile, spalte)) {
                for (const TSeite seite : AlleSeiten) {
                    element->Rahmen.Bezeichnung[seite] = EmaterialNein->text();
                }
                element->Rahmen.DichtungsUberstand.ClearValues();
            }
        }
    }
    const auto& positionen = RahmenPositionen(m_iFenstertyp);
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        for (const TRahmenSeite& seite : positionen[i]) {
            if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
                element->Rahmen.UWerte[seite.Seite] = NEu[i]->Value();
                element->Rahmen.Rahmenbreite[seite.Seite] =
                    NEbreitemm[i]->Value() / (seite.Halb ? 2000.0 : 1000.0);
                if (MitDichtung()) {
                    element->Rahmen.DichtungsUberstand[seite.Seite] = fneDichtung[i]->Value();
                }
            }
        }
    }
    for (const TRahmenSeite& seite : RahmenloseSeiten(m_iFenstertyp)) {
        if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
            element->Rahmen.Rahmenbreite[seite.Seite] = 0.0;
            element->Rahmen.UWerte[seite.Seite] = 0.0;
            element->Rahmen.Bezeichnung[seite.Seite].clear();
        }
    }
    const int material = FrameMaterialIndex();
    // The material goes to every element of Elemente, not only to the cells of the type's grid.
    for (TElement& element : FDatensatz->Elemente) {
        for (const TSeite seite : AlleSeiten) {
            element.Rahmen.Material[seite] = material;
        }
    }
}

// Outside energy rating this is the list row plus one, so no selection (-1) gives 0. For energy
// rating, the first row whose text contains the system material, ignoring case, is selected and
// its 1-based number returned; no match gives 0.
int TFRfensterrahmen::FrameMaterialIndex() {
    if (!IstEnergyRating()) {
        return ListBox1->currentRow() + 1;
    }
    // The frame row of the window system's material.
    const QString material = FDatensatz->WindowSystem.Material.toLower();
    for (int zeile = 0; zeile < ListBox1->count(); ++zeile) {
        if (ListBox1->item(zeile)->text().toLower().contains(material)) {
            ListBox1->setCurrentRow(zeile);
            return zeile + 1;
        }
    }
    return 0;
}

void TFRfensterrahmen::ApplyWindowSystem(const std::optional<TWERWindowSystem>& system) {
    // The optional is stored before the check, so passing nothing forgets the earlier system and
    // leaves the fields as they are.
    FWindowSystem = system;
    if (!system) {
        return;
    }
    EmaterialNein->setText(system->Material);
    for (std::size_t i = 0; i < Positionen; ++i) {
        // Profilpositionen maps each position index to a data member of the system. Widths and
        // gaskets are stored in m and shown in mm, so 0.068 becomes 68.
        const TWERWindowSystemData& daten = (*system).*Profilpositionen[i];
        NEu[i]->SetValue(daten.UfValue);
        NEbreitemm[i]->SetValue(daten.Width * 1000.0);
        fneDichtung[i]->SetValue(daten.GProtrusion * 1000.0);
    }
    // A manufacturer's system is taken as it is; neutral values are a starting point.
    const QString hersteller = system->Hersteller.toLower();
    // The profile fields stay editable when the manufacturer is empty or neutral in any letter
    // case, or for a hot-box test.
    ProfilfelderFreigeben(hersteller.isEmpty() || hersteller == u"neutral" || IstHotBox());
    if (FDatensatz != nullptr) {
        FDatensatz->WindowSystem.Assign(*system);
    }
}

// Works only for an energy-rating record: it builds a fresh system from the seven positions,
// converting mm back to m (68 becomes 0.068), and writes it into the record.
void TFRfensterrahmen::FormToWindowSystem() {
    if (!IstEnergyRating()) {
        return;
    }
    TWERWindowSystem system;
    system.Material = EmaterialNein->text();
    for (std::size_t i = 0; i < Positionen; ++i) {
        TWERWindowSystemData& daten = system.*Profilpositionen[i];
        daten.UfValue = NEu[i]->Value();
        daten.Width = NEbreitemm[i]->Value() / 1000.0;
        daten.GProtrusion = fneDichtung[i]->Value() / 1000.0;
    }
    // The system keeps its name as long as its values are the catalogue's; changed values are
    // no longer that system.
    if (FWindowSystem && GleicheProfile(system, *FWindowSystem)) {
        system.Name = FWindowSystem->Name;
    }
    FDatensatz->WindowSystem.Assign(system);
}

// Loads the type's template, TemplateFolder plus the type's short name plus .xucw, into the
// record; without such a file the record stays as it is. The saved rating and hot-box values are
// put back even after a failed load, and manual frames and the facade flag are switched off.
void TFRfensterrahmen::VorlageLaden() {
    const QString datei = GlobalSettings().TemplateFolder + FenstertypKurzname(m_iFenstertyp) +
                          QStringLiteral(".xucw");
    if (!QFileInfo(datei).isFile()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // What kind of window this is was decided before the dialog: a template does not turn a
    // rating window into a normal one or back.
    const QString energyType = satz.WindowEnergyType;
    const bool hotBox = satz.HotBox;
    const QString produkt = satz.HotBoxProduct;
    const double uwHotBox = satz.UValueHotBox;
    const TWERWindowSystem system = satz.WindowSystem;
    try {
        DateiLaden(datei, satz);
    } catch (...) {
        // The record keeps what was read.
    }
    satz.WindowEnergyType = energyType;
    satz.HotBox = hotBox;
    satz.HotBoxProduct = produkt;
    satz.UValueHotBox = uwHotBox;
    satz.WindowSystem = system;
    satz.RahmenManuell = false;
    satz.Fassade = false;
    TObjektdaten::ObjektdatenAusIniVorbelegen(satz.Objektdaten);
}

void TFRfensterrahmen::UfBereichPruefen() {
    double ufMin = 0.0;
    double ufMax = 100.0;
    Satzdaten().UfBereichRahmenGlas(ListBox1->currentRow() + 1, ufMin, ufMax);
    const auto ausserhalb = [&](double uf) { return uf < ufMin || uf > ufMax; };
    if (RBja->isChecked()) {
        bUfGeaendert = ausserhalb(rUWertA->Value());
        return;
    }
    bUfGeaendert = false;
    for (const TNumericEdit* uf : NEu) {
        bUfGeaendert = bUfGeaendert || ausserhalb(uf->Value());
    }
}

// Picks the picture frame colour from the top designation of element (1,1), ignoring case. Wood
// words are tested first, then pvc, then alu, with 0 otherwise, so a text containing both holz and
// alu gets the wood colour.
void TFRfensterrahmen::FrameColourSetzen() {
    const TElement* erstes = FDatensatz->GetElement(1, 1);
    const QString text = erstes != nullptr ? erstes->Rahmen.Bezeichnung.Oben.toLower() : QString();
    TColor farbe = 0;
    if (text.contains(u"holz") || text.contains(u"wood") || text.contains(u"bois")) {
        farbe = 13209;
    } else if (text.contains(u"pvc")) {
        farbe = 12632256;
    } else if (text.contains(u"alu")) {
        farbe = 0x808000;
    }
    PictureColours().FrameColour = farbe;
}

} // namespace vitrano
