// The single-field form's editors: a frame side through the profile dialog, the infill through
// the infill dialog, and a window inserted into the field through the window chain.

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "refdata/PsiTabellenLaden.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/NumericEdit.h"
#include "ui/singlefield/TFRmeldungPSIeinsatzelement.h"
#include "ui/singlefield/Tfeinzel.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <exception>
#include <memory>

namespace vitrano {

namespace {

constexpr double PsiEinsatzelement = 0.11;

// Everything a window insertion changes outside the field, put back however the insertion
// ends: the program's assistant flags, the frame colour, the psi tables of the facade, and the
// window dialogs, which must neither keep the separate window record nor stay assistant steps.
class TEinsetzenZustand {
public:
    TEinsetzenZustand(bool fassade, TFRfensterrahmen& rahmen, TFRfensterPsi& psi)
        : FFassade(fassade)
        , FRahmen(rahmen)
        , FPsi(psi)
        , FInAssistant(GlobalSettings().InAssistant)
        , FInsertingWindow(GlobalSettings().InsertingWindow)
        , FFrameColour(PictureColours().FrameColour)
        , FAssistent(rahmen.bAssistent) {}

    TEinsetzenZustand(const TEinsetzenZustand&) = delete;
    TEinsetzenZustand& operator=(const TEinsetzenZustand&) = delete;

    ~TEinsetzenZustand() {
        TGlobalSettings& settings = GlobalSettings();
        settings.InAssistant = FInAssistant;
        settings.InsertingWindow = FInsertingWindow;
        try {
            PsiTabellenLaden(FFassade);
        } catch (const std::exception&) {
            // The tables stay as far as they were read; the loader told the user.
        }
        PictureColours().FrameColour = FFrameColour;
        FRahmen.GroesseFreigeben();
        FRahmen.bAssistent = FAssistent;
        FRahmen.SetDatensatz(nullptr);
        FPsi.SetDatensatz(nullptr);
        FPsi.SetAssistentenSchritt(false);
    }

private:
    bool FFassade;
    TFRfensterrahmen& FRahmen;
    TFRfensterPsi& FPsi;
    bool FInAssistant;
    bool FInsertingWindow;
    TColor FFrameColour;
    bool FAssistent;
};

int Randposition(TSeite seite) {
    return static_cast<int>(seite) + 1;
}

QString HandlerName(TSeite seite) {
    switch (seite) {
    case TSeite::Oben:
        return QStringLiteral("SBmatObenClick");
    case TSeite::Unten:
        return QStringLiteral("SBmatUntenClick");
    case TSeite::Links:
        return QStringLiteral("SBmatLinksClick");
    case TSeite::Rechts:
        break;
    }
    return QStringLiteral("SBmatRechtsClick");
}

} // namespace

void Tfeinzel::Fehler(const QString& handler) {
    TDialogSeam::ShowMessage(handler, QStringLiteral("Fehler in Tfeinzel.") + handler,
                             TMessageKind::Error);
}

// A frame side --------------------------------------------------------------------------------

void Tfeinzel::SBmatClick(TSeite seite) {
    TElement* element = Element();
    if (element == nullptr || !SeiteBearbeiten) {
        return;
    }
    try {
        if (SeiteBearbeiten(*FDatensatz, *element, Randposition(seite), FZeile, FSpalte) !=
            TModalResult::OK) {
            return;
        }
        FGeaendert = true;
        // Only this side comes from the record again: what was typed on the others stays.
        const TRahmen& rahmen = element->Rahmen;
        TSeitenFelder& f = Seite(seite);
        f.txtMaterial->setText(rahmen.Bezeichnung[seite]);
        f.uwert->SetValue(rahmen.UWerte[seite]);
        f.breiteMM->SetValue(rahmen.Rahmenbreite[seite] * 1000.0);
        BreiteFertig(seite);
        PsiAusTabelle(seite);
    } catch (const std::exception&) {
        Fehler(HandlerName(seite));
    }
}

// The infill -----------------------------------------------------------------------------------

void Tfeinzel::SBfuellungClick() {
    TElement* element = Element();
    if (element == nullptr) {
        return;
    }
    if (element->Sonderbauteil) {
        if (FensterEinsetzen(FZeile, FSpalte)) {
            FGeaendert = true;
            Satztoform();
        }
        return;
    }
    try {
        FuellungBearbeiten();
    } catch (const std::exception&) {
        Fehler(QStringLiteral("ShowFassGlas"));
    }
}

void Tfeinzel::FuellungBearbeiten() {
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Feld;
    auftrag.Zeile = FZeile;
    auftrag.Spalte = FSpalte;
    auftrag.Titel = windowTitle();
    if (FFassGlas.Zeige(*FDatensatz, auftrag) != TModalResult::OK) {
        return;
    }
    FGeaendert = true;
    TElement* element = Element();
    Efuellung->setText(element->Fuellung.Bezeichnung);
    FNug->SetValue(element->Fuellung.UWert);
    element->BildGenerieren(FDatensatz->Fenstertyp);
    BildAnzeigen(*element);
    SonderAnzeigen(*element);
    if (FFassGlas.Wahl().Manuell && FDatensatz->Fenstertyp == Komponentenmethode) {
        CBabstandhalter->setCurrentIndex(CBabstandhalter->count() - 1);
        PsiFarbe(true);
        if (PaneelHinweis) {
            PaneelHinweis();
        }
    }
    CBabstandhalterChange();
}

// A window in the field ------------------------------------------------------------------------

bool Tfeinzel::FensterEinsetzen(int i, int j) {
    TElement* feld = FDatensatz != nullptr ? FDatensatz->GetElement(i, j) : nullptr;
    if (feld == nullptr || !FensterKette) {
        return false;
    }
    const double breite = feld->Rahmen.LaengeInnen.Oben;
    const double hoehe = feld->Rahmen.LaengeInnen.Links;
    double wert = 0.0;
    try {
        auto fenster = std::make_unique<TFassadenSatz>(*FDatensatz); // "Einstzfenster"
        fenster->Fassade = false;
        const TEinsetzenZustand zustand(FDatensatz->Fassade, FFensterrahmen, FFensterPsi);
        TGlobalSettings& settings = GlobalSettings();
        settings.InAssistant = true;
        settings.InsertingWindow = true;
        PsiTabellenLaden(false);
        FFensterrahmen.GroesseSperren(breite, hoehe);
        if (FensterKette(*fenster) == TModalResult::OK) {
            fenster->Rechne();
            // The window takes the whole opening: its Uw, frames and edges included, is the
            // U-value of the field's infill.
            wert = fenster->ErgebnisUwertGesamt;
        }
    } catch (const std::exception&) {
        wert = 0.0;
    }
    if (!(wert > 0.0)) {
        return false;
    }
    EinsatzelementSetzen(*feld, wert);
    TFRmeldungPSIeinsatzelement hinweis(this);
    TDialogSeam::ExecModal(hinweis);
    return true;
}

void Tfeinzel::EinsatzelementSetzen(TElement& feld, double wert) {
    feld.Fuellung.UWert = wert;
    feld.Sonderbauteil = true;
    for (TSeite seite : AlleSeiten) {
        feld.Rahmen.PSIInnen[seite] = PsiEinsatzelement;
    }
    feld.Rahmen.Abstandshalter = 0;
    feld.SonderOeffnung = QStringLiteral("ro");
}

} // namespace vitrano
