#pragma once

#include "ui/common/TitlePanel.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// One window of the energy saving comparison: its picture, size, frame, glazing and spacer, and
// the U-value, area and count the comparison counts. U-value and area come from the window's
// calculation unless their "Manuelle Eingabe" box is ticked; the count multiplies the calculated
// area.
class TFrameFenster : public TTitlePanel {
    Q_OBJECT

public:
    // nummer: 1 or 2, for the title and the print button.
    explicit TFrameFenster(int nummer, QWidget* parent = nullptr);

    // The window shown (not owned; none: an empty panel). Calls FensterAnzeigen.
    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    int Nummer() const { return FNummer; }

    // Recalculates the window and shows it; the manual values stay as they are.
    void FensterAnzeigen();
    // The whole picture of the window, fitted into 185 x 185 pixels.
    void BildAnzeigen();
    bool HatBild() const;

    // The manual state and values as a record holds them.
    void SetUWertManuell(bool manuell, double wert);
    void SetFlaecheManuell(bool manuell, double wert);
    void SetAnzahl(int anzahl);

    bool UWertManuell() const;
    bool FlaecheManuell() const;
    double UWert() const;
    double Flaeche() const;
    int Anzahl() const;

    static constexpr int BildGroesse = 185;

    TNumericEdit* edtHoehe;
    TNumericEdit* edtBreite;
    QLabel* lblRahmen;
    QLabel* lblGlas;
    QLabel* lblAbstandhalter;
    TNumericEdit* edtUWert;
    QCheckBox* cbxUWertManuell;
    TNumericEdit* edtFlaeche;
    QCheckBox* cbxFlaecheManuell;
    TNumericEdit* edtAnzahl;
    QLabel* imgFenster;
    QPushButton* btnFensterAuswaehlen;
    QPushButton* btnFensterDrucken;

Q_SIGNALS:
    void FensterAuswaehlenClick();
    void BildClick();
    void FensterDruckenClick();

private:
    void cbxUWertManuellClick();
    void cbxFlaecheManuellClick();
    void edtAnzahlChange();
    double BerechneteFlaeche() const;
    double BerechneterUWert() const;

    int FNummer;
    TFassadenSatz* FDatensatz = nullptr;
};

} // namespace vitrano
