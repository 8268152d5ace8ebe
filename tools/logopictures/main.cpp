// Writes the logo of each edition, "logo_<title>.png" (the program title in lower case, blanks
// as "_"), into the jpg/ folder of the given data folder: the edition's name in a plain mark, a
// rounded frame with a window cross beside the name.
//
// Run it with QT_QPA_PLATFORM=offscreen where no display is available.

#include "common/PictureTool.h"
#include "core/Edition.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

QImage Logo(const QString& titel) {
    QFont schrift(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    const int textBreite = QFontMetrics(schrift).horizontalAdvance(titel);
    QImage bild(QSize(130 + textBreite, 100), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor farbe(30, 80, 140);
    painter.setPen(QPen(farbe, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4, 4, bild.width() - 8, bild.height() - 8), 14, 14);
    // A window: frame and cross.
    painter.drawRect(QRectF(24, 22, 56, 56));
    painter.drawLine(QPointF(52, 22), QPointF(52, 78));
    painter.drawLine(QPointF(24, 50), QPointF(80, 50));
    painter.setFont(schrift);
    painter.drawText(QRectF(100, 0, textBreite + 10, bild.height()), Qt::AlignVCenter, titel);
    return bild;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    vitrano::tools::TPictures pictures;
    for (vitrano::TEdition edition : vitrano::AllEditions) {
        pictures.emplace_back(vitrano::PartnerLogoFile(edition),
                              Logo(vitrano::EditionData(edition).ProgramTitle));
    }
    return vitrano::tools::WritePictures("vitrano-logopictures", pictures);
}
