#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// Air leakage of a rated window: the measured air leakage at 50 Pa per hour and metre of opening
// light, and the opening-light length. OK stores both in the record ("next" as a step of the
// energy-rating assistant), "< Back" ends with Back, "&Cancel" with Abort.
class TFRAirLeakage : public QDialog {
    Q_OBJECT

public:
    explicit TFRAirLeakage(QWidget* parent = nullptr);

    // Shows the record's air leakage and opening-light length.
    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    // As a step of the assistant OK says "next"; outside it there is no way back.
    void SetAssistentenSchritt(bool schritt = true);

    void BokClick();
    void BbackClick();
    void BcancelClick();

private:
    TFassadenSatz* FDatensatz = nullptr;
    TNumericEdit* fneAirLeakage;
    TNumericEdit* fneOLLength;
    QLabel* imgOpeningLight;
    QPushButton* Bok;
    QPushButton* Bback;
    QPushButton* Bcancel;
};

} // namespace vitrano
