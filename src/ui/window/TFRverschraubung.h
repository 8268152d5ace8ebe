#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// Whether the screw fixing of the facade profiles is taken into account, and for the component
// method the flat surcharge dUf on the frame U-values. A step of the facade assistant (after
// the profiles) and a command of the editor.
class TFRverschraubung : public QDialog {
    Q_OBJECT

public:
    explicit TFRverschraubung(QWidget* parent = nullptr);

    void SetDatensatz(TFassadenSatz* satz) { FDatensatz = satz; }
    // The editor's change, with "&OK" and no way back. Shown modally.
    TModalResult Aendern(TFassadenSatz& satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    // As a step of an assistant the dialog says "next" and offers its back button.
    void SetAssistentenSchritt(bool schritt = true);
    // The caption of the chosen option; empty when none is chosen.
    QString GetSelectedText() const;

    void FormShow();
    void RBjaClick();
    void RBneinClick();
    void BokClick();
    void BabortClick();
    void BzuruckClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFassadenSatz* FDatensatz = nullptr;
    QRadioButton* RBja;
    QRadioButton* RBnein;
    QLabel* LNein;
    QRadioButton* rbNein2;
    QWidget* pU;
    TNumericEdit* NEdU;
    QPushButton* Bok;
    QPushButton* Babort;
    QPushButton* Bzuruck;
};

} // namespace vitrano
