/*
 * Turns each PictureProblem into the English sentence the command-line program prints, with an
 * empty string for None.
 */
#include "core/PictureProblem.h"

namespace vitrano {

QString PictureProblemText(PictureProblem problem) {
    switch (problem) {
    case PictureProblem::None:
        return {};
    case PictureProblem::NoGrid:
        return QStringLiteral("the record has no picture: its grid has no rows or no columns");
    case PictureProblem::IncompleteGrid:
        return QStringLiteral("the record has no picture: its grid has more cells than elements");
    case PictureProblem::NoArea:
        return QStringLiteral("the record has no picture: its first row or column has no length");
    case PictureProblem::TooLarge:
        return QStringLiteral(
            "the record has no picture: it is too large to draw even at 1 pixel per metre");
    }
    // Reached only for a value outside the listed enumerators, which also gets an empty string.
    return {};
}

} // namespace vitrano
