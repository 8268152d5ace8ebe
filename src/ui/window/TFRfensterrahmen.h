#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// The frame step of the window assistant and the frame change of the editor: window type,
// outer size and, for every frame position of the type, Uf, width (mm) and designation. OK
// rebuilds the grid of the record for the type, writes the frame values into the element
// sides and recalculates the record.
class TFRfensterrahmen : public QDialog {
    Q_OBJECT

public:
    static constexpr int Positionen = 7;

    explicit TFRfensterrahmen(QWidget* parent = nullptr);

    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    // Back to the values of a new window: frame row 0, type 1 with its default sizes.
    void InitValues();
    void RahmenToForm();
    void FormToRahmen();
    void LangenInitialisieren(int fenstertyp);
    void FenstertypAnzeigen(int fenstertyp);

    void FormShow();
    void BokClick();
    void BabortClick();
    void BzurueckClick();
    void BtypAendernClick();
    void ListBox1Click();
    void cbxManuellClick();
    void RBjaClick();
    void RBneinClick();
    void reject() override;

    int m_iFenstertyp = 1;
    bool bAssistent = true;
    bool bUfGeaendert = false;

    // The components the main window, the editor and the tests set and read.
    TNumericEdit* NEa = nullptr;
    TNumericEdit* NEb = nullptr;
    TNumericEdit* NEc = nullptr;
    QWidget* Pc = nullptr;
    QLabel* Ityp = nullptr;
    QPushButton* BtypAendern = nullptr;
    QRadioButton* RBja = nullptr;
    QRadioButton* RBnein = nullptr;
    QGroupBox* GBrahmenAlle = nullptr;
    QGroupBox* GBrahmenEinzeln = nullptr;
    QListWidget* ListBox1 = nullptr;
    TNumericEdit* rUWertA = nullptr;
    TNumericEdit* rBreiteAmm = nullptr;
    QLineEdit* EmaterialA = nullptr;
    QCheckBox* cbxManuell = nullptr;
    std::array<QLabel*, Positionen> Lrahmen{};
    std::array<TNumericEdit*, Positionen> NEu{};
    std::array<TNumericEdit*, Positionen> NEbreitemm{};
    QLineEdit* EmaterialNein = nullptr;
    QPushButton* Bzurueck = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Babort = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildTypUndGroesse();
    QWidget* BuildRahmenAlle();
    QWidget* BuildRahmenEinzeln();
    QWidget* BuildButtons();
    void ConnectHandlers();
    void FuelleRahmenliste();
    void SetManuellEditierbar(bool manuell);
    bool EingabenGueltig();
    bool Verweigern(const QString& identifier, QWidget* feld);
    void FormToRahmenAlle();
    void FormToRahmenEinzeln();
    void RahmenToFormAlle();
    void RahmenToFormEinzeln();
    int FrameMaterialIndex() const;
    void UfBereichPruefen();
    void FrameColourSetzen();

    TFassadenSatz* FDatensatz = nullptr;
    QLabel* Lb = nullptr;
};

} // namespace vitrano
