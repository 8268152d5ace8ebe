#pragma once

#include <QString>

namespace vitrano {

// Why a record has no whole picture.
enum class PictureProblem {
    None,
    NoGrid,         // no rows or no columns
    IncompleteGrid, // fewer elements than cells
    NoArea,         // row 1 or column 1 is less than a pixel long
    TooLarge,       // too large even at the smallest scale
};

// One English phrase for the command-line program, e.g. "the record has no
// picture: ...".
QString PictureProblemText(PictureProblem problem);

} // namespace vitrano
