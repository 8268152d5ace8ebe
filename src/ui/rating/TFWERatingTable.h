#pragma once

#include "rating/EnergyRating.h"

#include <QFrame>
#include <QImage>

namespace vitrano {

class TFassadenSatz;
class TStringGrid;

// The BFRC rating scale with the rated window's energy index marked in its band. Embedded in
// the editor, which sets the index after every calculation; the report prints its picture.
class TFWERatingTable : public QFrame {
    Q_OBJECT

public:
    explicit TFWERatingTable(QWidget* parent = nullptr);

    // The energy index rounded to a whole number; NoRatingIndex or more marks nothing.
    void SetRatingIndex(int index);
    int RatingIndex() const { return FRatingIndex; }
    // The index of a record: nothing marked for a record without a rating (not rated, or a
    // window whose area counts as zero).
    void SetDatensatz(const TFassadenSatz* satz);
    // Grid row of the marked band, -1 when nothing is marked.
    int Zeile() const { return FZeile; }

    // A picture of the whole scale for the report, drawn as the report draws it without the
    // editor.
    QImage GetImage() const;

    TStringGrid* Tabelle() const { return jvsgTabelle; }

private:
    void Ausfuellen();

    int FRatingIndex = NoRatingIndex;
    int FZeile = -1;
    TStringGrid* jvsgTabelle;
};

} // namespace vitrano
