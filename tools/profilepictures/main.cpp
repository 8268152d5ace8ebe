// Writes the sketches of the facade profile and spacer dialogs into the jpg/ folder of the given
// data folder: the cross-section of a mullion ("pfosten") and of a transom ("riegel"), at the
// outer border of the facade ("_rand": glass on one side, the building's edge on the other) and
// between two fields ("_innen": glass on both sides). Outside is at the top of a mullion sketch
// and on the left of a transom sketch.
//
// Run it with QT_QPA_PLATFORM=offscreen where no display is available.

#include "common/PictureTool.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QTransform>

namespace {

constexpr QSize PictureSize(140, 110);

const QColor Profil(150, 150, 150);
const QColor Andruck(105, 105, 105);
const QColor Glas(170, 215, 245);
const QColor Dichtung(40, 40, 40);
const QColor Bau(205, 190, 160);

// A horizontal section through a mullion, seen from above: the profile in the middle with its
// pressure plate outside (top), the glass units left and right; at the border the right side is
// the building's edge.
void PfostenSchnitt(QPainter& painter, bool rand) {
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Profil);
    painter.drawRect(QRect(58, 46, 24, 50)); // the profile, reaching into the room
    painter.setBrush(Andruck);
    painter.drawRect(QRect(50, 22, 40, 8)); // pressure plate
    painter.drawRect(QRect(54, 14, 32, 8)); // cover cap
    painter.setBrush(Glas);
    painter.drawRect(QRect(8, 32, 46, 6)); // outer pane, left
    painter.drawRect(QRect(8, 48, 46, 6)); // inner pane, left
    painter.setBrush(Dichtung);
    painter.drawRect(QRect(50, 30, 6, 26)); // gaskets and spacer at the glass edge, left
    if (rand) {
        painter.setBrush(QBrush(Bau, Qt::SolidPattern));
        painter.drawRect(QRect(86, 20, 46, 80));
        painter.setBrush(QBrush(QColor(120, 100, 70), Qt::BDiagPattern));
        painter.drawRect(QRect(86, 20, 46, 80));
        return;
    }
    painter.setBrush(Glas);
    painter.drawRect(QRect(86, 32, 46, 6));
    painter.drawRect(QRect(86, 48, 46, 6));
    painter.setBrush(Dichtung);
    painter.drawRect(QRect(84, 30, 6, 26));
}

QImage Skizze(bool pfosten, bool rand) {
    QImage bild(PictureSize, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!pfosten) {
        // A transom is the same section turned upright: outside on the left, glass above and
        // below; at the border the building's edge is below.
        QTransform drehung;
        drehung.translate(PictureSize.width() / 2.0, PictureSize.height() / 2.0);
        drehung.rotate(-90);
        drehung.scale(PictureSize.height() / double(PictureSize.width()),
                      PictureSize.width() / double(PictureSize.height()));
        drehung.translate(-PictureSize.width() / 2.0, -PictureSize.height() / 2.0);
        painter.setTransform(drehung);
    }
    PfostenSchnitt(painter, rand);
    return bild;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    vitrano::tools::TPictures pictures;
    for (bool pfosten : {true, false}) {
        for (bool rand : {true, false}) {
            pictures.emplace_back(
                QStringLiteral("%1_%2.jpg")
                    .arg(pfosten ? QStringLiteral("pfosten") : QStringLiteral("riegel"),
                         rand ? QStringLiteral("rand") : QStringLiteral("innen")),
                Skizze(pfosten, rand));
        }
    }
    return vitrano::tools::WritePictures("vitrano-profilepictures", pictures);
}
