#pragma once

// The rating scale of the window energy rating: a head of two rows, then the bands A to G with
// their index ranges; the band of the window's index carries the index and the letter between
// arrows. The editor shows it as a grid, the report prints it as a picture of the same cells.

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

namespace vitrano {

inline constexpr int RatingScaleRows = 9;
inline constexpr int RatingScaleColumns = 7;

// The text of a cell for a rating index (NoRatingIndex or more marks nothing).
QString RatingScaleText(int row, int column, int index);
// The colour of a cell; nothing for the head rows, which take the colour of a button.
std::optional<QColor> RatingScaleColour(int row, int column);
// The row of the band of a rating index, -1 when nothing is marked.
int RatingScaleMarkedRow(int index);
// The smallest width in pixels a column is designed with.
int RatingScaleColumnWidth(int column);

// The whole scale drawn for a printed report.
QImage RatingScalePicture(int index);

} // namespace vitrano
