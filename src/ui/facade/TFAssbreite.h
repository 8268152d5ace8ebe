#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// The first step of the facade assistant: total width and height, the number of fields across
// and down and the calculation method. OK builds the grid of the record.
class TFAssbreite : public QDialog {
    Q_OBJECT

public:
    static constexpr int MaxFelder = 10;

    explicit TFAssbreite(QWidget* parent = nullptr);

    void SetDatensatz(TFassadenSatz* satz) { FDatensatz = satz; }
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    // The values a new facade starts from (size in metres); both counts enabled.
    void Vorbelegen(double breite, double hoehe, int pfosten, int riegel);
    // Both counts set and enabled, the size left as it is (the main window's New).
    void AnzahlenSetzen(int pfosten, int riegel);
    // The facade method the dialog has chosen: 100, 200 or 300.
    int Methode() const;

    void BokClick();
    void BabortClick();
    void reject() override;

    TNumericEdit* FNgesBreite = nullptr;
    TNumericEdit* FNgesHohe = nullptr;
    QSpinBox* anzPfosten = nullptr;
    QSpinBox* anzRiegel = nullptr;
    QRadioButton* rbKomponenten = nullptr;
    QRadioButton* rbUTJ = nullptr;
    QRadioButton* rbPsiTJ = nullptr;
    QLabel* LgesBreite = nullptr;
    QLabel* LgesHohe = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Babort = nullptr;

private:
    QWidget* BuildGroesse();
    QWidget* BuildMethode();
    bool EingabenGueltig();
    bool Verweigern(const QString& identifier, QWidget* feld);
    void Schreiben();

    TFassadenSatz* FDatensatz = nullptr;
};

} // namespace vitrano
