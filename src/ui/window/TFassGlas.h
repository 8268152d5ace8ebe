#pragma once

#include <QDialog>
#include <QString>
#include <functional>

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

// The infill dialog: a glass chosen from the glass catalogue by filters, or a manual infill with
// its own designation, Ug and g-value. OK writes the result into the record's infills as the mode
// in lblSonder asks; the caller may read the result fields afterwards.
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

    void SetDatensatz(TFassadenSatz* satz) { FDatensatz = satz; }
    // Assistant steps: OK shows "&Weiter >" and the back button is shown.
    void SetAssistentSchritt(bool schritt);
    // The state of a new project: no filter, the catalogue's first glass, not manual.
    void ResetToStartValues();

    // Mode: "einzel", "fassade", "Fuellung", "alle", or "lblSonder" (no own write-back).
    QString lblSonder = QStringLiteral("lblSonder");
    // Field of mode "Fuellung", 1-based; the design texts mean none.
    QString lzeile = QStringLiteral("lzeile");
    QString lspalte = QStringLiteral("lspalte");
    // Set by the editor for "change all infills"; cleared by every OK.
    bool WholeInfillChange = false;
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
    bool ZeileBestehtFilter(int zeile) const;
    void GridZeileLoeschen(int zeile);
    void GridKompaktieren();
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

    const t_satzdaten& FTabellen;
    TFassadenSatz* FDatensatz = nullptr;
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
