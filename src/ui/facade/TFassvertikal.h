#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vitrano {

class TElement;
class TFassadenSatz;
class TNumericEdit;
class TRahmen;
enum class TSeite;

// The profile values of a facade: the mullions (left and right sides of the elements), the
// transoms (top and bottom sides) or one side of one element, each with Uf, profile width and
// designation for the edge position (outer border of the facade) and the inner position
// (between two fields). A step of the facade assistant and a command of the editor and of the
// single-window form. OK writes the record without calculating it.
class TFassvertikal : public QDialog {
    Q_OBJECT

public:
    // Modes
    static constexpr int ArtPfosten = 1;
    static constexpr int ArtRiegel = 2;
    static constexpr int ArtEinzeln = 3;
    // Randposition in mode 3
    static constexpr int PositionOben = 1;
    static constexpr int PositionUnten = 2;
    static constexpr int PositionLinks = 3;
    static constexpr int PositionRechts = 4;

    explicit TFassvertikal(QWidget* parent = nullptr);

    // Takes the record and the mode (ArtPfosten, ArtRiegel) and applies the material choice to
    // the edge group, then to the inner group. As a step of an assistant the dialog says "next"
    // and offers its back button. Used by the entry points below and to render the dialog.
    void Vorbereiten(TFassadenSatz& satz, int art, bool assistent);
    // A step of the facade assistant (ArtPfosten, ArtRiegel). Shown modally; the dialog leaves
    // the assistant mode afterwards.
    TModalResult AssistentenSchritt(TFassadenSatz& satz, int art);
    // The editor's change of all mullions or transoms (ArtPfosten, ArtRiegel), with "&OK" and no
    // way back. Shown modally; afterwards ProfilBezeichnung() is the edge profile's name.
    TModalResult ProfileAendern(TFassadenSatz& satz, int art);
    // The single-field form's change of one side of one field. Shown modally.
    TModalResult SeiteAendern(TFassadenSatz& satz, TElement& element, int randposition, int zeile,
                              int spalte);
    QString ProfilBezeichnung() const;
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    // Lets go of the record the assistant worked on.
    void Loslassen();
    int Art() const { return m_iArt; }
    // The main window's New: the back button offered again, both manual boxes unticked.
    void NeuesProjekt();

    void FormShow();
    void ListBox1Click();
    void ListBox2Click();
    void BokClick();
    void BabortClick();
    void BzuruckClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lPfostenRiegel = nullptr;
    QGroupBox* gbRandlage = nullptr;
    QGroupBox* gbInnenlage = nullptr;
    TNumericEdit* rUWertA = nullptr;
    TNumericEdit* rUWertI = nullptr;
    TNumericEdit* rBreiteAmm = nullptr;
    TNumericEdit* rBreiteImm = nullptr;
    QLineEdit* EmaterialA = nullptr;
    QLineEdit* EmaterialI = nullptr;
    QCheckBox* cbxManuell1 = nullptr;
    QCheckBox* cbxManuell2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLabel* Irand = nullptr;
    QLabel* Iinnen = nullptr;
    QLabel* lTJ1 = nullptr;
    QLabel* lTJ2 = nullptr;
    QLabel* lTJ3 = nullptr;
    QLabel* lTJ4 = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Bzuruck = nullptr;
    QPushButton* Babort = nullptr;

    // The widgets of one group; the edge and the inner group have the same rows.
    struct TGruppe {
        TNumericEdit* UWert;
        TNumericEdit* Breite;
        QLineEdit* Material;
        QCheckBox* Manuell;
        QListWidget* Liste;
    };

    QGroupBox* BuildGruppe(const QString& titel, const char* gruppenName, int nr);
    QWidget* BuildButtons();
    void ConnectHandlers();
    void FuelleListen();
    TGruppe Rand() const;
    TGruppe Innen() const;
    void MaterialWahl(const TGruppe& gruppe);
    // The group's fields from one side of a frame; the width doubled for an inner side.
    void SeiteLesen(const TGruppe& gruppe, const TRahmen& rahmen, TSeite seite, bool innen);
    void SeiteSchreiben(const TGruppe& gruppe, TRahmen& rahmen, TSeite seite, bool halbiert) const;
    void SetLabelsPictures();
    void BildLaden(QLabel* bild, const QString& datei);
    void ManuellBeiTJ();
    bool EingabenGueltig();
    bool GruppeGueltig(const TGruppe& gruppe);
    bool Verweigern(const QString& identifier, QWidget* feld);
    void Schreiben();
    bool SeiteAmRand(TSeite seite) const;
    int Methode() const;
    void SetDatensatz(TFassadenSatz* satz);
    void SetAssistentenSchritt(bool schritt);

    int m_iArt = ArtPfosten;
    int m_i = 1;
    int m_j = 1;
    int Randposition = PositionOben;
    TFassadenSatz* FDatensatz = nullptr;
    TElement* FSelektiertesElement = nullptr;
};

// A designation as the dialog shows it: every "(man)", in any case, removed, blanks trimmed.
QString OhneManuellKennung(const QString& bezeichnung);
// Whether the designation was typed by the user: it holds "(man)" in exactly this case.
bool IstManuelleBezeichnung(const QString& bezeichnung);

} // namespace vitrano
