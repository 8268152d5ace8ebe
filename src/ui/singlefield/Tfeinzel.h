#pragma once

#include "core/Quadrupel.h"
#include "ui/common/DialogSeam.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vitrano {

class TElement;
class TFRfensterPsi;
class TFRfensterrahmen;
class TFassGlas;
class TFassadenSatz;
class TNumericEdit;

// The side editor of one field: shows the profile dialog for the side (1 top, 2 bottom, 3 left,
// 4 right) of the element at row and column (1-based) and answers how it ended.
using TSeitenEditor = std::function<TModalResult(TFassadenSatz& satz, TElement& element,
                                                 int randposition, int zeile, int spalte)>;
// Runs the window assistant's chain (frame, infill, spacer) on a window record while a window
// is inserted into a facade field; OK when the spacer step was passed.
using TFensterKette = std::function<TModalResult(TFassadenSatz& fenster)>;

// The single-field form: frames, psi values, infill and spacer of one field of a window or
// facade, side by side. It also inserts a window into a facade field (FensterEinsetzen): the
// field becomes a special element whose infill U-value is that of the window.
class Tfeinzel : public QDialog {
    Q_OBJECT

public:
    // The controls of one side.
    struct TSeitenFelder {
        QGroupBox* Gruppe = nullptr;
        // The rows a facade method hides: the designation with its button, U-value and width,
        // and the psi value.
        std::vector<QWidget*> RahmenZeile;
        std::vector<QWidget*> UZeilen;
        std::vector<QWidget*> PsiZeilen;
        QLineEdit* txtMaterial = nullptr;
        QPushButton* SBmat = nullptr;
        QLabel* lTJRahmen = nullptr;
        TNumericEdit* uwert = nullptr;
        TNumericEdit* breiteMM = nullptr;
        TNumericEdit* flaeche = nullptr;
        TNumericEdit* laenge = nullptr;
        TNumericEdit* psi = nullptr;
        QLabel* Lpsi = nullptr;
        QLabel* lTJPsi = nullptr;
    };

    Tfeinzel(TFassGlas& fassGlas, TFRfensterrahmen& fensterrahmen, TFRfensterPsi& fensterPsi,
             QWidget* parent = nullptr);
    ~Tfeinzel() override;

    void SetDatensatz(TFassadenSatz* satz) { FDatensatz = satz; }
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    // The field shown, 1-based (the hidden labels Lzeile and lspalte of the design).
    void SetFeld(int zeile, int spalte);
    int Lzeile() const { return FZeile; }
    int lspalte() const { return FSpalte; }

    // Something was changed since the form was shown.
    bool FGeaendert = false;

    void Satztoform();
    void FormShow();
    void CBabstandhalterChange();
    void SBmatClick(TSeite seite);
    void SBfuellungClick();
    void OKClick();
    void Formtosatz();
    // Inserts a window into field (i, j), 1-based: True when the field became a special
    // element. A failed or cancelled insertion leaves the field as it was.
    bool FensterEinsetzen(int i, int j);

    // The profile dialog for one side; none: the side buttons do nothing.
    TSeitenEditor SeiteBearbeiten;
    // The window chain; none: no window can be inserted.
    TFensterKette FensterKette;
    // The hint that a manual infill of a facade needs a psi value too; none: not shown.
    std::function<void()> PaneelHinweis;

    TSeitenFelder& Seite(TSeite seite) { return FSeiten[Index(seite)]; }
    // The components the editor, the screenshots and the tests read.
    QLabel* lUeberschrift = nullptr;
    QLabel* lSonder = nullptr;
    QLabel* imuster = nullptr;
    QLineEdit* Efuellung = nullptr;
    QPushButton* SBfuellung = nullptr;
    TNumericEdit* FNug = nullptr;
    QComboBox* CBabstandhalter = nullptr;
    QWidget* pAbstandhalter = nullptr;
    QLabel* lHinweisBreite = nullptr;
    QLabel* lHinweisPsi = nullptr;
    QLabel* lVerschraubung = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Babort = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static std::size_t Index(TSeite seite) { return static_cast<std::size_t>(seite); }
    void BuildWidgets();
    QGroupBox* BuildSeite(TSeite seite, const QString& titel, const QString& kurz,
                          const QString& lang, const QString& psiName);
    QWidget* BuildFuellung();
    void ConnectHandlers();
    void AbstandhalterFuellen(const QStringList& eintraege);
    TElement* Element() const;
    bool Manuell() const;
    void BreitengrenzenSetzen(const TElement& element);
    void BreiteGetippt(TSeite seite, const QString& text);
    void BreiteFertig(TSeite seite);
    double Masz(TSeite seite) const;
    void SeitenAusSatz(const TElement& element);
    void SonderAnzeigen(const TElement& element);
    void BildAnzeigen(TElement& element);
    void PsiFarbe(bool rot);
    void PsiAusTabelle(TSeite seite);
    void PsiEingabeSetzen(bool manuell);
    void VerschraubungHinweis();
    void AnsichtNachMethode();
    void FuellungBearbeiten();
    void Fehler(const QString& handler);
    void EinsatzelementSetzen(TElement& feld, double wert);

    TFassGlas& FFassGlas;
    TFRfensterrahmen& FFensterrahmen;
    TFRfensterPsi& FFensterPsi;
    TFassadenSatz* FDatensatz = nullptr;
    int FZeile = 1;
    int FSpalte = 1;
    std::array<TSeitenFelder, 4> FSeiten{};
    std::array<double, 4> FMaxBreite{};
    bool FLaden = false;
};

// The side opposite to the given one.
TSeite GegenSeite(TSeite seite);

} // namespace vitrano
