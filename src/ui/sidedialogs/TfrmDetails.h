#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace vitrano {

class TFassadenSatz;
class TStringGrid;

// The overview of a facade: per field its position, size, area, U-value and area × U-value and
// whether it holds an inserted window, and a last row with the average U-value.
class TfrmDetails : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDetails(QWidget* parent = nullptr);

    // Fills the grid from the record (not owned), but only once the caller has set the marker
    // label to something other than its start text; otherwise the grid stays empty.
    void SetDatensatz(TFassadenSatz* satz);

    // The marker the caller sets before SetDatensatz (the editor: "fassade"); kept out of the
    // widgets so that no translation changes it.
    QString lblEinzel = QStringLiteral("lblEinzel");
    TStringGrid* sgDetails;
    QPushButton* BZurueck;

private:
    TFassadenSatz* FDatensatz = nullptr;
};

} // namespace vitrano
