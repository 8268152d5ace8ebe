/*
 * Builds the condensation calculator form around a TTauwasserCalculator member that holds the
 * inputs, runs the calculation and prepares every displayed text. The three whole-number fields
 * feed the calculator through EingabeGeaendert, which stores an in-range value and recalculates at
 * once. TauwasserRechnenClick runs the calculation, and only when it yields a result does
 * AnzeigeUebernehmen copy the prepared display into the labels, text colour and picture.
 * EingabenAnzeigen works the other way, writing the calculator's stored inputs into the fields,
 * and runs at construction and after a reset.
 */
#include "ui/sidedialogs/TFRtauwasserCalculator.h"

#include "core/GlobalSettings.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <optional>

namespace vitrano {

namespace {

using T = TTauwasserCalculator;

// Whole-number field with zero decimals, a range taken from the calculator's limits, and at most
// 70 pixels wide.
TNumericEdit* GanzzahlFeld(QWidget* parent, const char* name, int minimum, int maximum) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->SetDecimals(0);
    feld->SetRange(minimum, maximum);
    feld->setMaximumWidth(70);
    return feld;
}

// Label helper; a null name leaves the object name unset.
QLabel* Text(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) {
        label->setObjectName(QString::fromLatin1(name));
    }
    return label;
}

} // namespace

TFRtauwasserCalculator::TFRtauwasserCalculator(QWidget* parent, const t_satzdaten& tabellen)
    : QDialog(parent)
    , SEaussentemp(GanzzahlFeld(this, "SEaussentemp", T::AussentempMin, T::AussentempMax))
    , SEinnentemp(GanzzahlFeld(this, "SEinnentemp", T::EinnentempMin, T::EinnentempMax))
    , SErelFeuchte(GanzzahlFeld(this, "SErelFeuchte", T::RelFeuchteMin, T::RelFeuchteMax))
    , LTsi(Text(this, "LTsi"))
    , LTtaupunkt(Text(this, "LTtaupunkt"))
    , Ltauwasser(Text(this, "Ltauwasser"))
    , Itauwasser(Text(this, "Itauwasser"))
    , Lrahmen(Text(this, "Lrahmen"))
    , lFensterKorrektur(Text(this, "lFensterKorrektur", QStringLiteral("(4 + 4 mm)")))
    , Lglas(Text(this, "Lglas"))
    , Labstandhalter(Text(this, "Labstandhalter"))
    , lElement(Text(this, "lElement"))
    , BTauwasserRechnen(new QPushButton(QStringLiteral("Tauwasser Rechnen"), this))
    , BOK(new QPushButton(QStringLiteral("&OK"), this))
    , FRechner(tabellen) {
    setObjectName(QStringLiteral("FRtauwasserCalculator"));
    setWindowTitle(QStringLiteral("TauwasserCalculator"));
    // The calculator formats its texts with the locale's decimal separator, so this is set before
    // any input can start a calculation.
    FRechner.SetDezimaltrenner(QLocale().decimalPoint().at(0));

    auto* eingaben = new QGridLayout;
    // Puts one row into the grid: caption in column 0, field in column 1 and a named unit label in
    // column 2.
    const auto zeile = [&](int nummer, QWidget* feld, QLabel* caption, const QString& einheit,
                           const char* einheitName) {
        eingaben->addWidget(caption, nummer, 0);
        eingaben->addWidget(feld, nummer, 1);
        eingaben->addWidget(Text(this, einheitName, einheit), nummer, 2);
    };
    const QString grad = QStringLiteral("°C");
    zeile(0, SEaussentemp, CaptionFor(SEaussentemp, QStringLiteral("T&a (Temperatur aussen)")),
          grad, "LeinheitAussen");
    zeile(1, SEinnentemp, CaptionFor(SEinnentemp, QStringLiteral("T&i (Temperatur innen)")), grad,
          "LeinheitInnen");
    zeile(2, SErelFeuchte, CaptionFor(SErelFeuchte, QStringLiteral("&Relative Feuchte innen")),
          QStringLiteral("%"), "LeinheitFeuchte");
    // Row 3 places the Tsi result label in the field column, so results line up with the inputs.
    zeile(3, LTsi, Text(this, "LToi", QStringLiteral("Toi")), grad, "LeinheitToi");
    eingaben->addWidget(Text(this, "LToiHinweis",
                             QStringLiteral("(Oberflächentemperatur am raumseitigen Glasrand)")),
                        4, 0, 1, 3);
    zeile(5, LTtaupunkt, Text(this, "LTaupunkt", QStringLiteral("Taupunkttemperatur")), grad,
          "LeinheitTaupunkt");
    // The empty row 6 takes the spare height, keeping rows 0 to 5 at the top.
    eingaben->setRowStretch(6, 1);

    QFont fett = Ltauwasser->font();
    fett.setBold(true);
    // The result line is drawn bold at 1.3 times the size, e.g. 9 pt becomes 11.7 pt.
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    Ltauwasser->setFont(fett);
    Ltauwasser->setAlignment(Qt::AlignCenter);
    Itauwasser->setAlignment(Qt::AlignCenter);
    Itauwasser->setMinimumSize(120, 120);
    auto* ergebnis = new QVBoxLayout;
    ergebnis->addWidget(Itauwasser, 1);
    ergebnis->addWidget(Ltauwasser);

    auto* oben = new QHBoxLayout;
    oben->addLayout(eingaben, 1);
    oben->addLayout(ergebnis);

    auto* rand = new QGroupBox(this);
    rand->setObjectName(QStringLiteral("gbGlasrand"));
    auto* randLayout = new QGridLayout(rand);
    randLayout->addWidget(lElement, 0, 0, 1, 2);
    randLayout->addWidget(Text(this, "LRahmenCaption", QStringLiteral("Rahmen:")), 1, 0);
    randLayout->addWidget(Lrahmen, 1, 1);
    randLayout->addWidget(Text(this, "LGlasCaption", QStringLiteral("Glas:")), 2, 0);
    auto* glas = new QHBoxLayout;
    glas->setSpacing(2);
    glas->addWidget(lFensterKorrektur);
    glas->addWidget(Lglas, 1);
    randLayout->addLayout(glas, 2, 1);
    randLayout->addWidget(Text(this, "LAbstandCaption", QStringLiteral("Abstandhalter:")), 3, 0);
    randLayout->addWidget(Labstandhalter, 3, 1);
    randLayout->setColumnStretch(1, 1);
    for (QLabel* label : {Lrahmen, Lglas, Labstandhalter, lElement}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    BTauwasserRechnen->setObjectName(QStringLiteral("BTauwasserRechnen"));
    // The button stays hidden; input changes start the same calculation through
    // TauwasserRechnenClick.
    BTauwasserRechnen->hide();
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BTauwasserRechnen);
    knoepfe->addWidget(BOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(rand);
    layout->addLayout(knoepfe);

    connect(BTauwasserRechnen, &QPushButton::clicked, this, [this] { TauwasserRechnenClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    for (TNumericEdit* feld : {SEaussentemp, SEinnentemp, SErelFeuchte}) {
        connect(feld, &QLineEdit::textEdited, this, [this, feld] { EingabeGeaendert(feld); });
        connect(feld, &TNumericEdit::valueChanged, this, [this, feld] { EingabeGeaendert(feld); });
        // A refused entry brings back the field's last value, and the calculation follows it.
        connect(feld, &TNumericEdit::invalidEntry, this, [this, feld] { EingabeGeaendert(feld); });
    }
    EingabenAnzeigen();
    // lElement stays hidden until AnzeigeUebernehmen gets a result whose PositionSichtbar is set.
    lElement->hide();
    UebersetzeForm(this);
}

// Only hands over the record; the labels keep the last result until the next calculation.
void TFRtauwasserCalculator::SetDatensatz(TFassadenSatz* satz) {
    FRechner.SetDatensatz(satz);
}

void TFRtauwasserCalculator::EingabenZuruecksetzen() {
    FRechner.EingabenZuruecksetzen();
    EingabenAnzeigen();
}

void TFRtauwasserCalculator::EingabenAnzeigen() {
    SEaussentemp->SetValue(FRechner.Aussentemp());
    SEinnentemp->SetValue(FRechner.Einnentemp());
    SErelFeuchte->SetValue(FRechner.RelFeuchte());
}

// Every change of an input counts at once, as soon as the text is a whole number within the
// range; what lies outside waits until editing ends, when the field brings back its last value.
void TFRtauwasserCalculator::EingabeGeaendert(TNumericEdit* feld) {
    // Text that does not parse, or parses outside the field's range, is ignored; e.g. in a field
    // ranging 0 to 40, typing "25" counts at "2" and again at "25", while "50" never reaches the
    // calculator.
    const std::optional<double> wert = feld->Parse(feld->text());
    if (!wert || *wert < feld->Minimum() || *wert > feld->Maximum()) {
        return;
    }
    // std::lround rounds halves away from zero, e.g. 2.5 gives 3 and -2.5 gives -3.
    const int ganz = static_cast<int>(std::lround(*wert));
    if (feld == SEaussentemp) {
        FRechner.SetAussentemp(ganz);
    } else if (feld == SEinnentemp) {
        FRechner.SetEinnentemp(ganz);
    } else {
        FRechner.SetRelFeuchte(ganz);
    }
    TauwasserRechnenClick();
}

bool TFRtauwasserCalculator::TauwasserRechnenClick() {
    try {
        // No critical edge: the labels keep the previous result.
        if (!FRechner.Rechne()) {
            return false;
        }
    } catch (const std::exception&) {
        // The form keeps what it showed; no result counts.
        FRechner.m_fRsi = 0.0;
        return false;
    }
    AnzeigeUebernehmen();
    return true;
}

// Copies the display prepared by the last successful calculation into the widgets; called only
// after Rechne returned true.
void TFRtauwasserCalculator::AnzeigeUebernehmen() {
    const TTauwasserAnzeige& anzeige = FRechner.Anzeige();
    Lrahmen->setText(anzeige.Lrahmen);
    Lglas->setText(anzeige.Lglas);
    Labstandhalter->setText(anzeige.Labstandhalter);
    lElement->setText(anzeige.Position);
    lElement->setVisible(anzeige.PositionSichtbar);
    lFensterKorrektur->setVisible(anzeige.FensterKorrekturSichtbar);
    LTsi->setText(anzeige.LTsi);
    LTtaupunkt->setText(anzeige.LTtaupunkt);
    Ltauwasser->setText(anzeige.Ltauwasser);
    QPalette farben = Ltauwasser->palette();
    // TextFarbe is read as 0xRRGGBB; or-ing in 0xFF000000 sets full opacity, e.g. 0xFF0000 becomes
    // opaque red.
    farben.setColor(QPalette::WindowText, QColor::fromRgb(0xFF000000u | anzeige.TextFarbe));
    Ltauwasser->setPalette(farben);
    // The picture file name is joined to the configured picture folder; a missing or unreadable
    // file clears the label instead of leaving the previous picture.
    const QPixmap bild(GlobalSettings().PictureFolder + anzeige.Bild);
    if (bild.isNull()) {
        Itauwasser->clear();
    } else {
        Itauwasser->setPixmap(bild);
    }
    // The picture says what the result line says; a listener hears it by that name.
    Itauwasser->setAccessibleName(anzeige.Ltauwasser);
}

} // namespace vitrano
