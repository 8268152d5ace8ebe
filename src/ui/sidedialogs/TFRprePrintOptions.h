#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vitrano {

class TFassadenSatz;

// Asked before every printout: the frame, glass, spacer and panel systems the report names.
// OK writes the four texts into the record; "Objektdaten" edits the record's object data.
class TFRprePrintOptions : public QDialog {
    Q_OBJECT

public:
    explicit TFRprePrintOptions(QWidget* parent = nullptr);

    // Fills the fields from the record (not owned), which OK changes.
    void SetDatensatz(TFassadenSatz* satz);

    QPlainTextEdit* Memo1;
    QLineEdit* ERahmen;
    QLineEdit* EGlas;
    QLineEdit* EAbstandhalter;
    QLabel* LPaneel;
    QLineEdit* EPaneel;
    QPushButton* BObjektdaten;
    QPushButton* BOK;
    QPushButton* BAbbrechen;

private:
    void BOKClick();
    void BObjektdatenClick();

    TFassadenSatz* FDatensatz = nullptr;
};

} // namespace vitrano
