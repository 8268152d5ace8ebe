#pragma once

#include "core/WERSystem.h"

#include "ui/common/DialogSeam.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vitrano {

class TFassadenSatz;
class TFrameWERData;
class TNumericEdit;

// The simulation picture of a frame material, without folder: the view prefix ("M_", "I_",
// "T_", "W_") and the picture that belongs to the frame-list row, or empty when the row has
// none.
QString MaterialBildDatei(const QString& zeilenText, const QString& praefix);

// The frame step of the window assistant and the frame change of the editor: window type,
// outer size and, for every frame position of the type, Uf, width (mm) and designation. OK
// rebuilds the grid of the record for the type, writes the frame values into the element
// sides and recalculates the record.
//
// An energy-rating record turns it into the profile form of a two-part window (fixed light and
// side-hung sash): seven profile positions with Uf, width and gasket protrusion, filled from the
// window-system catalogue; with a hot-box test the measured Uw of the whole window replaces the
// frame values.
class TFRfensterrahmen : public QDialog {
    Q_OBJECT

public:
    static constexpr int Positionen = 7;

    explicit TFRfensterrahmen(QWidget* parent = nullptr);

    void SetDatensatz(TFassadenSatz* satz);
    // The editor's frame change: the window's frames as the record holds them, its type fixed,
    // its lengths a, b and c (m) as the editor shows them. Shown modally.
    TModalResult RahmenAendern(TFassadenSatz& satz, double a, double b, double c);
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    // Back to the values of a new window: frame row 0, type 1 with its default sizes.
    void InitValues();
    // The main window's New: the first frame of the list applied, type 1 with its default
    // lengths, one frame for all sides.
    void NeuesFenster();
    void RahmenToForm();
    void FormToRahmen();
    void LangenInitialisieren(int fenstertyp);
    void FenstertypAnzeigen(int fenstertyp);

    void FormShow();
    void BokClick();
    void BabortClick();
    void BtypAendernClick();
    void ListBox1Click();
    void cbxManuellClick();
    void RBjaClick();
    void RBneinClick();
    void MaterialBildAnzeigen();
    // Fills the seven profile positions from the system and remembers it; nothing only forgets
    // the system applied before.
    void ApplyWindowSystem(const std::optional<TWERWindowSystem>& system);
    void FormToWindowSystem();
    // The 1-based frame-list row written into the record's frames, 0 for none.
    int FrameMaterialIndex();
    void reject() override;

    // Runs after OK when the dialog was opened outside an assistant (the editor's frame
    // change): the spacer check of the window.
    std::function<void(TFassadenSatz&)> PsiPruefen;

    int m_iFenstertyp = 1;
    bool bAssistent = true;
    bool bUfGeaendert = false;
    // While a window is inserted into a facade field, its width a and height b (m) are the
    // field's clear opening and cannot be changed; nothing frees them again.
    void GroesseSperren(double a, double b);
    void GroesseFreigeben() { GroesseGesperrt = false; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The components, found by their names by tests and assistive technology.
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
    QGroupBox* gbFenster = nullptr;
    QGroupBox* gbGeometrie = nullptr;
    QWidget* pAlleRahmenGleich = nullptr;
    QWidget* pDichtung = nullptr;
    std::array<TNumericEdit*, Positionen> fneDichtung{};
    QWidget* pDichtung2 = nullptr;
    TNumericEdit* fneGasketProtrusion = nullptr;
    QWidget* pHerstellerSystem = nullptr;
    TFrameWERData* fWERData = nullptr;
    QWidget* pHotboxEinzeln = nullptr;
    QLabel* lblHotbox = nullptr;
    TNumericEdit* fneUwHotbox = nullptr;
    QWidget* pnlHotBoxProduct = nullptr;
    QLineEdit* eHotBoxProduct = nullptr;
    QWidget* Pbild = nullptr;
    QLabel* Ibild = nullptr;
    QRadioButton* RBmaterial = nullptr;
    QRadioButton* RBisothermen = nullptr;
    QRadioButton* RBtemperatur = nullptr;
    QRadioButton* RBwaerme = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Babort = nullptr;

    QWidget* BuildTypUndGroesse();
    QWidget* BuildRahmenAlle();
    QWidget* BuildMaterialBild(QWidget* parent);
    QWidget* BuildRahmenEinzeln();
    QWidget* BuildButtons();
    void ConnectHandlers();
    void FuelleRahmenliste();
    void SetManuellEditierbar(bool manuell);
    void SetManuellBox(bool manuell);
    bool EingabenGueltig();
    bool Verweigern(const QString& identifier, QWidget* feld);
    void FormToRahmenAlle();
    void FormToRahmenEinzeln();
    void RahmenToFormAlle();
    void RahmenToFormEinzeln();
    void UfBereichPruefen();
    void FrameColourSetzen();
    void ModusSetzen();
    void ProfilfelderFreigeben(bool editierbar);
    void VorlageLaden();
    bool IstEnergyRating() const;
    bool IstHotBox() const;
    bool MitDichtung() const;

    TFassadenSatz* FDatensatz = nullptr;
    bool GroesseGesperrt = false;
    TWERSystem FWERSystem;
    std::optional<TWERWindowSystem> FWindowSystem;
    bool FEnergyRatingModus = false;
    QLabel* Lb = nullptr;
    QLabel* LkopfDichtung = nullptr;
    QFormLayout* FFormAlle = nullptr;
    // The translated captions of the normal mode, back after an energy-rating record.
    QString FTitelNormal;
    QString FTypTitelNormal;
};

} // namespace vitrano
