// Writes the logo of each edition, "logo_<title>.png" (the program title in lower case, blanks
// as "_"), into the jpg/ folder of the given data folder: the edition's name in a plain mark, a
// rounded frame with a window cross beside the name.
//
// Run it with QT_QPA_PLATFORM=offscreen where no display is available.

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
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: vitrano-logopictures <data folder>\n";
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/jpg"));
    if (!ordner.exists()) {
        err << "no jpg folder in " << argv[1] << "\n";
        return 1;
    }
    bool ok = true;
    for (vitrano::TEdition edition : vitrano::AllEditions) {
        const QString titel = vitrano::EditionData(edition).ProgramTitle;
        ok = Logo(titel).save(ordner.filePath(vitrano::PartnerLogoFile(edition)), "PNG") && ok;
    }
    if (!ok) {
        err << "cannot write the pictures into " << ordner.path() << "\n";
        return 1;
    }
    return 0;
}
