#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vitrano {

class TElement;
class TFassadenSatz;
class TNumericEdit;
class t_satzdaten;

// Glazing bars of the marked elements: their division, their type and the psi of the bars,
// looked up in the glazing-bar tables for bars inside the cavity, the glass edge's psi for
// glass-dividing bars and 0 for bars stuck on.
//
// Shown through Zeige with the record and the field whose bars it presets; after OK m_iAufteilung,
// m_iTyp and NEpsi hold the choice and the dialog has not written to the record.
class TFRsprossen : public QDialog {
    Q_OBJECT

public:
    explicit TFRsprossen(QWidget* parent = nullptr);
    TFRsprossen(t_satzdaten& tabellen, QWidget* parent = nullptr);

    // Shows the bars of the field as the record holds them: its division (one horizontal bar for
    // a field without bars, which the user is about to give some), the window's bar type and psi
    // (the first type and its table psi for a window without bars). Shown modally.
    TModalResult Zeige(TFassadenSatz& satz, const TElement* vorlage);
    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    // Division: 1 one horizontal bar, 2 two horizontal bars, 3 a cross, 4 a cross with two
    // horizontal bars, 5 a cross with three horizontal bars; 0 none.
    int m_iAufteilung = 1;
    // Type: 1 inside the cavity, 2 inside with cover, 3 glass-dividing, 4 stuck on; 0 none.
    int m_iTyp = 1;
    // Psi of the bars, W/(mK).
    TNumericEdit* NEpsi = nullptr;

    void FormShow();
    void BokClick();
    void BabortClick();
    // Visibility of the material lists and the hint, then the psi of the type.
    void TypChange();
    void CBmaterial1Change();
    void CBmaterial2Change();
    void SetSprossenInnen(const QStringList& namen);
    void SetSprossenVerdeckt(const QStringList& namen);

    // The bar material chosen for a type (1 inside the cavity, 2 inside with cover): its row
    // in that glazing-bar table (1-based; 0 for none or another type) and its name.
    int SprossenMaterial(int typ) const;
    QString SprossenMaterialName(int typ) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    void ConnectWidgets();
    int GewaehlteAufteilung() const;
    int GewaehlterTyp() const;
    // Ug of the first element's infill; 0 without a record.
    double Ug() const;
    // Psi of the glass edge (top side of the first element); 0 without a record.
    double RandPsi() const;
    // Whether the first element's Ug lies outside the range of the chosen bar material.
    bool UgAusserhalbBereich() const;

    t_satzdaten& FTabellen;
    TFassadenSatz* FDatensatz = nullptr;

    QRadioButton* RBhorizontal;
    QRadioButton* RBhorizontal2;
    QRadioButton* RBkreuz1;
    QRadioButton* RBkreuz2;
    QRadioButton* RBkreuz3;
    QRadioButton* RBinnen;
    QRadioButton* RBinnenVerkleidet;
    QRadioButton* RBteilend;
    QRadioButton* RBaufgeklebt;
    QLabel* LMaterial1;
    QComboBox* CBmaterial1;
    QLabel* LMaterial2;
    QComboBox* CBmaterial2;
    QLabel* LHinweis;
    QPushButton* Bok;
    QPushButton* Babort;
};

} // namespace vitrano
