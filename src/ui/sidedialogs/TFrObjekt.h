#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vitrano {

class TObjektdaten;

// The object data printed on the reports: company, person, building, two descriptions, position
// number and three further lines. OK writes them into the object data and, as the defaults of new
// projects, into "Objektdaten.ini" in the program folder.
class TFrObjekt : public QDialog {
    Q_OBJECT

public:
    explicit TFrObjekt(QWidget* parent = nullptr);

    // Fills the fields from the object data (not owned), which OK changes.
    void SetObjektdaten(TObjektdaten* objektdaten);

    QLineEdit* EFirma;
    QLineEdit* EBearbeiter;
    QLineEdit* EObjekt;
    QLineEdit* EBeschreibung1;
    QLineEdit* EBeschreibung2;
    QLineEdit* EPositionsnr;
    QLineEdit* EWeiteres1;
    QLineEdit* EWeiteres2;
    QLineEdit* EWeiteres3;
    QPushButton* BOK;
    QPushButton* BAbbrechen;

private:
    void SetData();

    TObjektdaten* FObjektdaten = nullptr;
};

} // namespace vitrano
