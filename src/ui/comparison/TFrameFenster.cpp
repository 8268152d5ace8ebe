/*
 * Builds the panel for one window of the energy saving comparison and keeps its controls in step
 * with the window record it shows. FensterAnzeigen recalculates the record and copies its size,
 * frame, glass, spacer, U-value, area and picture into the controls. The two "Manuelle Eingabe"
 * boxes decide whether U-value and area come from the record or stay as typed, and their handlers
 * and the count field recompute the derived values whenever their state changes. SetUWertManuell
 * and SetFlaecheManuell restore a saved state with the box signals blocked, so that the handlers
 * neither move the focus nor overwrite the restored value. Button and picture clicks are only
 * passed on as signals for the comparison form to act on.
 */
#include "ui/comparison/TFrameFenster.h"

#include "core/FassadenSatz.h"
#include "ui/common/Caption.h"
#include "ui/common/ClickHandler.h"
#include "ui/common/NumericEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vitrano {

namespace {

// A display or input number field. It has the range from 0 to TNumericEdit::DefaultLimit and a
// width of at most 90 pixels. input decides whether it takes typing; the manual boxes switch this
// later through SetInput.
TNumericEdit* Zahlenfeld(QWidget* parent, const char* name, int decimals, bool input) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->SetDecimals(decimals);
    feld->SetRange(0, TNumericEdit::DefaultLimit);
    feld->SetInput(input);
    feld->setMaximumWidth(90);
    return feld;
}

// A label with an object name, so that tests and accessibility tools can find it. The text may
// start empty and be filled in later.
QLabel* Text(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Size of the picture control for a bitmap of w x h fitted into the square, as the comparison
// has always drawn it.
QSize BildFlaeche(const QImage& bild, int seite) {
    // A zero side counts as 1, so the ratios below never divide by zero. Worked case: a 370 x 185
    // bitmap in 185 gives 185/185 = 1 >= 185/370 = 0.5, so the size is 185 x lround(185·185/370 =
    // 92.5) = 185 x 93. A 100 x 200 bitmap takes the other branch and gives 93 x 185.
    const double w = bild.width() == 0 ? 1.0 : bild.width();
    const double h = bild.height() == 0 ? 1.0 : bild.height();
    if (seite / h >= seite / w) {
        return {seite, static_cast<int>(std::lround(h * seite / w))};
    }
    return {static_cast<int>(std::lround(w * seite / h)), seite};
}

// Enter or Space on the focused picture acts as a click on it.
class TBildTasten : public QObject {
public:
    TBildTasten(QObject* parent, std::function<void()> aktion)
        : QObject(parent)
        , FAktion(std::move(aktion)) {}

protected:
    // Only Return, Enter and Space are taken, and true swallows them so the label does not handle
    // them as well. Every other event goes on to the base filter unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(event)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space) {
                FAktion();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAktion;
};

} // namespace

// Every child is created on Content(), the content area of the titled panel, and the initialisers
// follow the order in which the members are declared. nummer only changes the object name, the
// title and the print button's text.
TFrameFenster::TFrameFenster(int nummer, QWidget* parent)
    : TTitlePanel(parent)
    , edtHoehe(Zahlenfeld(Content(), "edtHoehe", 2, false))
    , edtBreite(Zahlenfeld(Content(), "edtBreite", 2, false))
    , lblRahmen(Text(Content(), "lblRahmen"))
    , lblGlas(Text(Content(), "lblGlas"))
    , lblAbstandhalter(Text(Content(), "lblAbstandhalter"))
    , edtUWert(Zahlenfeld(Content(), "edtUWert", 2, false))
    , cbxUWertManuell(new QCheckBox(QStringLiteral("Manuelle Eingabe"), Content()))
    , edtFlaeche(Zahlenfeld(Content(), "edtFlaeche", 2, false))
    , cbxFlaecheManuell(new QCheckBox(QStringLiteral("Manuelle Eingabe"), Content()))
    , edtAnzahl(Zahlenfeld(Content(), "edtAnzahl", 0, true))
    , imgFenster(Text(Content(), "imgFenster"))
    , btnFensterAuswaehlen(new QPushButton(QStringLiteral("Fenster auswählen"), Content()))
    , btnFensterDrucken(
          new QPushButton(QStringLiteral("Fenster %1 drucken").arg(nummer), Content()))
    , FNummer(nummer) {
    setObjectName(QStringLiteral("FrameFenster%1").arg(nummer));
    SetTitle(QStringLiteral("Fenster %1").arg(nummer));
    cbxUWertManuell->setObjectName(QStringLiteral("cbxUWertManuell"));
    cbxFlaecheManuell->setObjectName(QStringLiteral("cbxFlaecheManuell"));
    btnFensterAuswaehlen->setObjectName(QStringLiteral("btnFensterAuswaehlen"));
    btnFensterDrucken->setObjectName(QStringLiteral("btnFensterDrucken"));
    // The count never drops below 1 through the field, so the calculated area (count × the
    // record's area) cannot become 0 just because of the count.
    edtAnzahl->SetRange(1, 100000);
    edtAnzahl->SetValue(1);
    // With scaled contents, the pixmap is stretched to whatever fixed size BildAnzeigen gives the
    // label. Because BildFlaeche keeps the bitmap's proportions, the picture is not distorted.
    imgFenster->setScaledContents(true);
    imgFenster->setToolTip(QStringLiteral("Fenster im Editor bearbeiten"));
    imgFenster->setAccessibleName(QStringLiteral("Fenster im Editor bearbeiten"));
    imgFenster->setCursor(Qt::PointingHandCursor);

    // A fixed BildGroesse square holds the picture centred, so the rows below keep their place
    // whether a picture is shown, cleared or of any shape.
    auto* bildRahmen = new QWidget(Content());
    bildRahmen->setObjectName(QStringLiteral("pnlBild"));
    bildRahmen->setFixedSize(BildGroesse, BildGroesse);
    auto* bildLayout = new QVBoxLayout(bildRahmen);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(imgFenster, 0, Qt::AlignCenter);

    auto* werte = new QGridLayout;
    int zeile = 0;
    // Each row holds a caption tied to the field, the field, its unit and an optional extra in
    // column 3. zeile is captured by reference and moves on one row per call.
    const auto feldZeile = [&](QWidget* feld, const QString& caption, const char* captionName,
                               const QString& einheit, const char* einheitName,
                               QWidget* extra = nullptr) {
        werte->addWidget(CaptionFor(feld, caption, QString::fromLatin1(captionName)), zeile, 0);
        werte->addWidget(feld, zeile, 1);
        werte->addWidget(Text(Content(), einheitName, einheit), zeile, 2);
        if (extra != nullptr) {
            werte->addWidget(extra, zeile, 3);
        }
        ++zeile;
    };
    feldZeile(edtHoehe, QStringLiteral("Höhe"), "lblHoeheCaption", QStringLiteral("m"),
              "lblHoeheEinheit");
    feldZeile(edtBreite, QStringLiteral("Breite"), "lblBreiteCaption", QStringLiteral("m"),
              "lblBreiteEinheit");
    // The value label spans columns 1 to 3 and wraps, so long frame or glass names do not widen
    // the panel. The text can be selected with the mouse for copying.
    const auto textZeile = [&](QLabel* wert, const QString& caption, const char* captionName) {
        werte->addWidget(Text(Content(), captionName, caption), zeile, 0);
        werte->addWidget(wert, zeile, 1, 1, 3);
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        wert->setWordWrap(true);
        ++zeile;
    };
    textZeile(lblRahmen, QStringLiteral("Rahmen:"), "lblRahmenCaption");
    textZeile(lblGlas, QStringLiteral("Glas:"), "lblGlasCaption");
    textZeile(lblAbstandhalter, QStringLiteral("Abstandhalter:"), "lblAbstandhalterCaption");
    feldZeile(edtUWert, QStringLiteral("U-Wert"), "lblUWertCaption", QStringLiteral("W/m²K"),
              "lblUWertEinheit", cbxUWertManuell);
    feldZeile(edtFlaeche, QStringLiteral("Fläche"), "lblFlaecheCaption", QStringLiteral("m²"),
              "lblFlaecheEinheit", cbxFlaecheManuell);
    feldZeile(edtAnzahl, QStringLiteral("Anzahl"), "lblAnzahlCaption", QString(),
              "lblAnzahlEinheit");
    // Only column 3 stretches, so captions, fields and units keep their natural width on the left.
    werte->setColumnStretch(3, 1);
    // Both boxes carry the same visible text. Putting the field name in front lets a screen reader
    // tell them apart.
    cbxUWertManuell->setAccessibleName(QStringLiteral("U-Wert") + QStringLiteral(": ") +
                                       cbxUWertManuell->text());
    cbxFlaecheManuell->setAccessibleName(QStringLiteral("Fläche") + QStringLiteral(": ") +
                                         cbxFlaecheManuell->text());

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnFensterAuswaehlen);
    knoepfe->addWidget(btnFensterDrucken);
    knoepfe->addStretch(1);

    auto* layout = new QVBoxLayout(Content());
    layout->addWidget(bildRahmen, 0, Qt::AlignHCenter);
    layout->addLayout(werte);
    layout->addStretch(1);
    layout->addLayout(knoepfe);

    // The handlers follow the state, however it changed (mouse, Space, assistive technology).
    connect(cbxUWertManuell, &QCheckBox::toggled, this, [this] { cbxUWertManuellClick(); });
    connect(cbxFlaecheManuell, &QCheckBox::toggled, this, [this] { cbxFlaecheManuellClick(); });
    // A changed count recalculates the area unless the area was typed by hand.
    connect(edtAnzahl, &TNumericEdit::valueChanged, this, [this] { edtAnzahlChange(); });
    connect(btnFensterAuswaehlen, &QPushButton::clicked, this,
            &TFrameFenster::FensterAuswaehlenClick);
    connect(btnFensterDrucken, &QPushButton::clicked, this, &TFrameFenster::FensterDruckenClick);
    // The picture works as a button: the mouse through OnClick, and the keyboard through the
    // TBildTasten filter once StrongFocus makes it reachable with Tab. The filter is parented to
    // the label, so it is deleted together with it.
    OnClick(imgFenster, [this] { Q_EMIT BildClick(); });
    imgFenster->setFocusPolicy(Qt::StrongFocus);
    imgFenster->installEventFilter(new TBildTasten(imgFenster, [this] { Q_EMIT BildClick(); }));
    // FDatensatz is still null at this point, so this fills in the empty state: zeros, no texts, a
    // count of 1 and no picture.
    FensterAnzeigen();
}

void TFrameFenster::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    FensterAnzeigen();
}

void TFrameFenster::FensterAnzeigen() {
    // Without a record, every field goes back to its empty value and the count back to 1. The
    // manual boxes keep their state.
    if (FDatensatz == nullptr) {
        edtHoehe->SetValue(0);
        edtBreite->SetValue(0);
        lblRahmen->clear();
        lblGlas->clear();
        lblAbstandhalter->clear();
        edtUWert->SetValue(0);
        edtFlaeche->SetValue(0);
        edtAnzahl->SetValue(1);
        imgFenster->clear();
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // Rechne runs before any result is read, so height, width, U-value and area are current for
    // the record as it stands now.
    satz.Rechne();
    edtHoehe->SetValue(satz.Gesamthoehe);
    edtBreite->SetValue(satz.Gesamtbreite);
    const bool hatElemente = satz.Elemente.Count() > 0;
    // Frame and glass names come from the first element only, and for the frame the name of its
    // top side is used. A record without elements shows empty texts.
    lblRahmen->setText(hatElemente ? satz.Elemente.GetItem(0).Rahmen.Bezeichnung[TSeite::Oben]
                                   : QString());
    lblGlas->setText(hatElemente ? satz.Elemente.GetItem(0).Fuellung.Bezeichnung : QString());
    lblAbstandhalter->setText(satz.DruckAbstand);
    // A value typed by hand stays until its box is unticked.
    if (!UWertManuell()) {
        edtUWert->SetValue(satz.ErgebnisUwertGesamt);
    }
    if (!FlaecheManuell()) {
        edtFlaeche->SetValue(BerechneteFlaeche());
    }
    // The picture is only shown next to a calculated U-value. A manual U-value clears it, and
    // unticking the box brings it back through cbxUWertManuellClick.
    if (!UWertManuell()) {
        BildAnzeigen();
    } else {
        imgFenster->clear();
    }
}

void TFrameFenster::BildAnzeigen() {
    if (FDatensatz == nullptr) {
        imgFenster->clear();
        return;
    }
    // A record without elements is not asked for a picture at all and gets the same cleared label
    // as a null image.
    const QImage bild =
        FDatensatz->Elemente.Count() > 0 ? FDatensatz->GeneriereGesamtBild() : QImage();
    if (bild.isNull()) {
        imgFenster->clear();
        return;
    }
    // The label first gets the fitted size and then the pixmap, which scaled contents stretches to
    // that size.
    imgFenster->setFixedSize(BildFlaeche(bild, BildGroesse));
    imgFenster->setPixmap(QPixmap::fromImage(bild));
}

// True only while a pixmap is set. Every path that clears the label, such as no record, no
// elements, a null image or a manual U-value, makes it false.
bool TFrameFenster::HatBild() const {
    return !imgFenster->pixmap().isNull();
}

// The rounded count times the record's total area. For example 3 × 1.5 m² gives 4.5 m². Without a
// record the result is 0.
double TFrameFenster::BerechneteFlaeche() const {
    return FDatensatz != nullptr ? Anzahl() * FDatensatz->ErgebnisFlaecheGesamt : 0.0;
}

double TFrameFenster::BerechneterUWert() const {
    return FDatensatz != nullptr ? FDatensatz->ErgebnisUwertGesamt : 0.0;
}

// The blocker keeps cbxUWertManuellClick from running, so restoring does not take the focus or
// replace the restored value with the calculated one. When manuell is false, the field keeps what
// it shows until FensterAnzeigen or the box handler fills in the calculated value.
void TFrameFenster::SetUWertManuell(bool manuell, double wert) {
    {
        const QSignalBlocker stumm(cbxUWertManuell);
        cbxUWertManuell->setChecked(manuell);
    }
    edtUWert->SetInput(manuell);
    if (manuell) {
        edtUWert->SetValue(wert);
        imgFenster->clear();
    }
}

// As for the U-value: the box is set without its handler, and only a manual state writes the given
// value. There is no picture to clear here.
void TFrameFenster::SetFlaecheManuell(bool manuell, double wert) {
    {
        const QSignalBlocker stumm(cbxFlaecheManuell);
        cbxFlaecheManuell->setChecked(manuell);
    }
    edtFlaeche->SetInput(manuell);
    if (manuell) {
        edtFlaeche->SetValue(wert);
    }
}

// Values below 1 from a record become 1, so a stored 0 shows as a count of 1. The calculated area
// then follows the new count.
void TFrameFenster::SetAnzahl(int anzahl) {
    edtAnzahl->SetValue(std::max(1, anzahl));
    if (!FlaecheManuell()) {
        edtFlaeche->SetValue(BerechneteFlaeche());
    }
}

bool TFrameFenster::UWertManuell() const {
    return cbxUWertManuell->isChecked();
}

bool TFrameFenster::FlaecheManuell() const {
    return cbxFlaecheManuell->isChecked();
}

double TFrameFenster::UWert() const {
    return edtUWert->Value();
}

double TFrameFenster::Flaeche() const {
    return edtFlaeche->Value();
}

// The field's value rounded to the nearest whole number, for example 2.5 gives 3.
int TFrameFenster::Anzahl() const {
    return static_cast<int>(std::lround(edtAnzahl->Value()));
}

// Ticking the box hands the field to the user with its value selected for overtyping. Unticking
// puts back the calculated U-value and the picture that manual mode had cleared.
void TFrameFenster::cbxUWertManuellClick() {
    const bool manuell = UWertManuell();
    edtUWert->SetInput(manuell);
    if (manuell) {
        edtUWert->setFocus();
        edtUWert->selectAll();
        return;
    }
    edtUWert->SetValue(BerechneterUWert());
    BildAnzeigen();
}

// The same for the area: ticking makes it editable and selects it, and unticking restores count ×
// record area.
void TFrameFenster::cbxFlaecheManuellClick() {
    const bool manuell = FlaecheManuell();
    edtFlaeche->SetInput(manuell);
    if (manuell) {
        edtFlaeche->setFocus();
        edtFlaeche->selectAll();
        return;
    }
    edtFlaeche->SetValue(BerechneteFlaeche());
}

void TFrameFenster::edtAnzahlChange() {
    if (!FlaecheManuell()) {
        edtFlaeche->SetValue(BerechneteFlaeche());
    }
}

} // namespace vitrano
