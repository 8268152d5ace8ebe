#pragma once

#include "ui/common/DialogSeam.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vitrano {

class TClickablePicture;
class TElement;
class TFassadenSatz;
class TFRinfoPSI;
class TNumericEdit;
class t_satzdaten;
enum class TSeite;

// The spacer and panel step of the facade assistant: the spacer of the glass edges and their
// psi values, for the sides on the outer border of the facade ("Randlage") and those between
// two fields ("Innenlage"). For the component method the psi values come from the tables or are
// typed in; for the psi (TJ) method the psi of the profile joints is typed in. OK writes the
// values into the record without recalculating it.
//
// Modes (m_iArt): 1 mullions (left and right sides), 2 transoms (top and bottom sides), 3 the
// marked fields, 4 all fields (all four sides). A joint between two fields of a psi (TJ) facade
// is shared by both: each of its two sides holds half the joint's psi, and the dialog shows the
// whole joint's psi.
class Tfasspsi : public QDialog {
    Q_OBJECT

public:
    explicit Tfasspsi(QWidget* parent = nullptr);
    // The spacer list and the psi lookups come from these tables (the process-wide ones by
    // default).
    Tfasspsi(const t_satzdaten& tabellen, QWidget* parent = nullptr);
    ~Tfasspsi() override;

    // Takes the record and the mode (see above); as a step of the assistant OK reads
    // "&Weiter >" and the back button shows, otherwise "&OK" without it. Used by the entry
    // points below and to render the dialog.
    void Vorbereiten(TFassadenSatz& satz, int art, bool assistent);
    // A step of the facade assistant (1 mullions, 2 transoms). Shown modally; the dialog leaves
    // the assistant mode afterwards.
    TModalResult AssistentenSchritt(TFassadenSatz& satz, int art);
    // Lets go of the record the assistant worked on.
    void Loslassen() { FDatensatz = nullptr; }
    // The editor's change in mode art (see above), with "&OK" and no way back. Shown modally.
    TModalResult Aendern(TFassadenSatz& satz, int art);
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    // The infill dialog whose manual box decides, during the assistant, whether the psi values
    // must be typed in (none: never).
    // The state of a new project: the spacer comes from the list again, the back button shows.
    void ResetToStartValues();

    // Caption of both spacer designations ("Abstandhalter"; the assistant chain shows
    // "Bezeichnung" while it runs).
    QString AbstandCaption() const;
    void SetAbstandCaption(const QString& caption);

    // What the callers read after OK: the edge spacer designation.
    QString Abstandhalter() const;

    // 1 mullions, 2 transoms, 3 marked fields, 4 all fields.
    int Art() const { return m_iArt; }

    void FormShow();
    void BokClick();
    void BzuruckClick();
    void BabortClick();
    void BinfoClick();
    // Takes the selected spacer (the first when none is selected) and looks its psi values up.
    void lboxAbstandRClick();
    // Applies the state of the manual box to the spacer and psi fields.
    void cbxManuellClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TGruppe;

    void BuildWidgets();
    QGroupBox* BuildGruppe(TGruppe& gruppe, const char* name, const QString& titel,
                           const char* suffix);
    void ConnectWidgets();
    void Bilder();
    void WerteLesen();
    void RahmenLesen(TGruppe& gruppe, const TElement& element, TSeite seite);
    void LetztesMarkiertesLesen();
    void TitelUndGruppen();
    void MethodeAnsicht();
    void PsiTJLesen();
    void FuellungManuellPruefen();
    bool EingabenPruefen();
    void Schreiben();
    void ElementSchreiben(TElement& element, int zeile, int spalte, bool alleSeiten);
    double Lookup(const TGruppe& gruppe, int abstand) const;
    bool IstTJ() const;
    void SetAssistentenSchritt(bool schritt);

    int m_iArt = 1;
    const t_satzdaten& FTabellen;
    TFassadenSatz* FDatensatz = nullptr;
    int FZeileVorKlick = -1; // current spacer row when the mouse was pressed on the list
    TFRinfoPSI* FInfoPSI = nullptr;

    struct TGruppe {
        QGroupBox* Box = nullptr;
        QLabel* lAs = nullptr;
        QLineEdit* txtAbstand = nullptr;
        TNumericEdit* psiAbstand = nullptr;
        QLineEdit* txtFullung = nullptr;
        TNumericEdit* uwFullung = nullptr;
        QLineEdit* txtRahmen = nullptr;
        TNumericEdit* uwRahmen = nullptr;
        QLabel* lTJ = nullptr;
        QList<QWidget*> RahmenZeile; // caption, designation, Uf and unit of the frame
        TClickablePicture* Bild = nullptr;
        int RahmenMaterial = 0; // frame-table row of the side shown
    };
    TGruppe FRand;
    TGruppe FInnen;

    QLabel* LPfostenRiegel = nullptr;
    QLabel* lUberschrift = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QListWidget* lboxAbstandR = nullptr;
    QCheckBox* cbxManuell = nullptr;
    QPushButton* Bok = nullptr;
    QPushButton* Bzuruck = nullptr;
    QPushButton* Babort = nullptr;
    QPushButton* Binfo = nullptr;
};

} // namespace vitrano
