// Writes the result pictures of the condensation calculator, "TauwasserOK.bmp" (no condensation)
// and "Tauwasser.bmp" (condensation), into the jpg/ folder of the given data folder: a section
// through the glass edge in its frame, dry with a green tick, or with water drops on the room side
// of the edge and a red warning mark.
//
// Run it with QT_QPA_PLATFORM=offscreen where no display is available.

#include "common/PictureTool.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr QSize PictureSize(120, 120);

// Frame below, two panes with the spacer between them above it; outside left, room right.
void GlasrandZeichnen(QPainter& painter) {
    painter.fillRect(QRect(QPoint(0, 0), PictureSize), QColor(255, 255, 255));
    const QColor rahmen(150, 150, 150);
    const QColor glas(170, 215, 245);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(rahmen);
    painter.drawRect(QRect(28, 78, 64, 32));
    painter.setBrush(glas);
    painter.drawRect(QRect(36, 10, 10, 74));
    painter.drawRect(QRect(74, 10, 10, 74));
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRect(QRect(46, 66, 28, 10));
    // Outside cold, room warm.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 140, 220));
    painter.drawEllipse(QRect(6, 12, 14, 14));
    painter.setBrush(QColor(230, 120, 60));
    painter.drawEllipse(QRect(100, 12, 14, 14));
}

QImage KeinTauwasser() {
    QImage bild(PictureSize, QImage::Format_RGB32);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    GlasrandZeichnen(painter);
    QPainterPath haken;
    haken.moveTo(52, 34);
    haken.lineTo(60, 44);
    haken.lineTo(72, 22);
    painter.setPen(QPen(QColor(0, 128, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(haken);
    return bild;
}

void Tropfen(QPainter& painter, QPointF spitze, double groesse) {
    QPainterPath tropfen;
    tropfen.moveTo(spitze);
    tropfen.cubicTo(spitze + QPointF(groesse, groesse * 1.4),
                    spitze + QPointF(groesse, groesse * 2), spitze + QPointF(0, groesse * 2));
    tropfen.cubicTo(spitze + QPointF(-groesse, groesse * 2),
                    spitze + QPointF(-groesse, groesse * 1.4), spitze);
    painter.drawPath(tropfen);
}

QImage Tauwasser() {
    QImage bild(PictureSize, QImage::Format_RGB32);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    GlasrandZeichnen(painter);
    painter.setPen(QPen(QColor(20, 70, 160), 1));
    painter.setBrush(QColor(40, 110, 220));
    Tropfen(painter, QPointF(89, 58), 4);
    Tropfen(painter, QPointF(90, 70), 5);
    Tropfen(painter, QPointF(96, 84), 4);
    // Warning mark.
    painter.setPen(QPen(QColor(255, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(60, 18), QPointF(60, 40));
    painter.drawPoint(QPointF(60, 52));
    return bild;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return vitrano::tools::WritePictures("vitrano-condensationpictures",
                                         {{QStringLiteral("TauwasserOK.bmp"), KeinTauwasser()},
                                          {QStringLiteral("Tauwasser.bmp"), Tauwasser()}});
}
