#pragma once

#include "calculators/TauwasserCalculator.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// The condensation calculator: the three room and outside conditions as whole numbers, and for
// the critical glass edge of the record its lowest surface temperature, the dew point of the room
// air and whether water condenses there. Every change of an input recalculates at once. One form
// lives for the whole program run; the editor hands it its record.
class TFRtauwasserCalculator : public QDialog {
    Q_OBJECT

public:
    // The tables must outlive the form.
    explicit TFRtauwasserCalculator(QWidget* parent = nullptr,
                                    const t_satzdaten& tabellen = Satzdaten());

    // The record examined (not owned); no calculation.
    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FRechner.Datensatz(); }

    // Calculates with the inputs shown and shows the result. False when no critical edge exists:
    // fRsi is then 0 and the form keeps the previous result.
    bool TauwasserRechnenClick();
    // Outside -5 °C, inside 20 °C, humidity 50 %, as for a new project.
    void EingabenZuruecksetzen();

    // The last calculation: fRsi of the critical edge (0 when none) and the 1-based row and
    // column of its element (0 when none).
    double fRsi() const { return FRechner.m_fRsi; }
    int KritischeZeile() const { return FRechner.m_i; }
    int KritischeSpalte() const { return FRechner.m_j; }
    const TTauwasserCalculator& Rechner() const { return FRechner; }

    TNumericEdit* SEaussentemp;
    TNumericEdit* SEinnentemp;
    TNumericEdit* SErelFeuchte;
    QLabel* LTsi;
    QLabel* LTtaupunkt;
    QLabel* Ltauwasser;
    QLabel* Itauwasser;
    QLabel* Lrahmen;
    QLabel* lFensterKorrektur;
    QLabel* Lglas;
    QLabel* Labstandhalter;
    QLabel* lElement;
    QPushButton* BTauwasserRechnen;
    QPushButton* BOK;

private:
    void EingabeGeaendert(TNumericEdit* feld);
    void EingabenAnzeigen();
    void AnzeigeUebernehmen();

    TTauwasserCalculator FRechner;
};

} // namespace vitrano
