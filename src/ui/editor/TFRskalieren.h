#pragma once

#include "core/Element.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// Moves the border between two marked neighbouring fields: one grows by what the other loses,
// for the two fields only or for their whole columns (side by side) or rows (one above the
// other). Created for one use; it works on copies of the two fields until OK.
class TFRskalieren : public QDialog {
    Q_OBJECT

public:
    // Edge length of a preview at rest and of a field of average size, pixels.
    static constexpr int VorschauGroesse = 105;
    // Side of the square panel holding both previews, pixels.
    static constexpr int PanelGroesse = 250;

    explicit TFRskalieren(QWidget* parent = nullptr);

    // Analyses the two marked fields of the record and prepares the dialog. A pair that is not
    // side by side or one above the other is refused with a message: false, show nothing.
    bool SetDatensatz(TFassadenSatz* satz);
    // True while the two fields lie side by side (the border is vertical, widths change).
    bool Waagerecht() const { return waagerecht; }
    // The working copies: the sizes the fields get on OK.
    const TElement& Arbeitskopie1() const { return ele_1; }
    const TElement& Arbeitskopie2() const { return ele_2; }

    TNumericEdit* FNbreite1;
    TNumericEdit* FNbreite2;
    TNumericEdit* FNhohe1;
    TNumericEdit* FNhohe2;
    TNumericEdit* FNbreiteGes;
    QLabel* lblGesamt;
    QPushButton* btnMinus1;
    QPushButton* btnPlus1;
    QPushButton* btnMinus2;
    QPushButton* btnPlus2;
    QPushButton* btnMinus3;
    QPushButton* btnPlus3;
    QPushButton* btnMinus4;
    QPushButton* btnPlus4;
    QWidget* pnlVorschau;
    QLabel* e1;
    QLabel* e2;
    QGroupBox* gbUebernehmen;
    QRadioButton* rbtnGewaehlt;
    QRadioButton* rbtnReiheSpalte;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildFelder();
    QWidget* BuildVorschau();
    QPushButton* Knopf(const char* name, const QString& text, const QString& feld);
    void Verbinden();
    void GroessenSichtbar(bool horizontal, bool vertikal);
    // Moves the border by the step: the first field grows by it, the second shrinks by it (a
    // negative step the other way round). Nothing when the shrinking field is below 0.02 m.
    void Verschieben(double schritt, const char* handler);
    // A size field was left with a new value.
    void FeldVerlassen(TNumericEdit* feld, const char* handler);
    // Runs a handler; a failure is named in a message and the sizes stay as they were.
    void Geschuetzt(const char* handler, const std::function<void()>& aktion);
    double Groesse1() const;
    double Groesse2() const;
    void GroessenSetzen(double erste, double zweite);
    void FelderAusKopien();
    void VorschauZeichnen();
    // The check of OK: the message and false for an unreadable or negative size.
    bool GroessenGueltig();
    void OKBtnClick();
    void GanzeReiheSpalte();

    TFassadenSatz* FDatensatz = nullptr;
    TElement ele_1;
    TElement ele_2;
    TElement* FElementOld1 = nullptr;
    TElement* FElementOld2 = nullptr;
    int el1_pos[2] = {0, 0}; // row, column (0-based)
    int el2_pos[2] = {0, 0};
    bool waagerecht = true;
    double FSumme = 0.0;
};

} // namespace vitrano
