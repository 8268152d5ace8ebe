#include "ui/window/TFRfensterrahmen.h"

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

namespace {

constexpr double StandardUf = 1.8;
constexpr int TypBildGroesse = 120;
constexpr int MaterialBildGroesse = 160;
constexpr int ZweiteilTyp = 8;
constexpr int UfZeile = 0; // the Uf row of the common frame

// The seven profile positions of a window system in the order of the dialog's rows.
constexpr std::array<TWERWindowSystemData TWERWindowSystem::*, TFRfensterrahmen::Positionen>
    Profilpositionen = {&TWERWindowSystem::FixedJamb, &TWERWindowSystem::FixedHead,
                        &TWERWindowSystem::FixedSill, &TWERWindowSystem::SashJamb,
                        &TWERWindowSystem::SashHead,  &TWERWindowSystem::SashSill,
                        &TWERWindowSystem::Mullion};

// The rows of the two-part window named after the profile positions, as the energy rating
// names them.
const QStringList& ProfilZeilenTexte() {
    static const QStringList texte = {QStringLiteral("fixed jamb"), QStringLiteral("fixed head"),
                                      QStringLiteral("fixed sill"), QStringLiteral("sash jamb"),
                                      QStringLiteral("sash head"),  QStringLiteral("sash sill"),
                                      QStringLiteral("mullion")};
    return texte;
}

bool GleicheProfile(const TWERWindowSystem& a, const TWERWindowSystem& b) {
    constexpr double toleranz = 1e-9;
    const auto gleich = [](double x, double y) { return std::abs(x - y) <= toleranz; };
    for (const auto position : Profilpositionen) {
        const TWERWindowSystemData& x = a.*position;
        const TWERWindowSystemData& y = b.*position;
        if (!gleich(x.UfValue, y.UfValue) || !gleich(x.Width, y.Width) ||
            !gleich(x.GProtrusion, y.GProtrusion)) {
            return false;
        }
    }
    return a.Material == b.Material;
}

TNumericEdit* NeuesZahlenfeld(QWidget* parent, const QString& name, int decimals, double value) {
    auto* edit = new TNumericEdit(parent);
    edit->setObjectName(name);
    edit->SetDecimals(decimals);
    edit->SetValue(value);
    return edit;
}

// Catalogue identifiers of the row labels per window type.
QStringList ZeilenTexte(int fenstertyp) {
    if (fenstertyp == 6) {
        return {Msg(u"Lfest1"), Msg(u"strOben"), Msg(u"strUnten")};
    }
    static const std::array<const char*, 9> praefixe = {"Leinfl",     "Lzweifl",     "Ldreifl",
                                                        "LeinflOber", "LzweiflOber", "Lfest",
                                                        "Lvertikal",  "Lzweiteil",   "Lhorizontal"};
    QStringList texte;
    const auto anzahl = static_cast<int>(RahmenPositionen(fenstertyp).size());
    for (int n = 1; n <= anzahl; ++n) {
        texte << Msg(QString::fromLatin1(praefixe[static_cast<std::size_t>(fenstertyp - 1)]) +
                     QString::number(n));
    }
    return texte;
}

} // namespace

QString MaterialBildDatei(const QString& zeilenText, const QString& praefix) {
    QString text = zeilenText;
    text.replace(u',', u'.');
    const auto enthaelt = [&text](std::initializer_list<const char16_t*> woerter) {
        for (const char16_t* wort : woerter) {
            if (text.contains(QStringView(wort))) {
                return true;
            }
        }
        return false;
    };
    QString datei;
    if (enthaelt({u"Aluminium", u"Aluminum"}) && text.contains(u"1.6")) {
        datei = QStringLiteral("A_KTRzwei_2.jpg");
    } else if (enthaelt({u"Holz", u"Wood", u"Bois", u"Drewno"}) && text.contains(u"1.4")) {
        datei = QStringLiteral("H_KTRzwei_2.jpg");
    } else if (text.contains(u"PVC") && text.contains(u"1.2")) {
        datei = QStringLiteral("K_KTRzwei_2.jpg");
    } else if (enthaelt({u"Holz Alu", u"Alu-wood", u"Bois Alu", u"Alu-Drewno"}) &&
               text.contains(u"1.4")) {
        datei = QStringLiteral("HA_KTRzwei_2.jpg");
    } else {
        return QString();
    }
    return praefix + datei;
}

TFRfensterrahmen::TFRfensterrahmen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRfensterrahmen"));
    setWindowTitle(QString::fromUtf8("Rahmen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTypUndGroesse());
    layout->addWidget(BuildRahmenAlle());
    layout->addWidget(BuildRahmenEinzeln());
    layout->addStretch(1);
    layout->addWidget(BuildButtons());
    ConnectHandlers();
    InitValues();
    RBjaClick();
    UebersetzeForm(this);
    FTitelNormal = windowTitle();
    FTypTitelNormal = gbFenster->title();
    ModusSetzen();
    FenstertypAnzeigen(m_iFenstertyp);
}

QWidget* TFRfensterrahmen::BuildTypUndGroesse() {
    auto* zeile = new QWidget(this);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);

    gbFenster = new QGroupBox(QStringLiteral("Fenstertyp"), zeile);
    gbFenster->setObjectName(QStringLiteral("gbFenster"));
    Ityp = new QLabel(gbFenster);
    Ityp->setObjectName(QStringLiteral("Ityp"));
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

QWidget* TFRfensterrahmen::BuildRahmenAlle() {
    GBrahmenAlle = new QGroupBox(QStringLiteral("Rahmen"), this);
    GBrahmenAlle->setObjectName(QStringLiteral("GBrahmenAlle"));
    ListBox1 = new QListWidget(GBrahmenAlle);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Rahmen"));
    ListBox1->setMinimumHeight(120);
    ListBox1->setMinimumWidth(280);
    rUWertA = NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("rUWertA"), 2, StandardUf);
    rBreiteAmm = NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("rBreiteAmm"), 2, 0.0);
    EmaterialA = new QLineEdit(GBrahmenAlle);
    EmaterialA->setObjectName(QStringLiteral("EmaterialA"));
    EmaterialA->setMinimumWidth(240);
    cbxManuell = new QCheckBox(QStringLiteral("manuell"), GBrahmenAlle);
    cbxManuell->setObjectName(QStringLiteral("cbxManuell"));
    fneGasketProtrusion =
        NeuesZahlenfeld(GBrahmenAlle, QStringLiteral("fneGasketProtrusion"), 2, 0.0);

    auto* form = new QFormLayout;
    FFormAlle = form;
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
    layout->addWidget(BuildMaterialBild(GBrahmenAlle));
    return GBrahmenAlle;
}

QWidget* TFRfensterrahmen::BuildMaterialBild(QWidget* parent) {
    Pbild = new QWidget(parent);
    Pbild->setObjectName(QStringLiteral("Pbild"));
    Ibild = new QLabel(Pbild);
    Ibild->setObjectName(QStringLiteral("Ibild"));
    Ibild->setFixedSize(MaterialBildGroesse, MaterialBildGroesse);
    Ibild->setScaledContents(true);
    RBmaterial = new QRadioButton(QStringLiteral("&Material"), Pbild);
    RBmaterial->setObjectName(QStringLiteral("RBmaterial"));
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
    for (int n = 1; n <= Positionen; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        Lrahmen[i] = new QLabel(GBrahmenEinzeln);
        Lrahmen[i]->setObjectName(QStringLiteral("Lrahmen%1").arg(n));
        NEu[i] = NeuesZahlenfeld(GBrahmenEinzeln, QStringLiteral("NEu%1").arg(n), 4, StandardUf);
        NEbreitemm[i] =
            NeuesZahlenfeld(GBrahmenEinzeln, QStringLiteral("NEbreite%1mm").arg(n), 2, 0.0);
        Lrahmen[i]->setBuddy(NEu[i]);
        raster->addWidget(Lrahmen[i], n, 0);
        raster->addWidget(NEu[i], n, 1);
        raster->addWidget(NEbreitemm[i], n, 2);
        fneDichtung[i] = NeuesZahlenfeld(pDichtung, QStringLiteral("fneDichtung%1").arg(n), 2, 0.0);
        dichtung->addWidget(fneDichtung[i]);
    }
    dichtung->addStretch(1);
    raster->addWidget(pDichtung, 1, 3, Positionen, 1);
    raster->setColumnStretch(0, 1);
    EmaterialNein = new QLineEdit(GBrahmenEinzeln);
    EmaterialNein->setObjectName(QStringLiteral("EmaterialNein"));
    QLabel* lMaterial =
        CaptionFor(EmaterialNein, QStringLiteral("Material"), QStringLiteral("LmaterialNein"));
    auto* materialZeile = new QHBoxLayout;
    materialZeile->addWidget(lMaterial);
    materialZeile->addWidget(EmaterialNein, 1);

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

void TFRfensterrahmen::ConnectHandlers() {
    connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(Babort, &QPushButton::clicked, this, [this] { BabortClick(); });
    connect(BtypAendern, &QPushButton::clicked, this, [this] { BtypAendernClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // The handlers follow the state, however it changed: mouse, Space, accelerator or assistive
    // technology. The dialog's own settings block the signals.
    connect(cbxManuell, &QCheckBox::toggled, this, [this] { cbxManuellClick(); });
    connect(RBja, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            RBjaClick();
        }
    });
    connect(RBnein, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            RBneinClick();
        }
    });
    connect(fWERData, &TFrameWERData::SystemGewaehlt, this,
            [this] { ApplyWindowSystem(fWERData->GetSelection()); });
    connect(&PsiListen(), &TPsiListen::ListeGeaendert, this,
            [this](TPsiListen::TListe liste, const QStringList&) {
                if (liste == TPsiListen::TListe::Rahmen) {
                    FuelleRahmenliste();
                }
            });
}

void TFRfensterrahmen::FuelleRahmenliste() {
    ListBox1->clear();
    ListBox1->addItems(Satzdaten().Namen(TPsiTabelle::Rahmen));
    // Tables loaded after the dialog was created: the first frame stands ready, as after
    // InitValues.
    if (!cbxManuell->isChecked()) {
        ListBox1->setCurrentRow(0);
        ListBox1Click();
    }
}

void TFRfensterrahmen::SetManuellBox(bool manuell) {
    const QSignalBlocker sperre(cbxManuell);
    cbxManuell->setChecked(manuell);
}

void TFRfensterrahmen::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    ModusSetzen();
    // "&OK" reads the same in every language.
    Bok->setText(bAssistent ? Msg(u"Lnext") : QStringLiteral("&OK"));
}

TModalResult TFRfensterrahmen::RahmenAendern(TFassadenSatz& satz, double a, double b, double c) {
    bAssistent = false;
    SetDatensatz(&satz);
    NEa->SetValue(a);
    NEb->SetValue(b);
    NEc->SetValue(c);
    m_iFenstertyp = satz.Fenstertyp;
    if (const TElement* erstes = satz.GetElement(1, 1)) {
        ListBox1->setCurrentRow(erstes->Rahmen.Material.Oben - 1);
        ListBox1Click();
        rUWertA->SetValue(erstes->Rahmen.UWerte.Oben);
        rBreiteAmm->SetValue(erstes->Rahmen.Rahmenbreite.Oben * 1000.0);
    }
    EmaterialA->setText(satz.DruckRahmen);
    RahmenToForm();
    // The type of a window in the editor is fixed; the button is back for the next use.
    BtypAendern->setEnabled(false);
    const struct TTypWiederFrei {
        QPushButton* Knopf;
        ~TTypWiederFrei() { Knopf->setEnabled(true); }
    } wiederFrei{BtypAendern};
    return TDialogSeam::ExecModal(*this);
}

bool TFRfensterrahmen::IstEnergyRating() const {
    return FDatensatz != nullptr && FDatensatz->IsEnergyRating();
}

bool TFRfensterrahmen::IstHotBox() const {
    return IstEnergyRating() && FDatensatz->HotBox;
}

bool TFRfensterrahmen::MitDichtung() const {
    return IstEnergyRating() && m_iFenstertyp == ZweiteilTyp;
}

void TFRfensterrahmen::ModusSetzen() {
    // What every record starts from: the normal frame form.
    setWindowTitle(FTitelNormal);
    gbFenster->setTitle(FTypTitelNormal);
    BtypAendern->setVisible(true);
    gbGeometrie->setEnabled(true);
    NEa->SetInput(true);
    NEb->SetInput(true);
    pDichtung->setVisible(false);
    LkopfDichtung->setVisible(false);
    pDichtung2->setVisible(false);
    pHotboxEinzeln->setVisible(false);
    FFormAlle->setRowVisible(UfZeile, true);
    ListBox1->setVisible(true);
    cbxManuell->setVisible(true);
    const bool manuell = FDatensatz != nullptr && FDatensatz->RahmenManuell;
    SetManuellBox(manuell);
    SetManuellEditierbar(manuell);
    ProfilfelderFreigeben(true);
    EmaterialNein->setEnabled(true);
    EmaterialNein->setReadOnly(false);
    pnlHotBoxProduct->setVisible(false);

    if (!IstEnergyRating()) {
        rUWertA->SetDecimals(2);
        pAlleRahmenGleich->setVisible(true);
        pHerstellerSystem->setVisible(false);
        const TElement* erstes = FDatensatz != nullptr ? FDatensatz->GetElement(1, 1) : nullptr;
        if (!bAssistent && erstes != nullptr) {
            // A window's frames are shown as they were entered: alike, or side by side.
            if (erstes->FensterAlleRahmenGleich) {
                RBjaClick();
            } else {
                RBneinClick();
            }
        } else if (FEnergyRatingModus) {
            // "Nein" was the rating's, not the user's choice.
            RBjaClick();
        }
        FEnergyRatingModus = false;
        NEa->SetInput(!GroesseGesperrt);
        NEb->SetInput(!GroesseGesperrt);
        FenstertypAnzeigen(m_iFenstertyp);
        return;
    }

    // The rating's two-part window: fixed light and side-hung sash, seven profile positions.
    FEnergyRatingModus = true;
    pDichtung->setVisible(true);
    LkopfDichtung->setVisible(true);
    pDichtung2->setVisible(true);
    BtypAendern->setVisible(false);
    gbFenster->setTitle(Uebersetzt(QStringLiteral("Fixed light / Side hung")));
    m_iFenstertyp = ZweiteilTyp;
    setWindowTitle(Uebersetzt(QStringLiteral("Frame Uf value, frame width, gasket protusion")));
    // The rating prescribes the size: the fields keep what they hold.
    gbGeometrie->setEnabled(false);
    NEa->SetInput(false);
    NEb->SetInput(false);
    rUWertA->SetDecimals(4);
    pAlleRahmenGleich->setVisible(false);
    RBneinClick();
    pHerstellerSystem->setVisible(true);
    EmaterialNein->setEnabled(false);

    if (FDatensatz->HotBox) {
        // The measured Uw of the whole window replaces the frame values.
        cbxManuell->setVisible(false);
        SetManuellBox(true);
        SetManuellEditierbar(true);
        ListBox1->setVisible(false);
        FFormAlle->setRowVisible(UfZeile, false);
        pHerstellerSystem->setVisible(false);
        pHotboxEinzeln->setVisible(true);
        lblHotbox->setText(Uebersetzt(QStringLiteral("Uw-value window (hot box test)")));
        pnlHotBoxProduct->setVisible(true);
        EmaterialNein->setEnabled(true);
        EmaterialNein->setReadOnly(false);
        ProfilfelderFreigeben(true);
        fneUwHotbox->SetValue(FDatensatz->UValueHotBox);
        eHotBoxProduct->setText(FDatensatz->HotBoxProduct);
    }
    FenstertypAnzeigen(m_iFenstertyp);
}

void TFRfensterrahmen::ProfilfelderFreigeben(bool editierbar) {
    for (std::size_t i = 0; i < Positionen; ++i) {
        // With a hot-box test the frame Uf plays no part.
        NEu[i]->SetInput(editierbar && !IstHotBox());
        NEbreitemm[i]->SetInput(editierbar);
        fneDichtung[i]->SetInput(editierbar);
    }
}

void TFRfensterrahmen::InitValues() {
    FuelleRahmenliste();
    SetManuellBox(false);
    SetManuellEditierbar(false);
    ListBox1->setCurrentRow(0);
    ListBox1Click();
    m_iFenstertyp = 1;
    FWindowSystem.reset();
    // A missing or unreadable catalogue leaves the tree empty.
    FWERSystem = TWERSystem();
    try {
        if (!LoadCatalogueFile(CatalogueFileName(), FWERSystem).Ok()) {
            FWERSystem = TWERSystem();
        }
    } catch (...) {
        FWERSystem = TWERSystem();
    }
    fWERData->SetData(FWERSystem);
}

void TFRfensterrahmen::LangenInitialisieren(int fenstertyp) {
    const TStandardLaengen laengen = StandardLaengen(fenstertyp);
    NEa->SetValue(laengen.A);
    NEb->SetValue(laengen.B);
    NEc->SetValue(laengen.C);
}

void TFRfensterrahmen::FenstertypAnzeigen(int fenstertyp) {
    if (!IstFenstertyp(fenstertyp)) {
        return;
    }
    Lb->setText(Msg(fenstertyp == 9 ? u"Lbreite" : u"Lhohe") + QStringLiteral(" b"));
    Pc->setVisible(fenstertyp == 4 || fenstertyp == 5 || fenstertyp == 7 || fenstertyp == 9);
    const QStringList texte = fenstertyp == ZweiteilTyp && IstEnergyRating()
                                  ? ProfilZeilenTexte()
                                  : ZeilenTexte(fenstertyp);
    for (int n = 1; n <= Positionen; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const bool sichtbar = n <= texte.size();
        Lrahmen[i]->setText(sichtbar ? texte[n - 1] : QString());
        NEu[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", Uf"));
        NEbreitemm[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", mm"));
        fneDichtung[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", gasket mm"));
        for (QWidget* feld : {static_cast<QWidget*>(Lrahmen[i]), static_cast<QWidget*>(NEu[i]),
                              static_cast<QWidget*>(NEbreitemm[i])}) {
            feld->setVisible(sichtbar);
        }
    }
    const QString bild = GlobalSettings().PictureFolder + QStringLiteral("fenster_") +
                         FenstertypKurzname(fenstertyp) + QStringLiteral(".jpg");
    Ityp->setPixmap(QFile::exists(bild) ? QPixmap(bild) : QPixmap());
}

void TFRfensterrahmen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFRfensterrahmen::FormShow() {
    if (ListBox1->currentRow() >= 0 && rUWertA->Value() <= 0) {
        ListBox1Click();
    }
    bUfGeaendert = false;
    FenstertypAnzeigen(m_iFenstertyp);
    // The profile positions of a rating window come from a window system: a new window starts
    // with the first one of the catalogue, a rated window shows its own again.
    if (IstEnergyRating()) {
        try {
            if (bAssistent) {
                const TWERManufacturers& hersteller = FWERSystem.Manufacturers;
                if (hersteller.Count() > 0 && hersteller.GetItem(0).Systems.Count() > 0) {
                    ApplyWindowSystem(hersteller.GetItem(0).Systems.GetItem(0));
                }
            } else {
                ApplyWindowSystem(FDatensatz->WindowSystem);
            }
        } catch (...) {
            // The fields keep what they held.
        }
    }
    RahmenToForm();
}

void TFRfensterrahmen::ListBox1Click() {
    const int zeile = ListBox1->currentRow();
    const t_rahmen* rahmen = Satzdaten().srahmen(zeile + 1);
    if (rahmen != nullptr && ListBox1->item(zeile) != nullptr) {
        rUWertA->SetValue(rahmen->uf);
        rBreiteAmm->SetValue(rahmen->breite * 1000.0);
        EmaterialA->setText(ListBox1->item(zeile)->text());
    }
    MaterialBildAnzeigen();
}

void TFRfensterrahmen::MaterialBildAnzeigen() {
    const QListWidgetItem* zeile = ListBox1->currentItem();
    QString datei;
    if (zeile != nullptr && ListBox1->currentRow() >= 0) {
        QString praefix = QStringLiteral("M_");
        if (RBisothermen->isChecked()) {
            praefix = QStringLiteral("I_");
        } else if (RBwaerme->isChecked()) {
            praefix = QStringLiteral("W_");
        } else if (RBtemperatur->isChecked()) {
            praefix = QStringLiteral("T_");
        }
        datei = MaterialBildDatei(zeile->text(), praefix);
    }
    const QString pfad = GlobalSettings().PictureFolder + datei;
    QPixmap bild;
    if (datei.isEmpty() || !QFileInfo(pfad).isFile() || !bild.load(pfad)) {
        Ibild->clear();
        Pbild->setVisible(false);
        return;
    }
    Ibild->setPixmap(bild);
    Pbild->setVisible(true);
}

void TFRfensterrahmen::SetManuellEditierbar(bool manuell) {
    rUWertA->SetInput(manuell);
    rBreiteAmm->SetInput(manuell);
    SetInputField(EmaterialA, manuell);
}

void TFRfensterrahmen::cbxManuellClick() {
    const bool manuell = cbxManuell->isChecked();
    SetManuellEditierbar(manuell);
    if (manuell) {
        rUWertA->SetValue(0.0);
        rBreiteAmm->SetValue(0.0);
        EmaterialA->clear();
        ListBox1->setCurrentRow(-1);
        ListBox1->clearSelection();
    } else {
        ListBox1->setCurrentRow(0);
        ListBox1Click();
    }
    MaterialBildAnzeigen();
}

void TFRfensterrahmen::RBjaClick() {
    RBja->setChecked(true);
    GBrahmenAlle->setVisible(true);
    GBrahmenEinzeln->setVisible(false);
}

void TFRfensterrahmen::RBneinClick() {
    RBnein->setChecked(true);
    GBrahmenAlle->setVisible(false);
    GBrahmenEinzeln->setVisible(true);
    for (std::size_t i = 0; i < Positionen; ++i) {
        NEu[i]->SetValue(rUWertA->Value());
        NEbreitemm[i]->SetValue(rBreiteAmm->Value());
        fneDichtung[i]->SetValue(fneGasketProtrusion->Value());
    }
    EmaterialNein->setText(EmaterialA->text());
}

void TFRfensterrahmen::BtypAendernClick() {
    if (!bAssistent) {
        return;
    }
    TFRfenstertyp typDialog(this);
    typDialog.SetFenstertyp(m_iFenstertyp);
    if (TDialogSeam::ExecModal(typDialog) != TModalResult::OK) {
        return;
    }
    m_iFenstertyp = typDialog.GetFenstertyp();
    FenstertypAnzeigen(m_iFenstertyp);
    if (!GlobalSettings().InsertingWindow) {
        LangenInitialisieren(m_iFenstertyp);
    }
}

// ----- record <-> form -----

void TFRfensterrahmen::RahmenToForm() {
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return;
    }
    if (RBja->isChecked()) {
        RahmenToFormAlle();
    } else {
        RahmenToFormEinzeln();
    }
}

void TFRfensterrahmen::RahmenToFormAlle() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            const TElement* element = FDatensatz->GetElement(zeile, spalte);
            if (element == nullptr) {
                continue;
            }
            const TRahmen& rahmen = element->Rahmen;
            ListBox1->setCurrentRow(rahmen.Material.Oben - 1);
            EmaterialA->setText(rahmen.Bezeichnung.Oben);
            rUWertA->SetValue(rahmen.UWerte.Oben);
            if (IstEnergyRating()) {
                fneGasketProtrusion->SetValue(rahmen.DichtungsUberstand.Oben);
            }
            // The bottom side shows the full width on the outer edge, half of it inside.
            const double faktor =
                IstAussenseite(m_iFenstertyp, zeile, spalte, TSeite::Unten) ? 1000.0 : 2000.0;
            rBreiteAmm->SetValue(rahmen.Rahmenbreite.Unten * faktor);
        }
    }
}

void TFRfensterrahmen::RahmenToFormEinzeln() {
    if (const TElement* erstes = FDatensatz->GetElement(1, 1)) {
        EmaterialNein->setText(erstes->Rahmen.Bezeichnung.Links);
    }
    const auto& positionen = RahmenPositionen(m_iFenstertyp);
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        const TRahmenSeite& seite = positionen[i].front();
        const TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte);
        if (element == nullptr) {
            continue;
        }
        NEu[i]->SetValue(element->Rahmen.UWerte[seite.Seite]);
        NEbreitemm[i]->SetValue(element->Rahmen.Rahmenbreite[seite.Seite] *
                                (seite.Halb ? 2000.0 : 1000.0));
        if (MitDichtung()) {
            fneDichtung[i]->SetValue(element->Rahmen.DichtungsUberstand[seite.Seite]);
        }
    }
}

void TFRfensterrahmen::FormToRahmen() {
    if (FDatensatz == nullptr) {
        return;
    }
    if (RBja->isChecked()) {
        FormToRahmenAlle();
    } else {
        FormToRahmenEinzeln();
    }
}

void TFRfensterrahmen::FormToRahmenAlle() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    const int material = FrameMaterialIndex();
    const double breite = rBreiteAmm->Value();
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            TElement* element = FDatensatz->GetElement(zeile, spalte);
            if (element == nullptr) {
                continue;
            }
            TRahmen& rahmen = element->Rahmen;
            for (const TSeite seite : AlleSeiten) {
                rahmen.Material[seite] = material;
                rahmen.Bezeichnung[seite] = EmaterialA->text();
                rahmen.UWerte[seite] = rUWertA->Value();
                rahmen.Rahmenbreite[seite] = IstAussenseite(m_iFenstertyp, zeile, spalte, seite)
                                                 ? breite / 1000.0
                                                 : breite / 2000.0;
                // Gasket protrusion in mm, on every side alike.
                rahmen.DichtungsUberstand[seite] =
                    IstEnergyRating() ? fneGasketProtrusion->Value() : 0.0;
            }
        }
    }
    for (const TRahmenSeite& seite : RahmenloseSeiten(m_iFenstertyp)) {
        if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
            element->Rahmen.Rahmenbreite[seite.Seite] = 0.0;
        }
    }
}

void TFRfensterrahmen::FormToRahmenEinzeln() {
    const TFensterRaster raster = FensterRaster(m_iFenstertyp);
    for (int zeile = 1; zeile <= raster.Zeilen; ++zeile) {
        for (int spalte = 1; spalte <= raster.Spalten; ++spalte) {
            if (TElement* element = FDatensatz->GetElement(zeile, spalte)) {
                for (const TSeite seite : AlleSeiten) {
                    element->Rahmen.Bezeichnung[seite] = EmaterialNein->text();
                }
                element->Rahmen.DichtungsUberstand.ClearValues();
            }
        }
    }
    const auto& positionen = RahmenPositionen(m_iFenstertyp);
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        for (const TRahmenSeite& seite : positionen[i]) {
            if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
                element->Rahmen.UWerte[seite.Seite] = NEu[i]->Value();
                element->Rahmen.Rahmenbreite[seite.Seite] =
                    NEbreitemm[i]->Value() / (seite.Halb ? 2000.0 : 1000.0);
                if (MitDichtung()) {
                    element->Rahmen.DichtungsUberstand[seite.Seite] = fneDichtung[i]->Value();
                }
            }
        }
    }
    for (const TRahmenSeite& seite : RahmenloseSeiten(m_iFenstertyp)) {
        if (TElement* element = FDatensatz->GetElement(seite.Zeile, seite.Spalte)) {
            element->Rahmen.Rahmenbreite[seite.Seite] = 0.0;
            element->Rahmen.UWerte[seite.Seite] = 0.0;
            element->Rahmen.Bezeichnung[seite.Seite].clear();
        }
    }
    const int material = FrameMaterialIndex();
    for (TElement& element : FDatensatz->Elemente) {
        for (const TSeite seite : AlleSeiten) {
            element.Rahmen.Material[seite] = material;
        }
    }
}

int TFRfensterrahmen::FrameMaterialIndex() {
    if (!IstEnergyRating()) {
        return ListBox1->currentRow() + 1;
    }
    // The frame row of the window system's material.
    const QString material = FDatensatz->WindowSystem.Material.toLower();
    for (int zeile = 0; zeile < ListBox1->count(); ++zeile) {
        if (ListBox1->item(zeile)->text().toLower().contains(material)) {
            ListBox1->setCurrentRow(zeile);
            return zeile + 1;
        }
    }
    return 0;
}

void TFRfensterrahmen::ApplyWindowSystem(const std::optional<TWERWindowSystem>& system) {
    FWindowSystem = system;
    if (!system) {
        return;
    }
    EmaterialNein->setText(system->Material);
    for (std::size_t i = 0; i < Positionen; ++i) {
        const TWERWindowSystemData& daten = (*system).*Profilpositionen[i];
        NEu[i]->SetValue(daten.UfValue);
        NEbreitemm[i]->SetValue(daten.Width * 1000.0);
        fneDichtung[i]->SetValue(daten.GProtrusion * 1000.0);
    }
    // A manufacturer's system is taken as it is; neutral values are a starting point.
    const QString hersteller = system->Hersteller.toLower();
    ProfilfelderFreigeben(hersteller.isEmpty() || hersteller == u"neutral" || IstHotBox());
    if (FDatensatz != nullptr) {
        FDatensatz->WindowSystem.Assign(*system);
    }
}

void TFRfensterrahmen::FormToWindowSystem() {
    if (!IstEnergyRating()) {
        return;
    }
    TWERWindowSystem system;
    system.Material = EmaterialNein->text();
    for (std::size_t i = 0; i < Positionen; ++i) {
        TWERWindowSystemData& daten = system.*Profilpositionen[i];
        daten.UfValue = NEu[i]->Value();
        daten.Width = NEbreitemm[i]->Value() / 1000.0;
        daten.GProtrusion = fneDichtung[i]->Value() / 1000.0;
    }
    // The system keeps its name as long as its values are the catalogue's; changed values are
    // no longer that system.
    if (FWindowSystem && GleicheProfile(system, *FWindowSystem)) {
        system.Name = FWindowSystem->Name;
    }
    FDatensatz->WindowSystem.Assign(system);
}

// ----- OK -----

bool TFRfensterrahmen::Verweigern(const QString& identifier, QWidget* feld) {
    TDialogSeam::ShowMessage(identifier, Msg(identifier), TMessageKind::Warning);
    feld->setFocus();
    return false;
}

bool TFRfensterrahmen::EingabenGueltig() {
    const QString wertGroesserNull = QStringLiteral("strWertGrosserNull");
    if (IstHotBox()) {
        if (fneUwHotbox->Value() <= 0.0) {
            return Verweigern(wertGroesserNull, fneUwHotbox);
        }
        for (std::size_t i = 0; i < Positionen; ++i) {
            if (NEbreitemm[i]->Value() < 0.0) {
                return Verweigern(wertGroesserNull, NEbreitemm[i]);
            }
        }
        return true;
    }
    if (RBja->isChecked()) {
        if (rUWertA->Value() == 0.0) {
            return Verweigern(wertGroesserNull, rUWertA);
        }
        // A negative width would give negative frame areas: it must not reach the record.
        if (rBreiteAmm->Value() <= 0.0) {
            return Verweigern(wertGroesserNull, rBreiteAmm);
        }
        if (EmaterialA->text().isEmpty()) {
            return Verweigern(QStringLiteral("strBezeichnungEingeben"), EmaterialA);
        }
        return true;
    }
    const auto anzahl = RahmenPositionen(m_iFenstertyp).size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (NEbreitemm[i]->Value() < 0.0) {
            return Verweigern(wertGroesserNull, NEbreitemm[i]);
        }
    }
    if (EmaterialNein->text().isEmpty()) {
        return Verweigern(QStringLiteral("strBezeichnungEingeben"), EmaterialNein);
    }
    return true;
}

void TFRfensterrahmen::BokClick() {
    if (FDatensatz == nullptr || !EingabenGueltig()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    const bool hotBox = IstHotBox();
    if (hotBox) {
        EmaterialA->setText(EmaterialNein->text());
        satz.HotBoxProduct = eHotBoxProduct->text();
    }
    if (bAssistent) {
        VorlageLaden();
        // Fresh elements for the type: a template gives only its record-wide settings.
        satz.SetFenstertyp(m_iFenstertyp);
    }
    if (hotBox) {
        satz.UValueHotBox = fneUwHotbox->Value();
    }
    FormToRahmen();
    FormToWindowSystem();
    satz.SetzeFensterlaengen(NEa->Value(), NEb->Value(), NEc->Value(), m_iFenstertyp);
    const bool alleGleich = RBja->isChecked();
    if (TElement* erstes = satz.GetElement(1, 1)) {
        erstes->FensterAlleRahmenGleich = alleGleich;
    }
    satz.DruckRahmen = alleGleich ? EmaterialA->text() : EmaterialNein->text();
    UfBereichPruefen();
    satz.RahmenManuell = bUfGeaendert || cbxManuell->isChecked();
    FrameColourSetzen();
    done(static_cast<int>(TModalResult::OK));
    // The editor's frame change: the spacer values may no longer fit the new frame.
    if (!GlobalSettings().InAssistant && PsiPruefen) {
        PsiPruefen(satz);
    }
}

void TFRfensterrahmen::VorlageLaden() {
    const QString datei = GlobalSettings().TemplateFolder + FenstertypKurzname(m_iFenstertyp) +
                          QStringLiteral(".xucw");
    if (!QFileInfo(datei).isFile()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // What kind of window this is was decided before the dialog: a template does not turn a
    // rating window into a normal one or back.
    const QString energyType = satz.WindowEnergyType;
    const bool hotBox = satz.HotBox;
    const QString produkt = satz.HotBoxProduct;
    const double uwHotBox = satz.UValueHotBox;
    const TWERWindowSystem system = satz.WindowSystem;
    try {
        DateiLaden(datei, satz);
    } catch (...) {
        // The record keeps what was read.
    }
    satz.WindowEnergyType = energyType;
    satz.HotBox = hotBox;
    satz.HotBoxProduct = produkt;
    satz.UValueHotBox = uwHotBox;
    satz.WindowSystem = system;
    satz.RahmenManuell = false;
    satz.Fassade = false;
    TObjektdaten::ObjektdatenAusIniVorbelegen(satz.Objektdaten);
}

void TFRfensterrahmen::UfBereichPruefen() {
    double ufMin = 0.0;
    double ufMax = 100.0;
    Satzdaten().UfBereichRahmenGlas(ListBox1->currentRow() + 1, ufMin, ufMax);
    const auto ausserhalb = [&](double uf) { return uf < ufMin || uf > ufMax; };
    if (RBja->isChecked()) {
        bUfGeaendert = ausserhalb(rUWertA->Value());
        return;
    }
    bUfGeaendert = false;
    for (const TNumericEdit* uf : NEu) {
        bUfGeaendert = bUfGeaendert || ausserhalb(uf->Value());
    }
}

void TFRfensterrahmen::FrameColourSetzen() {
    const TElement* erstes = FDatensatz->GetElement(1, 1);
    const QString text = erstes != nullptr ? erstes->Rahmen.Bezeichnung.Oben.toLower() : QString();
    TColor farbe = 0;
    if (text.contains(u"holz") || text.contains(u"wood") || text.contains(u"bois")) {
        farbe = 13209;
    } else if (text.contains(u"pvc")) {
        farbe = 12632256;
    } else if (text.contains(u"alu")) {
        farbe = 0x808000;
    }
    PictureColours().FrameColour = farbe;
}

void TFRfensterrahmen::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

void TFRfensterrahmen::reject() {
    BabortClick();
}

} // namespace vitrano
