#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vitrano {

class TClickablePicture;
class TFassadenSatz;
class TFRMeldungPSI;
class TFRMeldungPSI2;
class TFRinfoPSI;
class TNumericEdit;
class t_satzdaten;

// The spacer step of the window assistant: the spacer from the psi tables, the psi of the glass
// edge for the window's frame and glass, corrected for panes thicker than 4 mm, or a psi typed
// in. OK writes the psi to every glass edge of the record.
class TFRfensterPsi : public QDialog {
    Q_OBJECT

public:
    explicit TFRfensterPsi(QWidget* parent = nullptr);
    TFRfensterPsi(t_satzdaten& tabellen, QWidget* parent = nullptr);
    ~TFRfensterPsi() override;

    // Psi correction for panes thicker than 4 mm, W/(mK), thicknesses in mm.
    static double PsiKorrektur(double glasdickeAussen, double glasdickeInnen);

    void SetDatensatz(TFassadenSatz* satz);
    // As a step of the assistant: OK reads "next" and the back button shows.
    // As a step of an assistant the dialog says "next" and offers its back button.
    void SetAssistentenSchritt(bool schritt = true);
    // After the frames or the infill of a window changed outside an assistant: runs the psi
    // check for the record and, when the user wants to correct, shows this dialog for it.
    void PruefeNachAenderung(TFassadenSatz& satz);
    // The editor's spacer change: the record's spacer, with "&OK" and no way back. Shown modally.
    TModalResult AbstandhalterAendern(TFassadenSatz& satz);
    // The state of a new project: the spacer comes from the list again.
    void ResetToStartValues();
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    // 0: no hint needed; 1: a hint was shown and the user went on; 2: the user wants to correct.
    int PSI_WERT_CHECK();

    // Set by the frame dialog: some Uf lies outside the frame table's range.
    std::function<bool()> UfGeaendert;

    bool m_bPsiKorrektur = false; // opened only to correct the psi after a frame change
    bool m_bEditor = false;       // opened from the editor

    void FormShow();
    void BokClick();
    void BzuruckClick();
    void BabortClick();
    void BinfoClick();
    void lboxAbstandRClick();
    void cbxmanuellClick();
    void cbGlasdickeChange();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    void ConnectWidgets();
    void BerechnePsi();
    void BildAktualisieren();
    // Whether frame or glass values demand a manual psi.
    bool ManuellNoetig() const;
    void SetzeManuell(bool manuell);
    void AbstandhalterAusDatensatz();
    double Glasdicke(QComboBox* liste) const;
    void WaehleGlasdicke(QComboBox* liste, double dicke);

    t_satzdaten& FTabellen;
    TFassadenSatz* FDatensatz = nullptr;

    QLineEdit* txtRahmenR;
    TNumericEdit* uwRahmenR;
    QLineEdit* txtFullungR;
    TNumericEdit* uwFullungR;
    QLineEdit* txtAbstandR;
    TNumericEdit* nePsiFenster;
    QLabel* lblPsiFenster;
    QLabel* lblRep;
    QLabel* lblPsiEinheit;
    QCheckBox* cbxmanuell;
    QListWidget* lboxAbstandR;
    QWidget* Pbild;
    TClickablePicture* Ibild;
    QRadioButton* RBmaterial;
    QRadioButton* RBisothermen;
    QRadioButton* RBtemperatur;
    QRadioButton* RBwaerme;
    QGroupBox* gbPsiKorrektur;
    QComboBox* cbGlasdickeInnen;
    QComboBox* cbGlasdickeAussen;
    TNumericEdit* nePsiBasis;
    TNumericEdit* nePsiKorrektur;
    QPushButton* Bok;
    QPushButton* Bzuruck;
    QPushButton* Binfo;
    QPushButton* Babort;

    TFRMeldungPSI* FMeldungPSI;
    TFRMeldungPSI2* FMeldungPSI2;
    TFRinfoPSI* FInfoPSI;
};

} // namespace vitrano
