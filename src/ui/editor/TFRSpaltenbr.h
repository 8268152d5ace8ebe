#pragma once

#include "ui/editor/EditorCommands.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TNumericEdit;

// The new width of the marked columns or the new height of the marked rows, after the editor's
// marking mode. Created once by the editor and used again; the editor sets the captions.
class TFRSpaltenbr : public QDialog {
    Q_OBJECT

public:
    explicit TFRSpaltenbr(QWidget* parent = nullptr);

    // The editor's marking mode: "Spalte" changes widths, "Zeile" heights.
    void SetMarkierModus(TMarkierModus modus) { FModus = modus; }
    TMarkierModus MarkierModus() const { return FModus; }
    // Shows the first marked element's width or height as the old and the new value.
    void SetDatensatz(TFassadenSatz* satz);
    // After the dialog ended with Abort: a field could not be calculated with the new size and
    // the change stopped part-way; the record must be restored.
    bool Fehlgeschlagen() const { return FFehlgeschlagen; }

    QLabel* Lalt;
    QLabel* Lneu;
    TNumericEdit* Ealt;
    TNumericEdit* Eneu;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    void BOKClick();
    void BCancelClick();
    void EneuFarbe(const QColor& farbe);

    TFassadenSatz* FDatensatz = nullptr;
    TMarkierModus FModus = TMarkierModus::Spalte;
    bool FFehlgeschlagen = false;
};

} // namespace vitrano
