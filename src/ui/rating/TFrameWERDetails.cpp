/*
 * Builds a frame of two titled panels, one with the frame values of each profile position plus the
 * air leakage, the other with the rating results. The constructor creates every value label once
 * and keeps them in per-position arrays and single fields. SetDatensatz fills them from the first
 * two elements of a rated record and from the rating functions, after clearing them with Leeren so
 * nothing from the previous record remains. Numbers use the decimal separator of the current
 * number format.
 */
#include "ui/rating/TFrameWERDetails.h"

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "files/NumberFormat.h"
#include "rating/EnergyRating.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/TitlePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// The order of these names must match the order of the profile array in SetDatensatz, since name i
// and profile i share grid row i+1.
constexpr std::array<const char*, TFrameWERDetails::Positionen> PositionsNamen{
    "fixed jamb", "fixed head", "fixed sill", "sash jamb", "sash head", "sash sill", "mullion"};

// Fixed number of decimals with the user's current decimal separator, so every value on the frame
// follows the same number setting.
QString Zahl(double wert, int dezimalen) {
    return FormatFixed(wert, dezimalen, TNumberFormat::Current().DecimalSeparator);
}

QLabel* Wert(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The minimum width fits "0000.0000", so a column keeps its width as values change, and right
    // alignment lines up the digits.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")));
    // Selectable so that users can copy a shown value, though it stays read-only.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* Text(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// The values of one profile position: Uf, width in m, gasket protrusion in mm.
struct TProfil {
    double Uf = 0.0;
    double Breite = 0.0;
    double Dichtung = 0.0;
};

} // namespace

TFrameWERDetails::TFrameWERDetails(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("FrameWERDetails"));
    auto* details = new TTitlePanel(this);
    details->setObjectName(QStringLiteral("tpDetails"));
    details->SetTitle(QStringLiteral("Details"));
    QWidget* inhalt = details->Content();
    auto* raster = new QGridLayout(inhalt);
    // Row 0 is the header; column 0 holds the position names. The bf header is in mm while widths
    // are stored in m, hence the factor 1000 in SetDatensatz.
    raster->addWidget(Text(inhalt, QStringLiteral("Uf<br>in W/m²K")), 0, 1, Qt::AlignRight);
    raster->addWidget(Text(inhalt, QStringLiteral("bf<br>in mm")), 0, 2, Qt::AlignRight);
    raster->addWidget(Text(inhalt, QStringLiteral("gasket<br>protrusion<br>in mm")), 0, 3,
                      Qt::AlignRight);
    // Position i goes to row i+1 below the header, and its labels carry i in their object names,
    // e.g. lblUf0 to lblUf6.
    for (int i = 0; i < Positionen; ++i) {
        const auto p = static_cast<std::size_t>(i);
        raster->addWidget(Text(inhalt, QString::fromLatin1(PositionsNamen[p])), i + 1, 0);
        lblUf[p] = Wert(inhalt, QStringLiteral("lblUf%1").arg(i));
        lblBf[p] = Wert(inhalt, QStringLiteral("lblBf%1").arg(i));
        lblGasket[p] = Wert(inhalt, QStringLiteral("lblGasket%1").arg(i));
        raster->addWidget(lblUf[p], i + 1, 1);
        raster->addWidget(lblBf[p], i + 1, 2);
        raster->addWidget(lblGasket[p], i + 1, 3);
    }
    // The air leakage row follows the last position, at row Positionen + 1 = 8.
    raster->addWidget(Text(inhalt, QStringLiteral("Air leakage")), Positionen + 1, 0);
    raster->addWidget(Text(inhalt, QStringLiteral("L<sub>50</sub>")), Positionen + 1, 1,
                      Qt::AlignRight);
    lblAirLeakage = Wert(inhalt, QStringLiteral("lblAirLeakage"));
    raster->addWidget(lblAirLeakage, Positionen + 1, 2);
    raster->addWidget(Text(inhalt, QStringLiteral("m³/mh")), Positionen + 1, 3);

    auto* ergebnisse = new TTitlePanel(this);
    ergebnisse->setObjectName(QStringLiteral("tpResults"));
    ergebnisse->SetTitle(QStringLiteral("Results"));
    QWidget* unten = ergebnisse->Content();
    auto* werte = new QGridLayout(unten);
    lblRating = Wert(unten, QStringLiteral("lblRating"));
    lblUw = Wert(unten, QStringLiteral("lblUw"));
    lblSolarFactor = Wert(unten, QStringLiteral("lblSolarFactor"));
    lblLFactor = Wert(unten, QStringLiteral("lblLFactor"));
    werte->addWidget(Text(unten, QStringLiteral("BFRC Rating")), 0, 0);
    // The formula is only a caption; the value in column 2 comes from RatedEnergyIndex.
    werte->addWidget(Text(unten, QStringLiteral("218.6*gw - 68.5*(Ug + L<sub>50</sub>) =")), 0, 1);
    werte->addWidget(lblRating, 0, 2);
    werte->addWidget(Text(unten, QStringLiteral("Climate zone")), 1, 0);
    werte->addWidget(Text(unten, QStringLiteral("UK")), 1, 2, Qt::AlignRight);
    werte->addWidget(Text(unten, QStringLiteral("Thermal transmittance")), 2, 0);
    werte->addWidget(Text(unten, QStringLiteral("Uw")), 2, 1, Qt::AlignRight);
    werte->addWidget(lblUw, 2, 2);
    werte->addWidget(Text(unten, QStringLiteral("W/m²K")), 2, 3);
    werte->addWidget(Text(unten, QStringLiteral("Solar factor")), 3, 0);
    werte->addWidget(Text(unten, QStringLiteral("gw")), 3, 1, Qt::AlignRight);
    werte->addWidget(lblSolarFactor, 3, 2);
    werte->addWidget(Text(unten, QStringLiteral("Window air leakage heat loss")), 4, 0);
    werte->addWidget(Text(unten, QStringLiteral("L<sub>50</sub> factor")), 4, 1, Qt::AlignRight);
    werte->addWidget(lblLFactor, 4, 2);
    werte->addWidget(Text(unten, QStringLiteral("W/m²K")), 4, 3);
    // Stretch goes to the unit column, so labels and values stay packed on the left.
    werte->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(details);
    layout->addWidget(ergebnisse);
    layout->addStretch();
    UebersetzeForm(this);
}

// Clears all 26 labels: 3 per position for 7 positions, plus the 5 single values.
void TFrameWERDetails::Leeren() {
    for (int i = 0; i < Positionen; ++i) {
        const auto p = static_cast<std::size_t>(i);
        lblUf[p]->clear();
        lblBf[p]->clear();
        lblGasket[p]->clear();
    }
    for (QLabel* label : {lblAirLeakage, lblRating, lblUw, lblSolarFactor, lblLFactor}) {
        label->clear();
    }
}

QString TFrameWERDetails::UwText() const {
    return lblUw->text();
}

void TFrameWERDetails::SetDatensatz(const TFassadenSatz* satz) {
    if (satz == nullptr) {
        Leeren();
        return;
    }
    if (!satz->IsEnergyRating()) {
        return;
    }
    // Clearing happens only after the checks. A rated record with fewer than two elements leaves
    // the position rows empty but still shows air leakage and results.
    Leeren();
    // The fixed light is the first element, the sash the second.
    if (satz->Elemente.Count() >= 2) {
        const TRahmen& fest = satz->Elemente.GetItem(0).Rahmen;
        const TRahmen& fluegel = satz->Elemente.GetItem(1).Rahmen;
        // Each element's jamb is its outer side: Links for the fixed light, Rechts for the sash.
        // Their inner sides meet at the mullion.
        const std::array<TProfil, Positionen> profile{{
            {fest.UWerte.Links, fest.Rahmenbreite.Links, fest.DichtungsUberstand.Links},
            {fest.UWerte.Oben, fest.Rahmenbreite.Oben, fest.DichtungsUberstand.Oben},
            {fest.UWerte.Unten, fest.Rahmenbreite.Unten, fest.DichtungsUberstand.Unten},
            {fluegel.UWerte.Rechts, fluegel.Rahmenbreite.Rechts, fluegel.DichtungsUberstand.Rechts},
            {fluegel.UWerte.Oben, fluegel.Rahmenbreite.Oben, fluegel.DichtungsUberstand.Oben},
            {fluegel.UWerte.Unten, fluegel.Rahmenbreite.Unten, fluegel.DichtungsUberstand.Unten},
            // Each element holds half of the mullion.
            {fest.UWerte.Rechts, fest.Rahmenbreite.Rechts + fluegel.Rahmenbreite.Links,
             fest.DichtungsUberstand.Rechts},
        }};
        for (std::size_t p = 0; p < profile.size(); ++p) {
            lblUf[p]->setText(Zahl(profile[p].Uf, 4));
            // Widths are stored in metres and shown in mm. Example: a mullion with halves 0.040 m
            // and 0.035 m gives 0.075 m, shown as 75 mm; its Uf and gasket come from the fixed
            // element alone.
            lblBf[p]->setText(Zahl(profile[p].Breite * 1000.0, 2));
            lblGasket[p]->setText(Zahl(profile[p].Dichtung, 2));
        }
    }
    lblAirLeakage->setText(Zahl(satz->Airleakage, 2));
    const double uw = GetUwWER(*satz);
    // One decimal from 1.0 upwards, two below. Example: 1.43 shows one decimal, 0.87 shows two.
    lblUw->setText(Zahl(uw, uw >= 1.0 ? 1 : 2));
    // Where the rating cannot be computed (a window area that counts as zero) the fallback
    // values would pass for results: no rating is shown.
    if (const std::optional<double> rating = RatedEnergyIndex(*satz)) {
        // Without a rating, the rating, solar factor and L50 factor labels stay empty from Leeren,
        // while Uw is still shown.
        lblRating->setText(Zahl(*rating, 2));
        lblSolarFactor->setText(Zahl(GetSolarFactor(*satz), 2));
        lblLFactor->setText(Zahl(GetLFactor(*satz), 2));
    }
}

} // namespace vitrano
