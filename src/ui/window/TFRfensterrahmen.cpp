#include "ui/window/TFRfensterrahmen.h"

#include "core/FassadenSatz.h"
#include "core/FenstertypBild.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/FensterRahmenPositionen.h"
#include "ui/window/TFRfenstertyp.h"

#include <QCheckBox>
#include <QFile>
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
    FenstertypAnzeigen(m_iFenstertyp);
}

QWidget* TFRfensterrahmen::BuildTypUndGroesse() {
    auto* zeile = new QWidget(this);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* gbFenster = new QGroupBox(QStringLiteral("Fenstertyp"), zeile);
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

    auto* gbGeometrie = new QGroupBox(QString::fromUtf8("Fenstergröße"), zeile);
    gbGeometrie->setObjectName(QStringLiteral("gbGeometrie"));
    auto* form = new QFormLayout(gbGeometrie);
    NEa = NeuesZahlenfeld(gbGeometrie, QStringLiteral("NEa"), 2, 1.23);
    NEb = NeuesZahlenfeld(gbGeometrie, QStringLiteral("NEb"), 2, 1.48);
    auto* la = new QLabel(QStringLiteral("Breite a"), gbGeometrie);
    la->setObjectName(QStringLiteral("La"));
    la->setBuddy(NEa);
    Lb = new QLabel(QString::fromUtf8("Höhe b"), gbGeometrie);
    Lb->setObjectName(QStringLiteral("Lb"));
    Lb->setBuddy(NEb);
    form->addRow(la, NEa);
    form->addRow(Lb, NEb);
    Pc = new QWidget(gbGeometrie);
    Pc->setObjectName(QStringLiteral("Pc"));
    auto* cLayout = new QFormLayout(Pc);
    cLayout->setContentsMargins(0, 0, 0, 0);
    NEc = NeuesZahlenfeld(Pc, QStringLiteral("NEc"), 2, 0.3);
    auto* lc = new QLabel(QString::fromUtf8("Höhe c"), Pc);
    lc->setObjectName(QStringLiteral("Lc"));
    lc->setBuddy(NEc);
    cLayout->addRow(lc, NEc);
    form->addRow(Pc);

    auto* pAlle = new QGroupBox(QStringLiteral("Alle Rahmen gleich ?"), zeile);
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

    auto* form = new QFormLayout;
    const auto zeile = [&](const QString& name, const QString& text, QWidget* feld,
                           const QString& einheit) {
        auto* label = new QLabel(text, GBrahmenAlle);
        label->setObjectName(name);
        label->setBuddy(feld);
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

    auto* layout = new QHBoxLayout(GBrahmenAlle);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(form, 1);
    return GBrahmenAlle;
}

QWidget* TFRfensterrahmen::BuildRahmenEinzeln() {
    GBrahmenEinzeln = new QGroupBox(QStringLiteral("Rahmen"), this);
    GBrahmenEinzeln->setObjectName(QStringLiteral("GBrahmenEinzeln"));
    auto* raster = new QGridLayout;
    auto* kopfUf = new QLabel(QString::fromUtf8("Uf  W/m²K"), GBrahmenEinzeln);
    kopfUf->setObjectName(QStringLiteral("LkopfUf"));
    auto* kopfBreite = new QLabel(QStringLiteral("Breite  mm"), GBrahmenEinzeln);
    kopfBreite->setObjectName(QStringLiteral("LkopfBreite"));
    raster->addWidget(kopfUf, 0, 1);
    raster->addWidget(kopfBreite, 0, 2);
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
    }
    raster->setColumnStretch(0, 1);
    EmaterialNein = new QLineEdit(GBrahmenEinzeln);
    EmaterialNein->setObjectName(QStringLiteral("EmaterialNein"));
    auto* lMaterial = new QLabel(QStringLiteral("Material"), GBrahmenEinzeln);
    lMaterial->setObjectName(QStringLiteral("LmaterialNein"));
    lMaterial->setBuddy(EmaterialNein);
    auto* materialZeile = new QHBoxLayout;
    materialZeile->addWidget(lMaterial);
    materialZeile->addWidget(EmaterialNein, 1);

    auto* layout = new QVBoxLayout(GBrahmenEinzeln);
    layout->addLayout(raster);
    layout->addLayout(materialZeile);
    return GBrahmenEinzeln;
}

QWidget* TFRfensterrahmen::BuildButtons() {
    auto* leiste = new QWidget(this);
    Bzurueck = new QPushButton(QStringLiteral("< &Zurueck"), leiste);
    Bzurueck->setObjectName(QStringLiteral("Bzurueck"));
    Bok = new QPushButton(QStringLiteral("&Weiter >"), leiste);
    Bok->setObjectName(QStringLiteral("Bok"));
    Bok->setDefault(true);
    Babort = new QPushButton(QStringLiteral("&Abbrechen"), leiste);
    Babort->setObjectName(QStringLiteral("Babort"));
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(Bzurueck);
    layout->addWidget(Bok);
    layout->addWidget(Babort);
    return leiste;
}

void TFRfensterrahmen::ConnectHandlers() {
    connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(Babort, &QPushButton::clicked, this, [this] { BabortClick(); });
    connect(Bzurueck, &QPushButton::clicked, this, [this] { BzurueckClick(); });
    connect(BtypAendern, &QPushButton::clicked, this, [this] { BtypAendernClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(cbxManuell, &QCheckBox::clicked, this, [this] { cbxManuellClick(); });
    connect(RBja, &QRadioButton::clicked, this, [this] { RBjaClick(); });
    connect(RBnein, &QRadioButton::clicked, this, [this] { RBneinClick(); });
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

void TFRfensterrahmen::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    if (satz != nullptr) {
        cbxManuell->setChecked(satz->RahmenManuell);
        SetManuellEditierbar(satz->RahmenManuell);
    }
    // "&OK" reads the same in every language.
    Bok->setText(bAssistent ? Msg(u"Lnext") : QStringLiteral("&OK"));
}

void TFRfensterrahmen::InitValues() {
    FuelleRahmenliste();
    cbxManuell->setChecked(false);
    SetManuellEditierbar(false);
    ListBox1->setCurrentRow(0);
    ListBox1Click();
    m_iFenstertyp = 1;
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
    const QStringList texte = ZeilenTexte(fenstertyp);
    for (int n = 1; n <= Positionen; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const bool sichtbar = n <= texte.size();
        Lrahmen[i]->setText(sichtbar ? texte[n - 1] : QString());
        NEu[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", Uf"));
        NEbreitemm[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", mm"));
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
    Bzurueck->setVisible(bAssistent);
    FenstertypAnzeigen(m_iFenstertyp);
    RahmenToForm();
}

void TFRfensterrahmen::ListBox1Click() {
    const int zeile = ListBox1->currentRow();
    const t_rahmen* rahmen = Satzdaten().srahmen(zeile + 1);
    if (rahmen == nullptr) {
        return;
    }
    rUWertA->SetValue(rahmen->uf);
    rBreiteAmm->SetValue(rahmen->breite * 1000.0);
    EmaterialA->setText(ListBox1->item(zeile)->text());
}

void TFRfensterrahmen::SetManuellEditierbar(bool manuell) {
    rUWertA->SetInput(manuell);
    rBreiteAmm->SetInput(manuell);
    EmaterialA->setReadOnly(!manuell);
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
            }
            rahmen.DichtungsUberstand.ClearValues();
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

int TFRfensterrahmen::FrameMaterialIndex() const {
    return ListBox1->currentRow() + 1;
}

// ----- OK -----

bool TFRfensterrahmen::Verweigern(const QString& identifier, QWidget* feld) {
    TDialogSeam::ShowMessage(identifier, Msg(identifier), TMessageKind::Warning);
    feld->setFocus();
    return false;
}

bool TFRfensterrahmen::EingabenGueltig() {
    const QString wertGroesserNull = QStringLiteral("strWertGrosserNull");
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
    if (bAssistent) {
        satz.SetFenstertyp(m_iFenstertyp);
    }
    FormToRahmen();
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

void TFRfensterrahmen::BzurueckClick() {
    done(static_cast<int>(TModalResult::Back));
}

void TFRfensterrahmen::reject() {
    BabortClick();
}

} // namespace vitrano
