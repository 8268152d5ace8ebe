// The frame dialog's widgets and their layout.

#include "core/FassadenSatz.h"
#include "core/FenstertypBild.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "files/CatalogueFile.h"
#include "files/ProjectFile.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/FensterRahmenPositionen.h"
#include "ui/window/FensterrahmenTeile.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRfenstertyp.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

using namespace fensterrahmen;

// Builds the top row from three group boxes side by side: the type picture with its change button,
// the sizes a, b and c, and the Ja/Nein choice of one frame for all sides. The row has no margins,
// so it sits flush with the frame groups below it.
QWidget* TFRfensterrahmen::BuildTypUndGroesse() {
    auto* zeile = new QWidget(this);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);

    gbFenster = new QGroupBox(QStringLiteral("Fenstertyp"), zeile);
    gbFenster->setObjectName(QStringLiteral("gbFenster"));
    Ityp = new QLabel(gbFenster);
    Ityp->setObjectName(QStringLiteral("Ityp"));
    // The picture label is a fixed square of TypBildGroesse with scaled contents, so a type
    // picture of any size fills the same square.
    Ityp->setFixedSize(TypBildGroesse, TypBildGroesse);
    Ityp->setScaledContents(true);
    BtypAendern = new QPushButton(QString::fromUtf8("Fenstertyp &ändern"), gbFenster);
    BtypAendern->setObjectName(QStringLiteral("BtypAendern"));
    auto* typLayout = new QVBoxLayout(gbFenster);
    typLayout->addWidget(Ityp, 0, Qt::AlignHCenter);
    typLayout->addWidget(BtypAendern);

    gbGeometrie = new QGroupBox(QString::fromUtf8("Fenstergröße"), zeile);
    gbGeometrie->setObjectName(QStringLiteral("gbGeometrie"));
    auto* form = new QFormLayout(gbGeometrie);
    NEa = NeuesZahlenfeld(gbGeometrie, QStringLiteral("NEa"), 2, 1.23);
    NEb = NeuesZahlenfeld(gbGeometrie, QStringLiteral("NEb"), 2, 1.48);
    QLabel* la = CaptionFor(NEa, QStringLiteral("Breite a"), QStringLiteral("La"));
    Lb = CaptionFor(NEb, QString::fromUtf8("Höhe b"), QStringLiteral("Lb"));
    form->addRow(la, NEa);
    form->addRow(Lb, NEb);
    // The c field gets its own panel with a zero-margin form inside, so the c row lines up with a
    // and b yet can be shown, hidden or enabled as one widget.
    Pc = new QWidget(gbGeometrie);
    Pc->setObjectName(QStringLiteral("Pc"));
    auto* cLayout = new QFormLayout(Pc);
    cLayout->setContentsMargins(0, 0, 0, 0);
    NEc = NeuesZahlenfeld(Pc, QStringLiteral("NEc"), 2, 0.3);
    cLayout->addRow(CaptionFor(NEc, QString::fromUtf8("Höhe c"), QStringLiteral("Lc")), NEc);
    form->addRow(Pc);

    auto* pAlle = new QGroupBox(QStringLiteral("Alle Rahmen gleich ?"), zeile);
    pAlleRahmenGleich = pAlle;
    pAlle->setObjectName(QStringLiteral("pAlleRahmenGleich"));
    RBja = new QRadioButton(QStringLiteral("Ja"), pAlle);
    RBja->setObjectName(QStringLiteral("RBja"));
    // Ja starts checked, so RahmenToForm and FormToRahmen take the one-frame-for-all path until
    // Nein is chosen. The two radio buttons share the group box as parent, which makes them
    // mutually exclusive.
    RBja->setChecked(true);
    RBnein = new QRadioButton(QStringLiteral("Nein"), pAlle);
    RBnein->setObjectName(QStringLiteral("RBnein"));
    auto* alleLayout = new QVBoxLayout(pAlle);
    alleLayout->addWidget(RBja);
    alleLayout->addWidget(RBnein);
    alleLayout->addStretch(1);

    layout->addWidget(gbFenster);
    layout->addWidget(gbGeometrie, 1);
    layout->addWidget(pAlle);
    return zeile;
}

// Builds the group for one frame on all sides, with the frame list on the left, the form in the
// middle and the material picture panel on the right. Its list row gives the 1-based material
// number, and its width is entered in mm.
QWidget* TFRfensterrahmen::BuildRahmenAlle() {
    GBrahmenAlle = new QGroupBox(QStringLiteral("Rahmen"), this);
    GBrahmenAlle->setObjectName(QStringLiteral("GBrahmenAlle"));
    ListBox1 = new QListWidget(GBrahmenAlle);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Rahmen"));
    ListBox1->setMinimumHeight(120);
    ListBox1->setMinimumWidth(280);
    // Uf starts at StandardUf and the width at 0 mm until RahmenToFormAlle fills them from the
    // record.
    rUWertA = NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("rUWertA"), 2, StandardUf);
    rBreiteAmm = NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("rBreiteAmm"), 2, 0.0);
    EmaterialA = new QLineEdit(GBrahmenAlle);
    EmaterialA->setObjectName(QStringLiteral("EmaterialA"));
    EmaterialA->setMinimumWidth(240);
    cbxManuell = new QCheckBox(QStringLiteral("manuell"), GBrahmenAlle);
    cbxManuell->setObjectName(QStringLiteral("cbxManuell"));
    // The gasket field is created on the group box first and moved into pDichtung2 further down.
    // RahmenToFormAlle and FormToRahmenAlle use it only for an energy-rating record.
    fneGasketProtrusion =
        NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("fneGasketProtrusion"), 2, 0.0);

    // The form is created without a parent and becomes part of the group box once the outer layout
    // adds it. FFormAlle keeps a pointer to it.
    auto* form = new QFormLayout;
    FFormAlle = form;
    // Adds one captioned row: CaptionFor makes the label with the given object name and the field
    // takes all spare width. A unit label follows only when a unit is given, as for Uf and width
    // but not for the designation.
    const auto zeile = [&](const QString& name, const QString& text, QWidget* feld,
                           const QString& einheit) {
        QLabel* label = CaptionFor(feld, text, name);
        auto* mitEinheit = new QHBoxLayout;
        mitEinheit->addWidget(feld, 1);
        if (!einheit.isEmpty()) {
            mitEinheit->addWidget(new QLabel(einheit, GBrahmenAlle));
        }
        form->addRow(label, mitEinheit);
    };
    zeile(QStringLiteral("LuWertA"), QStringLiteral("U-Wert Rahmen"), rUWertA,
          QString::fromUtf8("W/m²K"));
    zeile(QStringLiteral("LbreiteA"), QStringLiteral("Rahmenbreite:"), rBreiteAmm,
          QStringLiteral("mm"));
    zeile(QStringLiteral("LmaterialA"), QStringLiteral("Material"), EmaterialA, QString());
    form->addRow(cbxManuell);
    pDichtung2 = new QWidget(GBrahmenAlle);
    pDichtung2->setObjectName(QStringLiteral("pDichtung2"));
    auto* dichtung = new QHBoxLayout(pDichtung2);
    dichtung->setContentsMargins(0, 0, 0, 0);
    // Reparenting puts the field inside pDichtung2 before that panel's layout takes it, so hiding
    // the panel hides caption, field and unit together.
    fneGasketProtrusion->setParent(pDichtung2);
    QLabel* lDichtung = CaptionFor(fneGasketProtrusion, QStringLiteral("Gasket protrusion"),
                                   QStringLiteral("lblGasketProtrusion"));
    dichtung->addWidget(lDichtung);
    dichtung->addWidget(fneGasketProtrusion, 1);
    dichtung->addWidget(new QLabel(QStringLiteral("mm"), pDichtung2));
    form->addRow(pDichtung2);

    auto* layout = new QHBoxLayout(GBrahmenAlle);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(form, 1);
    // List and form get equal stretch, while the picture panel keeps its own size and starts
    // hidden.
    layout->addWidget(BuildMaterialBild(GBrahmenAlle));
    return GBrahmenAlle;
}

// Builds the material picture panel: a fixed square picture with four view choices below it, each
// of which redraws the picture through MaterialBildAnzeigen.
QWidget* TFRfensterrahmen::BuildMaterialBild(QWidget* parent) {
    Pbild = new QWidget(parent);
    Pbild->setObjectName(QStringLiteral("Pbild"));
    Ibild = new QLabel(Pbild);
    Ibild->setObjectName(QStringLiteral("Ibild"));
    Ibild->setFixedSize(MaterialBildGroesse, MaterialBildGroesse);
    Ibild->setScaledContents(true);
    RBmaterial = new QRadioButton(QStringLiteral("&Material"), Pbild);
    RBmaterial->setObjectName(QStringLiteral("RBmaterial"));
    // Material is checked before the toggled connections below exist, so building the panel draws
    // no picture.
    RBmaterial->setChecked(true);
    RBisothermen = new QRadioButton(QStringLiteral("&Isothermen"), Pbild);
    RBisothermen->setObjectName(QStringLiteral("RBisothermen"));
    RBtemperatur = new QRadioButton(QStringLiteral("&Temperatur"), Pbild);
    RBtemperatur->setObjectName(QStringLiteral("RBtemperatur"));
    RBwaerme = new QRadioButton(QString::fromUtf8("&Wärme"), Pbild);
    RBwaerme->setObjectName(QStringLiteral("RBwaerme"));
    auto* layout = new QVBoxLayout(Pbild);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Ibild);
    for (QRadioButton* ansicht : {RBmaterial, RBisothermen, RBtemperatur, RBwaerme}) {
        layout->addWidget(ansicht);
        // Switching views emits toggled on the button turned off as well as on the one turned on.
        // Reacting only to true draws the picture once per switch.
        connect(ansicht, &QRadioButton::toggled, this, [this](bool an) {
            if (an) {
                MaterialBildAnzeigen();
            }
        });
    }
    layout->addStretch(1);
    Pbild->hide();
    return Pbild;
}

// Builds the group for separate frames: a grid with header row 0 and one row per profile position,
// a gasket column beside it, then the designation, hot-box Uw and product rows, and the
// window-system catalogue panel on the right. The arrays are indexed by position, the same index
// the record and window-system methods use.
QWidget* TFRfensterrahmen::BuildRahmenEinzeln() {
    GBrahmenEinzeln = new QGroupBox(QStringLiteral("Rahmen"), this);
    GBrahmenEinzeln->setObjectName(QStringLiteral("GBrahmenEinzeln"));
    auto* raster = new QGridLayout;
    auto* kopfUf = new QLabel(QString::fromUtf8("Uf  W/m²K"), GBrahmenEinzeln);
    kopfUf->setObjectName(QStringLiteral("LkopfUf"));
    auto* kopfBreite = new QLabel(QStringLiteral("Breite  mm"), GBrahmenEinzeln);
    kopfBreite->setObjectName(QStringLiteral("LkopfBreite"));
    LkopfDichtung = new QLabel(QStringLiteral("Gasket protrusion in mm"), GBrahmenEinzeln);
    LkopfDichtung->setObjectName(QStringLiteral("LkopfDichtung"));
    raster->addWidget(kopfUf, 0, 1);
    raster->addWidget(kopfBreite, 0, 2);
    raster->addWidget(LkopfDichtung, 0, 3);
    // The gasket column is one panel beside the rows; its fields line up with them.
    pDichtung = new QWidget(GBrahmenEinzeln);
    pDichtung->setObjectName(QStringLiteral("pDichtung"));
    auto* dichtung = new QVBoxLayout(pDichtung);
    dichtung->setContentsMargins(0, 0, 0, 0);
    dichtung->setSpacing(raster->verticalSpacing());
    // n counts from 1 for grid rows and object names, because row 0 holds the headers, and i = n -
    // 1 indexes the arrays. For n = 1 this gives i = 0, grid row 1 and the names Lrahmen1, NEu1,
    // NEbreite1mm and fneDichtung1.
    for (int n = 1; n <= Positionen; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        Lrahmen[i] = new QLabel(GBrahmenEinzeln);
        Lrahmen[i]->setObjectName(QStringLiteral("Lrahmen%1").arg(n));
        NEu[i] = NeuesZahlenfeld(GBrahmenEinzeln, QStringLiteral("NEu%1").arg(n), 4, StandardUf);
        NEbreitemm[i] =
            NeuesZahlenfeld(GBrahmenEinzeln, QStringLiteral("NEbreite%1mm").arg(n), 2, 0.0);
        // The label is created empty and gets the Uf field as its buddy, so a mnemonic in the text
        // put into it later moves focus to that row's Uf.
        Lrahmen[i]->setBuddy(NEu[i]);
        raster->addWidget(Lrahmen[i], n, 0);
        raster->addWidget(NEu[i], n, 1);
        raster->addWidget(NEbreitemm[i], n, 2);
        fneDichtung[i] = NeuesZahlenfeld(pDichtung, QStringLiteral("fneDichtung%1").arg(n), 2, 0.0);
        dichtung->addWidget(fneDichtung[i]);
    }
    dichtung->addStretch(1);
    // The gasket panel spans grid rows 1 to Positionen in column 3, sitting beside all position
    // rows at once instead of one field per grid cell.
    raster->addWidget(pDichtung, 1, 3, Positionen, 1);
    raster->setColumnStretch(0, 1);
    EmaterialNein = new QLineEdit(GBrahmenEinzeln);
    EmaterialNein->setObjectName(QStringLiteral("EmaterialNein"));
    QLabel* lMaterial =
        CaptionFor(EmaterialNein, QStringLiteral("Material"), QStringLiteral("LmaterialNein"));
    auto* materialZeile = new QHBoxLayout;
    materialZeile->addWidget(lMaterial);
    materialZeile->addWidget(EmaterialNein, 1);

    // The hot-box Uw field and the product field each sit in their own widget, apart from the
    // position grid, with captions made by CaptionFor.
    pHotboxEinzeln = new QWidget(GBrahmenEinzeln);
    pHotboxEinzeln->setObjectName(QStringLiteral("pHotboxEinzeln"));
    fneUwHotbox = NeuesZahlenfeld(pHotboxEinzeln, QStringLiteral("fneUwHotbox"), 2, 0.0);
    lblHotbox =
        CaptionFor(fneUwHotbox, QStringLiteral("U-Wert Rahmen"), QStringLiteral("lblUwHotbox"));
    auto* hotbox = new QHBoxLayout(pHotboxEinzeln);
    hotbox->setContentsMargins(0, 0, 0, 0);
    hotbox->addWidget(lblHotbox);
    hotbox->addWidget(fneUwHotbox, 1);
    hotbox->addWidget(new QLabel(QString::fromUtf8("W/m²K"), pHotboxEinzeln));

    pnlHotBoxProduct = new QWidget(GBrahmenEinzeln);
    pnlHotBoxProduct->setObjectName(QStringLiteral("pnlHotBoxProduct"));
    eHotBoxProduct = new QLineEdit(pnlHotBoxProduct);
    eHotBoxProduct->setObjectName(QStringLiteral("eHotBoxProduct"));
    QLabel* lProdukt =
        CaptionFor(eHotBoxProduct, QStringLiteral("Product"), QStringLiteral("lblHotBoxProduct"));
    auto* produkt = new QHBoxLayout(pnlHotBoxProduct);
    produkt->setContentsMargins(0, 0, 0, 0);
    produkt->addWidget(lProdukt);
    produkt->addWidget(eHotBoxProduct, 1);

    pHerstellerSystem = new QWidget(GBrahmenEinzeln);
    pHerstellerSystem->setObjectName(QStringLiteral("pHerstellerSystem"));
    // The catalogue widget sits alone in pHerstellerSystem with a minimum width of 220, to the
    // right of the stretching left column.
    fWERData = new TFrameWERData(pHerstellerSystem);
    fWERData->setObjectName(QStringLiteral("fWERData"));
    fWERData->setMinimumWidth(220);
    auto* katalog = new QVBoxLayout(pHerstellerSystem);
    katalog->setContentsMargins(0, 0, 0, 0);
    katalog->addWidget(fWERData);

    auto* links = new QVBoxLayout;
    links->addLayout(raster);
    links->addLayout(materialZeile);
    links->addWidget(pHotboxEinzeln);
    links->addWidget(pnlHotBoxProduct);
    links->addStretch(1);
    auto* layout = new QHBoxLayout(GBrahmenEinzeln);
    layout->addLayout(links, 1);
    layout->addWidget(pHerstellerSystem);
    return GBrahmenEinzeln;
}

// Builds the button bar: a stretch pushes both buttons to the right, and Bok is the default
// button, so Enter in a field triggers it.
QWidget* TFRfensterrahmen::BuildButtons() {
    auto* leiste = new QWidget(this);
    Bok = new QPushButton(QStringLiteral("&Weiter >"), leiste);
    Bok->setObjectName(QStringLiteral("Bok"));
    Bok->setDefault(true);
    Babort = new QPushButton(QStringLiteral("&Abbrechen"), leiste);
    Babort->setObjectName(QStringLiteral("Babort"));
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(Bok);
    layout->addWidget(Babort);
    return leiste;
}

} // namespace vitrano
