#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vitrano {

class TElement;
class TFassadenSatz;
class TGlas;
class TNumericEdit;
class TStringGrid;
class t_satzdaten;

// Where OK writes the chosen infill.
enum class TGlasModus {
    Keiner,  // nowhere: the caller takes Wahl()
    Einzel,  // a window: every element but inserted windows
    Fassade, // the facade assistant's infill step
    Feld,    // the one field of the order
    Alle,    // the editor's "all infills": every element but inserted windows
};

// What the dialog is shown for.
struct TGlasAuftrag {
    TGlasModus Modus = TGlasModus::Keiner;
    int Zeile = 0; // the field of mode Feld, 1-based
    int Spalte = 0;
    bool Assistent = false; // an assistant step: "&Weiter >" and "< Zurueck"
    QString Titel;          // the caption while shown; empty keeps the dialog's own
};

// The infill chosen with OK.
struct TGlasWahl {
    QString Bezeichnung; // as typed or listed, without " (man)"
    double Ug = 0.0;
    double GWert = 0.0;
    int Nummer = 0; // catalogue number; 0 for a manual infill
    bool Manuell = false;
};

// The infill dialog: a glass chosen from the glass catalogue by filters, or a manual infill with
// its own designation, Ug and g-value. It shows the record's infill and writes the choice on OK
// where the order's mode says.
class TFassGlas : public QDialog {
    Q_OBJECT

public:
    // Catalogue columns.
    enum TSpalte {
        ColNr,
        ColTyp,
        ColProdukt,
        ColTyp2,
        ColUg,
        ColG,
        ColGlasDicken,
        ColSZR,
        ColDicke,
        ColLicht,
        SpaltenAnzahl
    };

    explicit TFassGlas(QWidget* parent = nullptr);
    // The glass list the grid shows; the process-wide tables by default.
    TFassGlas(const t_satzdaten& tabellen, QWidget* parent);

    // Shows the dialog modally on the record for the order; afterwards it holds no record.
    TModalResult Zeige(TFassadenSatz& satz, const TGlasAuftrag& auftrag);
    // The record and order without showing (for rendering the form, and for tests that show it
    // through the seam themselves).
    void Vorbereiten(TFassadenSatz* satz, const TGlasAuftrag& auftrag);
    // The infill chosen with the last OK.
    TGlasWahl Wahl() const;
    // The state of a new project: no filter, the catalogue's first glass, not manual.
    void ResetToStartValues();
    // After a window's infill changed outside an assistant: checks the psi values against the
    // new glass (the spacer dialog's check, connected by whoever owns both dialogs).
    std::function<void(TFassadenSatz& satz)> PsiPruefen;

    void FormShow();
    void GlasAusIni(bool CBfuellen);
    void pregridClick();
    void BsucheClick();
    void CBname1Change();
    void ZuruckClick();
    void GridSortieren(int spalte);
    // Data row 1..count; takes the row's values into the result fields.
    void SelectGlas(int zeile);
    void CBXmanuellClick();
    void BokClick();
    // Sorts the combo and removes exact duplicates.
    static void ComboBereinigen(QComboBox* combo);

    // Data rows of the grid (without the header) and the current data row (0: none).
    int DatenZeilen() const;
    int AktuelleZeile() const;
    void SetAktuelleZeile(int zeile);

    TStringGrid* Grid() const { return FGrid; }
    QComboBox* CBname1() const { return FCBname1; }
    QComboBox* CBname2() const { return FCBname2; }
    QComboBox* CBelementdicke() const { return FCBelementdicke; }
    QComboBox* CBug() const { return FCBug; }
    TNumericEdit* NEgWert() const { return FNEgWert; }
    TNumericEdit* NElichtdurchlass() const { return FNElichtdurchlass; }
    QRadioButton* RBwaerme() const { return FRBwaerme; }
    QRadioButton* RBsonne() const { return FRBsonne; }
    QRadioButton* RBschall() const { return FRBschall; }
    QLineEdit* Eprodukt() const { return FEprodukt; }
    TNumericEdit* FNug() const { return FFNug; }
    TNumericEdit* fneGWert() const { return FfneGWert; }
    QLineEdit* Enr() const { return FEnr; }
    QCheckBox* CBXmanuell() const { return FCBXmanuell; }
    QLabel* Lsprossen() const { return FLsprossen; }
    QPushButton* Bok() const { return FBok; }
    QPushButton* Bzuruck() const { return FBzuruck; }
    QPushButton* Babort() const { return FBabort; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    QWidget* BuildFilterPanel();
    QWidget* BuildResultBar();
    void ConnectWidgets();
    bool GlasBestehtFilter(int nummer) const;
    QString Zelltext(int nummer, int spalte) const;
    void ZeilenZeigen();
    int NummerDerZeile(int zeile) const;
    void CombosAktuell();
    void KategorienLoeschen();
    void SetManuell(bool manuell);
    TElement* Feldelement() const;
    const TElement* GezeigtesElement() const;
    bool IstManuell(const TElement& element) const;
    static bool HatGlas(const TGlas& glas);
    void ZeigeGlas(const TGlas& glas, bool manuell);
    int ZeileDerNummer(int nummer) const;
    bool EingabenPruefen();
    void Zurueckschreiben();
    bool GeheimesGlas(int zeile) const;
    void SetAssistentSchritt(bool schritt);
    bool EinFeld() const { return FAuftrag.Modus == TGlasModus::Feld; }

    const t_satzdaten& FTabellen;
    TFassadenSatz* FDatensatz = nullptr;
    TGlasAuftrag FAuftrag;
    // The catalogue glasses shown, by number, in the grid's order: filters and sorting work on
    // these, the grid only displays them.
    std::vector<int> FNummern;
    QString FEigenerTitel;
    bool FManuell = false;
    bool FInFilter = false;

    QGroupBox* FKatalog = nullptr;
    QWidget* FFilterPanel = nullptr;
    TStringGrid* FGrid = nullptr;
    QComboBox* FCBname1 = nullptr;
    QComboBox* FCBname2 = nullptr;
    QComboBox* FCBelementdicke = nullptr;
    QComboBox* FCBug = nullptr;
    TNumericEdit* FNEgWert = nullptr;
    TNumericEdit* FNElichtdurchlass = nullptr;
    QButtonGroup* FKategorien = nullptr;
    QRadioButton* FRBwaerme = nullptr;
    QRadioButton* FRBsonne = nullptr;
    QRadioButton* FRBschall = nullptr;
    QPushButton* FZuruck = nullptr;
    QLineEdit* FEprodukt = nullptr;
    TNumericEdit* FFNug = nullptr;
    TNumericEdit* FfneGWert = nullptr;
    QLineEdit* FEnr = nullptr;
    QCheckBox* FCBXmanuell = nullptr;
    QLabel* FLsprossen = nullptr;
    QPushButton* FBok = nullptr;
    QPushButton* FBzuruck = nullptr;
    QPushButton* FBabort = nullptr;
};

} // namespace vitrano
