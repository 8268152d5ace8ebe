// Writes the psi information pictures "PsiInfo_fenster.bmp" and "PsiInfo_fassade.bmp" into the
// language folders de/, en/ and fr/ of the given data folder. The spacer dialog and the psi hints
// show them: a section through the glass edge and what the psi value there means.
//
// Run it with QT_QPA_PLATFORM=offscreen where no display is available.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

// DrawText derives its text area from this size. The section uses fixed coordinates that stay
// within x 4 to 276, left of that area.
constexpr QSize PictureSize(640, 400);

// One picture's texts in one language. DrawText stacks the first four as blocks, and DrawSection
// places the three labels.
struct TInfoText {
    QString Title;
    QString Body;
    QString Formula;
    QString Note;
    QString FrameLabel;
    QString InsideLabel;
    QString OutsideLabel;
};

// Folder is the language folder under the data folder. Window fills PsiInfo_fenster.bmp and Facade
// fills PsiInfo_fassade.bmp.
struct TLanguage {
    const char* Folder;
    TInfoText Window;
    TInfoText Facade;
};

// The literals hold non-ASCII characters such as umlauts, Ψ, Σ and the middle dot, so they are
// read as UTF-8 rather than Latin-1.
QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Built anew on each call. main calls it once and writes two pictures for each of the three
// entries, six files in all.
std::vector<TLanguage> Languages() {
    return {
        {"de",
         {U("Psi-Wert des Glasrandes"),
          U("Abstandhalter und Rahmen bilden am Rand der Verglasung eine Wärmebrücke. Ihr "
            "zusätzlicher Wärmeverlust je Meter sichtbarer Glasrandlänge ist der längenbezogene "
            "Wärmedurchgangskoeffizient Ψ in W/mK."),
          U("Uw = (Ag·Ug + Af·Uf + lg·Ψg) / Aw"),
          U("Die repräsentativen Ψ-Werte gelten für die Rahmen, Abstandhalter und Ug-Bereiche der "
            "Tabellen. Für andere Werte ist Ψ durch eine Wärmebrückenberechnung nach "
            "EN ISO 10077-2 zu bestimmen."),
          U("Rahmen"), U("innen"), U("außen")},
         {U("Psi-Werte an Glas- und Paneelrand"),
          U("Abstandhalter und Profile bilden am Rand von Verglasungen und Paneelen eine "
            "Wärmebrücke. Ihr zusätzlicher Wärmeverlust je Meter sichtbarer Randlänge ist der "
            "längenbezogene Wärmedurchgangskoeffizient Ψ in W/mK."),
          U("Ucw = (ΣAg·Ug + ΣAp·Up + ΣAf·Uf + ΣAm·Um + ΣAt·Ut + Σlg·Ψg + Σlp·Ψp) / Acw"),
          U("Die Tabellenwerte gelten für die hinterlegten Profile, Abstandhalter und "
            "Ug-Bereiche. Für andere Werte ist Ψ durch eine Wärmebrückenberechnung nach "
            "EN ISO 10077-2 zu bestimmen."),
          U("Pfosten / Riegel"), U("innen"), U("außen")}},
        {"en",
         {U("Psi value of the glass edge"),
          U("Spacer and frame form a thermal bridge at the edge of the glazing. Its additional "
            "heat loss per metre of visible glass edge is the linear thermal transmittance Ψ in "
            "W/mK."),
          U("Uw = (Ag·Ug + Af·Uf + lg·Ψg) / Aw"),
          U("The representative Ψ values apply to the frames, spacers and Ug ranges of the "
            "tables. For other values, determine Ψ by a thermal bridge calculation to "
            "EN ISO 10077-2."),
          U("Frame"), U("inside"), U("outside")},
         {U("Psi values at glass and panel edges"),
          U("Spacers and profiles form a thermal bridge at the edges of glazing and panels. Their "
            "additional heat loss per metre of visible edge is the linear thermal transmittance "
            "Ψ in W/mK."),
          U("Ucw = (ΣAg·Ug + ΣAp·Up + ΣAf·Uf + ΣAm·Um + ΣAt·Ut + Σlg·Ψg + Σlp·Ψp) / Acw"),
          U("The table values apply to the profiles, spacers and Ug ranges held in the program. "
            "For other values, determine Ψ by a thermal bridge calculation to EN ISO 10077-2."),
          U("Mullion / transom"), U("inside"), U("outside")}},
        {"fr",
         {U("Valeur psi du bord de vitrage"),
          U("L'intercalaire et le cadre forment un pont thermique au bord du vitrage. La "
            "déperdition supplémentaire par mètre de bord de vitrage visible est le coefficient "
            "de transmission thermique linéique Ψ en W/mK."),
          U("Uw = (Ag·Ug + Af·Uf + lg·Ψg) / Aw"),
          U("Les valeurs Ψ représentatives s'appliquent aux cadres, intercalaires et plages de Ug "
            "des tableaux. Pour d'autres valeurs, déterminez Ψ par un calcul de pont thermique "
            "selon EN ISO 10077-2."),
          U("Cadre"), U("intérieur"), U("extérieur")},
         {U("Valeurs psi aux bords des vitrages et panneaux"),
          U("Les intercalaires et les profilés forment un pont thermique aux bords des vitrages "
            "et des panneaux. La déperdition supplémentaire par mètre de bord visible est le "
            "coefficient de transmission thermique linéique Ψ en W/mK."),
          U("Ucw = (ΣAg·Ug + ΣAp·Up + ΣAf·Uf + ΣAm·Um + ΣAt·Ut + Σlg·Ψg + Σlp·Ψp) / Acw"),
          U("Les valeurs des tableaux s'appliquent aux profilés, intercalaires et plages de Ug "
            "du programme. Pour d'autres valeurs, déterminez Ψ par un calcul de pont thermique "
            "selon EN ISO 10077-2."),
          U("Montant / traverse"), U("intérieur"), U("extérieur")}},
    };
}

// Heat flows from the warm inside through the edge seal to the outside.
void Arrow(QPainter& painter, QPointF from, QPointF to) {
    // The shaft uses the current pen. from and to must differ, because the direction divides by
    // their distance.
    painter.drawLine(from, to);
    // The unit direction: for (230,240) to (190,258) the length is about 43.9, giving roughly
    // (-0.91, 0.41).
    const QPointF direction = (to - from) / QLineF(from, to).length();
    // A quarter turn of the direction gives the sideways offset for the head's two base corners.
    // The head ends up 10 pixels long and 10 wide at its base.
    const QPointF normal(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - direction * 10 + normal * 5);
    head.lineTo(to - direction * 10 - normal * 5);
    head.closeSubpath();
    // fillPath draws no outline and ignores the painter's brush, so the head takes exactly the
    // shaft's colour.
    painter.fillPath(head, painter.pen().color());
}

// A section through the edge of double glazing held in a profile, outside on the left.
void DrawSection(QPainter& painter, const TInfoText& text) {
    const QColor glass(0xA8, 0xD8, 0xF0);
    const QColor profile(0x90, 0x90, 0x90);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(profile);
    // The profile and panes span x 40 to 240, left of the text area that DrawText starts at x 290.
    painter.drawRect(QRectF(40, 270, 200, 90)); // profile
    painter.setBrush(glass);
    painter.drawRect(QRectF(90, 40, 12, 260));  // outer pane
    painter.drawRect(QRectF(178, 40, 12, 260)); // inner pane
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    // The spacer fills the gap between the panes. It starts at the outer pane's right edge, 90 +
    // 12 = 102, and is 178 - 102 = 76 wide, ending at the inner pane.
    painter.drawRect(QRectF(102, 250, 76, 16)); // spacer
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    // The seal runs from y 266 to 278, overlapping the profile's top at 270, so it appears held in
    // the profile.
    painter.drawRect(QRectF(102, 266, 76, 12)); // edge seal

    // Arrow reads this pen for both shaft and head, so the red 3-pixel pen must be set before the
    // arrows.
    painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3));
    // The first arrow ends at the inner pane's right side, x 190. The second starts at the outer
    // pane's left side, x 90, and points away toward the outside.
    Arrow(painter, QPointF(230, 240), QPointF(190, 258));
    Arrow(painter, QPointF(90, 258), QPointF(50, 240));
    QFont symbol = painter.font();
    // 2.2 times the 10 pt base font from Picture gives 22 pt for the Ψ symbol.
    symbol.setPointSizeF(symbol.pointSizeF() * 2.2);
    symbol.setBold(true);
    painter.setFont(symbol);
    painter.drawText(QRectF(110, 200, 60, 44), Qt::AlignCenter, QStringLiteral("Ψ"));

    QFont labels = painter.font();
    // Dividing by the same 2.2 brings the size back to the base size for the labels, since setFont
    // replaced the painter's font.
    labels.setPointSizeF(labels.pointSizeF() / 2.2);
    labels.setBold(false);
    painter.setFont(labels);
    // A plain colour gives a 1-pixel pen, replacing the red arrow pen for the label text.
    painter.setPen(Qt::black);
    painter.drawText(QRectF(40, 360, 200, 24), Qt::AlignCenter, text.FrameLabel);
    // The outside label sits left of the outer pane. The inside label is right-aligned to end at
    // 192 + 84 = 276, past the inner pane.
    painter.drawText(QRectF(4, 20, 84, 20), Qt::AlignLeft, text.OutsideLabel);
    painter.drawText(QRectF(192, 20, 84, 20), Qt::AlignRight, text.InsideLabel);
}

void DrawText(QPainter& painter, const TInfoText& text) {
    // The area runs from x 290 to 620 and from y 24 to 376: 640 - 310 = 330 wide and 400 - 48 =
    // 352 high.
    const QRectF area(290, 24, PictureSize.width() - 310, PictureSize.height() - 48);
    QFont font = painter.font();
    QFont title = font;
    title.setBold(true);
    // The title is 1.25 times the base size, 12.5 pt with Picture's 10 pt font.
    title.setPointSizeF(font.pointSizeF() * 1.25);
    QRectF rest = area;
    // Each block draws word-wrapped text at the top of rest, then moves rest's top below the used
    // height plus gap. Calling it four times stacks title, body, formula and note in that order.
    const auto block = [&](const QFont& blockFont, const QString& content, double gap) {
        painter.setFont(blockFont);
        const QRectF used =
            painter.boundingRect(rest, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, content);
        painter.drawText(rest, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, content);
        rest.setTop(used.bottom() + gap);
    };
    painter.setPen(Qt::black);
    block(title, text.Title, 12);
    block(font, text.Body, 14);
    QFont formula = font;
    formula.setBold(true);
    block(formula, text.Formula, 14);
    QFont note = font;
    note.setItalic(true);
    // The note is the last block, so its gap of 0 moves nothing that is drawn afterwards.
    block(note, text.Note, 0);
}

QImage Picture(const TInfoText& text) {
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    painter.setFont(font);
    DrawSection(painter, text);
    // The base font is set again so that DrawText starts from it regardless of what font
    // DrawSection left behind.
    painter.setFont(font);
    DrawText(painter, text);
    // The painter is ended so that all drawing is finished before convertToFormat copies the
    // image.
    painter.end();
    // A palette keeps the files small; the pictures hold few colours.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

bool Write(const QString& file, const QImage& image, QTextStream& errors) {
    // The format is given as bmp, so the output does not rely on the file name's suffix.
    QImageWriter writer(file, "bmp");
    if (!writer.write(image)) {
        // errorString gives the writer's reason. The caller goes on with the remaining files after
        // a failure.
        errors << file << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    // Exactly one argument, the data folder, is accepted. Anything else exits with status 2.
    if (arguments.size() != 2) {
        errors << "usage: vitrano-psiinfo <data folder>" << Qt::endl;
        return 2;
    }
    const QDir data(arguments.at(1));
    bool ok = true;
    for (const TLanguage& language : Languages()) {
        const QString folder = QString::fromLatin1(language.Folder);
        // mkpath also succeeds when the folder already exists. A folder that cannot be created
        // stops the whole run with status 1, while a failed write lets the run go on.
        if (!data.mkpath(folder)) {
            errors << data.filePath(folder) << ": cannot create the folder" << Qt::endl;
            return 1;
        }
        const QDir target(data.filePath(folder));
        // Write comes before && ok, so an earlier failure does not skip writing later pictures. ok
        // only records whether any write failed.
        ok = Write(target.filePath(QStringLiteral("PsiInfo_fenster.bmp")), Picture(language.Window),
                   errors) &&
             ok;
        ok = Write(target.filePath(QStringLiteral("PsiInfo_fassade.bmp")), Picture(language.Facade),
                   errors) &&
             ok;
    }
    // The result is 0 when all six files were written and 1 otherwise.
    return ok ? 0 : 1;
}
