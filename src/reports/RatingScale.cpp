/*
 * Describes a 9 by 7 rating scale cell by cell. Column 0 holds the band ranges and column 4 the
 * letters, while the two head rows carry labels in columns 2 and 6. The row of the band that
 * RatingForIndex gives for an index gets arrows, the index and its letter. The text, colour and
 * width queries take row and column and return empty values outside the grid, and
 * RatingScalePicture paints those same cells into an image.
 */
#include "reports/RatingScale.h"

#include "rating/EnergyRating.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace vitrano {

namespace {

// Rows 0 and 1 are the head, so band 0 sits in row 2.
constexpr int FirstBandRow = 2;
constexpr std::array<int, RatingScaleColumns> ColumnWidths{80, 25, 50, 25, 63, 25, 50};

// One entry per row: row r shows BandTexts[r] in column 0 and Letters[r] in column 4.
constexpr std::array<const char*, RatingScaleRows> BandTexts{
    "BFRC Rating",  "kWh/(m²*yr)",  ">= 0",         "-10 to < 0", "-20 to < -10",
    "-30 to < -20", "-50 to < -30", "-70 to < -50", "< -70"};
constexpr std::array<const char*, RatingScaleRows> Letters{
    "EWER", "Rating scale", "A", "B", "C", "D", "E", "F", "G"};

bool InScale(int row, int column) {
    return row >= 0 && row < RatingScaleRows && column >= 0 && column < RatingScaleColumns;
}

} // namespace

int RatingScaleMarkedRow(int index) {
    const TRatingBand band = RatingForIndex(index);
    // A negative band marks no row; otherwise the band is offset past the head, so band 3 is row
    // 5.
    return band.Band >= 0 ? band.Band + FirstBandRow : -1;
}

int RatingScaleColumnWidth(int column) {
    // Only the column is checked here, and row 0 stands in for any row.
    return InScale(0, column) ? ColumnWidths[static_cast<std::size_t>(column)] : 0;
}

QString RatingScaleText(int row, int column, int index) {
    if (!InScale(row, column)) {
        return {};
    }
    const auto r = static_cast<std::size_t>(row);
    if (column == 0) {
        return QString::fromUtf8(BandTexts[r]);
    }
    if (column == 4) {
        return QString::fromUtf8(Letters[r]);
    }
    // Head rows have text only in columns 2 and 6: "Label" and "Window" on row 0, "index" and
    // "Rating" on row 1.
    if (row < FirstBandRow) {
        static const QString head[2][2] = {{QStringLiteral("Label"), QStringLiteral("Window")},
                                           {QStringLiteral("index"), QStringLiteral("Rating")}};
        return column == 2 ? head[row][0] : column == 6 ? head[row][1] : QString();
    }
    // Band rows other than the marked one stay blank outside columns 0 and 4.
    if (row != RatingScaleMarkedRow(index)) {
        return {};
    }
    switch (column) {
    case 1:
    case 5:
        return QStringLiteral("<--");
    case 2:
        return QString::number(index);
    case 3:
        return QStringLiteral("-->");
    case 6:
        return RatingForIndex(index).Letter;
    default:
        return {};
    }
}

std::optional<QColor> RatingScaleColour(int row, int column) {
    if (!InScale(row, column) || row < FirstBandRow) {
        return std::nullopt;
    }
    // The index and letter columns share one light blue on every band row. Other columns take
    // their band's colour, starting at row 2.
    if (column == 2 || column == 6) {
        return QColor(153, 204, 255);
    }
    static const std::array<QColor, RatingScaleRows - FirstBandRow> bands{
        QColor(0, 128, 0),   QColor(51, 153, 102), QColor(0, 255, 0),  QColor(255, 255, 0),
        QColor(255, 153, 0), QColor(255, 0, 0),    QColor(153, 51, 0),
    };
    return bands[static_cast<std::size_t>(row - FirstBandRow)];
}

QImage RatingScalePicture(int index) {
    QFont font;
    font.setPixelSize(13);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    std::vector<int> widths;
    for (int column = 0; column < RatingScaleColumns; ++column) {
        // Each column is as wide as the larger of its design width and its widest text measured in
        // bold plus 8 pixels. This way the bold marked row always fits.
        int width = RatingScaleColumnWidth(column);
        for (int row = 0; row < RatingScaleRows; ++row) {
            width =
                std::max(width, metrics.horizontalAdvance(RatingScaleText(row, column, index)) + 8);
        }
        widths.push_back(width);
    }
    // Rows are the bold line height plus 6 pixels of padding.
    const int rowHeight = metrics.height() + 6;
    int total = 0;
    for (int width : widths) {
        total += width;
    }
    // One extra pixel in each direction leaves room for the right and bottom cell borders.
    QImage image(total + 1, RatingScaleRows * rowHeight + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int marked = RatingScaleMarkedRow(index);
    for (int row = 0; row < RatingScaleRows; ++row) {
        int x = 0;
        for (int column = 0; column < RatingScaleColumns; ++column) {
            const QRect cell(x, row * rowHeight, widths[static_cast<std::size_t>(column)],
                             rowHeight);
            // Head cells have no colour of their own and are filled light grey.
            painter.fillRect(cell, RatingScaleColour(row, column).value_or(QColor(224, 224, 224)));
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            // Only the marked row is drawn in bold.
            painter.setFont(row == marked ? bold : font);
            painter.drawText(cell, Qt::AlignCenter, RatingScaleText(row, column, index));
            x += cell.width();
        }
    }
    return image;
}

} // namespace vitrano
