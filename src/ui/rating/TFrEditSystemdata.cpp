/*
 * Edits a catalogue of window systems. Manufacturers own systems, and each system has a material
 * and seven frame positions, each with Uf, width and gasket protrusion. The tree on the left lists
 * manufacturers and their systems; every node stores its kind and the raw address of its catalogue
 * object. Selecting a system fills the grid, and each cell or material edit is written straight
 * into that object and sets FGeaendert. The FFuellen flag and signal blockers keep programmatic
 * fills from counting as edits. The catalogue is read on first show and replaced by loading or by
 * a new database. Closing, loading and starting anew first ask whether to save changes.
 */
#include "ui/rating/TFrEditSystemdata.h"

#include "core/DecimalRounding.h"
#include "core/GlobalSettings.h"
#include "core/UserFolders.h"
#include "files/CatalogueFile.h"
#include "files/NumberFormat.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/StringGrid.h"
#include "ui/common/TitlePanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace vitrano {

namespace {

// The kind of each tree node is stored under ArtRolle: a manufacturer or a system.
enum TKnotenArt { Hersteller = 0, System = 1 };
constexpr int ArtRolle = Qt::UserRole;
constexpr int ObjektRolle = Qt::UserRole + 1;
// Grid columns 1 to 3 hold the values; column 0 holds the position name.
constexpr int Wertspalten = 3;

// Row i of the grid shows PositionsNamen[i] and edits Daten(system, i), so both orders must match.
constexpr std::array<const char*, TFrEditSystemdata::Positionen> PositionsNamen{
    "fixed jamb", "fixed head", "fixed sill", "sash jamb", "sash head", "sash sill", "mullion"};
// The materials as the catalogue stores them; the list shows them translated.
constexpr std::array<const char*, 4> Materialien{"Wood", "PVC", "Alu-wood", "Aluminium"};
const QColor AktuelleZeile(223, 235, 255);
const QString Filter = QStringLiteral("xml|*.xml");

// The list entry of a system's material, "Wood" for one the list does not hold. Catalogues
// written with German material names find their entries too.
int MaterialIndex(const QString& material) {
    // German catalogue names map to the same list entries, for example "Kunststoff" to 1 (PVC).
    static const std::array<std::pair<const char*, int>, 8> namen{{
        {"Wood", 0},
        {"PVC", 1},
        {"Alu-wood", 2},
        {"Aluminium", 3},
        {"Holz", 0},
        {"Kunststoff", 1},
        {"Holz Alu", 2},
        {"Holz-Alu", 2},
    }};
    // Matching ignores surrounding blanks and case, so " holz-alu " gives 2.
    const QString gesucht = material.trimmed();
    for (const auto& [name, index] : namen) {
        if (gesucht.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return 0;
}

TWERWindowSystemData& Daten(TWERWindowSystem& system, int position) {
    // Position must lie in 0 to Positionen - 1; nothing checks the range here.
    std::array<TWERWindowSystemData*, TFrEditSystemdata::Positionen> daten{
        &system.FixedJamb, &system.FixedHead, &system.FixedSill, &system.SashJamb,
        &system.SashHead,  &system.SashSill,  &system.Mullion};
    return *daten[static_cast<std::size_t>(position)];
}

QString Zahl(double wert) {
    // Always four decimals with the current separator; with a comma separator, 1.4 becomes
    // "1,4000".
    return FormatFixed(wert, 4, TNumberFormat::Current().DecimalSeparator);
}

int Art(const QTreeWidgetItem* knoten) {
    return knoten->data(0, ArtRolle).toInt();
}

template <class T>
T* Objekt(const QTreeWidgetItem* knoten) {
    // Reads back the address that HerstellerKnoten or SystemKnoten stored. The caller picks T to
    // match the node's kind.
    return reinterpret_cast<T*>(knoten->data(0, ObjektRolle).value<quintptr>());
}

// The caption of a button without its accelerator, as the name of a new entry.
QString OhneKuerzel(const QPushButton* knopf) {
    QString text = knopf->text();
    // Every ampersand is removed, so "Neues &System" becomes "Neues System".
    return text.remove(QLatin1Char('&'));
}

template <class C, class T>
int IndexVon(const C& sammlung, const T* objekt) {
    // Finds the entry by address rather than by name, because two entries may share a name.
    // Returns -1 when the object is not in the collection.
    for (int i = 0; i < sammlung.Count(); ++i) {
        if (&sammlung.GetItem(i) == objekt) {
            return i;
        }
    }
    return -1;
}

} // namespace

TFrEditSystemdata::TFrEditSystemdata(QWidget* parent)
    : QDialog(parent)
    , FWERSystem(std::make_unique<TWERSystem>()) {
    setObjectName(QStringLiteral("FrEditSystemdata"));
    setWindowTitle(QStringLiteral("EditSystemdata"));
    BuildWidgets();
    ConnectWidgets();
    UebersetzeForm(this);
    // Sizing comes after translation so that the widths fit the translated headings.
    SpaltenBreitenAnpassen();
    // The panel title is saved after translation; ZeigeSystem restores it whenever no system is
    // shown.
    FTitelOhneSystem = pSystemdaten->Title();
    ZeigeSystem(nullptr);
}

// Every column shows its whole heading in the language shown, and the window opens wide enough
// for all of them, without a scroll bar.
void TFrEditSystemdata::SpaltenBreitenAnpassen() {
    jvg->resizeColumnsToContents();
    // Each column gets two "M" widths of margin and at least 110 pixels for the name column and 80
    // for the others; a 60-pixel heading gives 60 + 24 = 84 pixels.
    const int rand = jvg->fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    int breite = jvg->verticalHeader()->isVisible() ? jvg->verticalHeader()->sizeHint().width() : 0;
    for (int spalte = 0; spalte < jvg->columnCount(); ++spalte) {
        const int mindestens = spalte == 0 ? 110 : 80;
        jvg->setColumnWidth(spalte, std::max(jvg->columnWidth(spalte) + rand, mindestens));
        breite += jvg->columnWidth(spalte);
    }
    // The minimum width includes the vertical scroll bar, so the columns fit even when that bar
    // appears.
    jvg->setMinimumWidth(breite + 2 * jvg->frameWidth() +
                         jvg->verticalScrollBar()->sizeHint().width());
    resize(sizeHint().expandedTo(QSize(760, 420)));
}

TFrEditSystemdata::~TFrEditSystemdata() = default;

void TFrEditSystemdata::BuildWidgets() {
    auto* pHersteller = new TTitlePanel(this);
    pHersteller->setObjectName(QStringLiteral("pHersteller"));
    pHersteller->SetTitle(QStringLiteral("Hersteller / Systeme"));
    tvHersteller = new QTreeWidget(pHersteller->Content());
    tvHersteller->setObjectName(QStringLiteral("tvHersteller"));
    tvHersteller->setAccessibleName(QStringLiteral("Hersteller / Systeme"));
    tvHersteller->setHeaderHidden(true);
    tvHersteller->setColumnCount(1);
    tvHersteller->setHeaderLabels({QStringLiteral("Hersteller / Systeme")});
    // Names are edited in place; the itemChanged signal then reaches KnotenUmbenannt.
    tvHersteller->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::SelectedClicked |
                                  QAbstractItemView::DoubleClicked);
    // The filter turns Ctrl+Enter and Shift+Enter on the tree into new entries.
    tvHersteller->installEventFilter(this);
    auto* knoepfe = new QGridLayout;
    const auto knopf = [this](const char* name, const QString& text) {
        auto* neu = new QPushButton(text, this);
        neu->setObjectName(QString::fromLatin1(name));
        // None of the panel buttons becomes the default button that Enter would press; Enter
        // belongs to the grid and tree handling.
        neu->setAutoDefault(false);
        return neu;
    };
    bNeuerHersteller = knopf("bNeuerHersteller", QStringLiteral("Neuer Hersteller"));
    bNeuesSystem = knopf("bNeuesSystem", QStringLiteral("Neues System"));
    bLoeschen = knopf("bLoeschen", QStringLiteral("Eintrag löschen"));
    bSpeichern = knopf("bSpeichern", QStringLiteral("Speichern"));
    bNeueDatenbank = knopf("bNeueDatenbank", QStringLiteral("Neue Datenbank"));
    bLaden = knopf("bLaden", QStringLiteral("Laden"));
    bNeuerHersteller->setToolTip(QStringLiteral("Strg+Enter"));
    bNeuesSystem->setToolTip(QStringLiteral("Umschalt+Enter"));
    knoepfe->addWidget(bNeuerHersteller, 0, 0);
    knoepfe->addWidget(bNeuesSystem, 0, 1);
    knoepfe->addWidget(bLoeschen, 0, 2);
    knoepfe->addWidget(bSpeichern, 1, 0);
    knoepfe->addWidget(bNeueDatenbank, 1, 1);
    knoepfe->addWidget(bLaden, 1, 2);
    auto* links = new QVBoxLayout(pHersteller->Content());
    links->addWidget(tvHersteller, 1);
    links->addLayout(knoepfe);

    pSystemdaten = new TTitlePanel(this);
    pSystemdaten->setObjectName(QStringLiteral("pSystemdaten"));
    pSystemdaten->SetTitle(QStringLiteral("Systemdaten"));
    jvg = new TStringGrid(pSystemdaten->Content());
    jvg->setObjectName(QStringLiteral("jvg"));
    jvg->setAccessibleName(QStringLiteral("Systemdaten"));
    jvg->SetColumnTitles({QStringLiteral("Bezeichnung"), QStringLiteral("Uf"),
                          QStringLiteral("Breite m"), QStringLiteral("Gasket Pr. m")});
    jvg->setRowCount(Positionen);
    for (int zeile = 0; zeile < Positionen; ++zeile) {
        jvg->SetCell(zeile, 0,
                     QString::fromLatin1(PositionsNamen[static_cast<std::size_t>(zeile)]));
        // Position names are enabled but neither editable nor selectable.
        jvg->item(zeile, 0)->setFlags(Qt::ItemIsEnabled);
        for (int spalte = 1; spalte <= Wertspalten; ++spalte) {
            jvg->SetCell(zeile, spalte, QString());
            jvg->item(zeile, spalte)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    jvg->setSelectionMode(QAbstractItemView::SingleSelection);
    jvg->setSelectionBehavior(QAbstractItemView::SelectItems);
    jvg->horizontalHeader()->setStretchLastSection(true);
    jvg->installEventFilter(this);
    jvg->SetCellPainter(
        [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
            // While a system is shown, the value cells of the current row get a light background.
            if (FCurrentsystem != nullptr && spalte >= 1 && zeile == jvg->currentRow()) {
                painter.fillRect(option.rect, AktuelleZeile);
            }
            return false;
        });
    cbMaterial = new QComboBox(pSystemdaten->Content());
    cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
    for (const char* material : Materialien) {
        // The item data keeps the catalogue's own name while the text is translated, and
        // cbMaterialChange stores the data.
        cbMaterial->addItem(QString::fromLatin1(material), QString::fromLatin1(material));
    }
    auto* material = new QHBoxLayout;
    material->addWidget(
        CaptionFor(cbMaterial, QStringLiteral("Material"), QStringLiteral("lblMaterial")));
    material->addWidget(cbMaterial);
    material->addStretch();
    auto* rechts = new QVBoxLayout(pSystemdaten->Content());
    rechts->addWidget(jvg, 1);
    rechts->addLayout(material);

    bSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    bSchliessen->setObjectName(QStringLiteral("bSchliessen"));
    bSchliessen->setAutoDefault(false);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(bSchliessen);

    auto* oben = new QHBoxLayout;
    oben->addWidget(pHersteller, 2);
    oben->addWidget(pSystemdaten, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(unten);
    setSizeGripEnabled(true);
    resize(760, 420);
}

void TFrEditSystemdata::ConnectWidgets() {
    connect(tvHersteller, &QTreeWidget::currentItemChanged, this,
            &TFrEditSystemdata::tvHerstellerChange);
    connect(tvHersteller, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* knoten) { KnotenUmbenannt(knoten); });
    connect(jvg, &QTableWidget::cellChanged, this, &TFrEditSystemdata::ZelleGeaendert);
    // Repaints so that the highlight follows the current row.
    connect(jvg, &QTableWidget::currentCellChanged, this, [this] { jvg->viewport()->update(); });
    // Enter in a cell being edited takes the value and goes on to the next cell.
    connect(jvg->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hinweis) {
                if (hinweis == QAbstractItemDelegate::SubmitModelCache) {
                    NaechsteZelle();
                }
            });
    // activated fires only on a user choice, so setCurrentIndex in ZeigeSystem does not mark the
    // catalogue as changed.
    connect(cbMaterial, &QComboBox::activated, this, &TFrEditSystemdata::cbMaterialChange);
    connect(bNeuerHersteller, &QPushButton::clicked, this,
            &TFrEditSystemdata::bNeuerHerstellerClick);
    connect(bNeuesSystem, &QPushButton::clicked, this, &TFrEditSystemdata::bNeuesSystemClick);
    connect(bLoeschen, &QPushButton::clicked, this, &TFrEditSystemdata::bLoeschenClick);
    connect(bSpeichern, &QPushButton::clicked, this, [this] { bSpeichernClick(); });
    connect(bNeueDatenbank, &QPushButton::clicked, this, &TFrEditSystemdata::bNeueDatenbankClick);
    connect(bLaden, &QPushButton::clicked, this, &TFrEditSystemdata::bLadenClick);
    // Close goes through reject, which asks about unsaved changes first.
    connect(bSchliessen, &QPushButton::clicked, this, &TFrEditSystemdata::reject);
}

void TFrEditSystemdata::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFrEditSystemdata::FormShow() {
    // The catalogue file is read only on the first show; later shows keep the edits in memory.
    if (FGeladen) {
        return;
    }
    FGeladen = true;
    auto katalog = std::make_unique<TWERSystem>();
    DateiLaden(CatalogueFileName(), *katalog);
    NeuerKatalog(std::move(katalog));
}

void TFrEditSystemdata::NeuerKatalog(std::unique_ptr<TWERSystem> katalog) {
    // The grid lets go of its system before the old catalogue is freed, and the tree is rebuilt
    // because its nodes hold addresses into that catalogue.
    ZeigeSystem(nullptr);
    FWERSystem = std::move(katalog);
    BaumFuellen();
}

QTreeWidgetItem* TFrEditSystemdata::HerstellerKnoten(TWERManufacturer& hersteller) {
    auto* knoten = new QTreeWidgetItem(tvHersteller, {hersteller.Name});
    knoten->setData(0, ArtRolle, Hersteller);
    // The node stores the object's address, so the object must outlive the node.
    knoten->setData(0, ObjektRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&hersteller)));
    knoten->setFlags(knoten->flags() | Qt::ItemIsEditable);
    return knoten;
}

QTreeWidgetItem* TFrEditSystemdata::SystemKnoten(QTreeWidgetItem& eltern,
                                                 TWERWindowSystem& system) {
    auto* knoten = new QTreeWidgetItem(&eltern, {system.Name});
    knoten->setData(0, ArtRolle, System);
    knoten->setData(0, ObjektRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&system)));
    knoten->setFlags(knoten->flags() | Qt::ItemIsEditable);
    return knoten;
}

void TFrEditSystemdata::BaumFuellen() {
    {
        // Blocking the tree's signals keeps the clear and the refill from reaching
        // tvHerstellerChange and KnotenUmbenannt.
        const QSignalBlocker sperre(tvHersteller);
        FFuellen = true;
        tvHersteller->clear();
        for (int h = 0; h < FWERSystem->Manufacturers.Count(); ++h) {
            TWERManufacturer& hersteller = FWERSystem->Manufacturers.GetItem(h);
            QTreeWidgetItem* knoten = HerstellerKnoten(hersteller);
            for (int s = 0; s < hersteller.Systems.Count(); ++s) {
                SystemKnoten(*knoten, hersteller.Systems.GetItem(s));
            }
            knoten->setExpanded(true);
        }
        FFuellen = false;
    }
    // After a rebuild no system is shown until the user selects one.
    ZeigeSystem(nullptr);
}

void TFrEditSystemdata::tvHerstellerChange() {
    QTreeWidgetItem* knoten = tvHersteller->currentItem();
    // A manufacturer node, or no node at all, empties the grid.
    ZeigeSystem(knoten != nullptr && Art(knoten) == System ? Objekt<TWERWindowSystem>(knoten)
                                                           : nullptr);
}

void TFrEditSystemdata::ZeigeSystem(TWERWindowSystem* system) {
    // While FFuellen is set, the cellChanged signals caused by SetCell are ignored by
    // ZelleGeaendert.
    FFuellen = true;
    FCurrentsystem = system;
    if (system != nullptr) {
        pSystemdaten->setEnabled(true);
        pSystemdaten->SetTitle(system->Name);
        for (int zeile = 0; zeile < Positionen; ++zeile) {
            const TWERWindowSystemData& daten = Daten(*system, zeile);
            jvg->SetCell(zeile, 1, Zahl(daten.UfValue));
            jvg->SetCell(zeile, 2, Zahl(daten.Width));
            jvg->SetCell(zeile, 3, Zahl(daten.GProtrusion));
        }
        jvg->SetEditable(true);
        cbMaterial->setCurrentIndex(MaterialIndex(system->Material));
    } else {
        pSystemdaten->SetTitle(FTitelOhneSystem);
        pSystemdaten->setEnabled(false);
        for (int zeile = 0; zeile < Positionen; ++zeile) {
            for (int spalte = 1; spalte <= Wertspalten; ++spalte) {
                jvg->SetCell(zeile, spalte, QString());
            }
        }
        jvg->SetEditable(false);
    }
    // The grid edits only the values.
    for (int zeile = 0; zeile < Positionen; ++zeile) {
        // Re-applied after SetEditable in both branches, so the name column stays read-only.
        jvg->item(zeile, 0)->setFlags(Qt::ItemIsEnabled);
    }
    FFuellen = false;
    jvg->viewport()->update();
}

void TFrEditSystemdata::ZelleGeaendert(int zeile, int spalte) {
    // Ignores programmatic fills, the state with no system shown, and the name column.
    if (FFuellen || FCurrentsystem == nullptr || zeile < 0 || zeile >= Positionen || spalte < 1 ||
        spalte > Wertspalten) {
        return;
    }
    TWERWindowSystemData& daten = Daten(*FCurrentsystem, zeile);
    // Column 1 is Uf, column 2 the width and column 3 the gasket protrusion.
    double* ziel = spalte == 1 ? &daten.UfValue : spalte == 2 ? &daten.Width : &daten.GProtrusion;
    try {
        const double wert = TextToFloat(jvg->Cell(zeile, spalte), TNumberFormat::Current());
        // The catalogue counts as changed only when the value actually differs; typing "1,4" over
        // 1.4 changes nothing.
        if (wert != *ziel) {
            *ziel = wert;
            FGeaendert = true;
        }
    } catch (const EConvertError&) {
        // Not a number: the value stays as it was.
    }
    FFuellen = true;
    // The cell is rewritten in four-decimal form. An unreadable entry such as "abc" goes back to
    // the stored value. FFuellen stops this write from re-entering.
    jvg->SetCell(zeile, spalte, Zahl(*ziel));
    FFuellen = false;
}

void TFrEditSystemdata::NaechsteZelle() {
    // One Enter reaches the grid more than once (the cell editor ends, the key goes on to the
    // grid): it moves one cell.
    if (FEnterVerarbeitet) {
        return;
    }
    FEnterVerarbeitet = true;
    // The guard is cleared on the next pass of the event loop, so the following Enter moves again.
    QTimer::singleShot(0, this, [this] { FEnterVerarbeitet = false; });
    // Moves right within the value columns and wraps to column 1 of the next row: (2, 3) goes to
    // (3, 1), (6, 3) stays put, and the name column or no column goes to column 1.
    int zeile = std::max(jvg->currentRow(), 0);
    int spalte = jvg->currentColumn();
    if (spalte < Wertspalten) {
        spalte = std::max(spalte + 1, 1);
    } else if (zeile < Positionen - 1) {
        ++zeile;
        spalte = 1;
    }
    jvg->setCurrentCell(zeile, spalte);
}

bool TFrEditSystemdata::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        // While a cell or a name is edited, its editor has the keys.
        if (enter && watched == jvg) {
            NaechsteZelle();
            return true;
        }
        if (enter && watched == tvHersteller) {
            // Ctrl is checked first, so Ctrl+Shift+Enter adds a manufacturer.
            if (taste->modifiers().testFlag(Qt::ControlModifier)) {
                bNeuerHerstellerClick();
                return true;
            }
            if (taste->modifiers().testFlag(Qt::ShiftModifier)) {
                bNeuesSystemClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrEditSystemdata::cbMaterialChange() {
    if (FCurrentsystem == nullptr || cbMaterial->currentIndex() < 0) {
        return;
    }
    // Stores the untranslated catalogue name held in the item data.
    const QString material = cbMaterial->currentData().toString();
    if (material != FCurrentsystem->Material) {
        FCurrentsystem->Material = material;
        FGeaendert = true;
    }
}

void TFrEditSystemdata::KnotenUmbenannt(QTreeWidgetItem* knoten) {
    // FFuellen also covers node creation, whose setData calls raise itemChanged.
    if (FFuellen || knoten == nullptr) {
        return;
    }
    const QString name = knoten->text(0);
    if (Art(knoten) == Hersteller) {
        auto* hersteller = Objekt<TWERManufacturer>(knoten);
        if (hersteller->Name == name) {
            return;
        }
        // The systems name their manufacturer.
        for (int s = 0; s < hersteller->Systems.Count(); ++s) {
            TWERWindowSystem& system = hersteller->Systems.GetItem(s);
            if (system.Hersteller == hersteller->Name) {
                system.Hersteller = name;
            }
        }
        hersteller->Name = name;
    } else {
        auto* system = Objekt<TWERWindowSystem>(knoten);
        if (system->Name == name) {
            return;
        }
        system->Name = name;
        // The panel title follows the rename when the renamed system is the one shown.
        if (system == FCurrentsystem) {
            pSystemdaten->SetTitle(name);
        }
    }
    FGeaendert = true;
}

void TFrEditSystemdata::bNeuerHerstellerClick() {
    // The new manufacturer takes the button caption as its name. Its node is created under
    // FFuellen and opened at once for renaming.
    TWERManufacturer& hersteller = FWERSystem->Manufacturers.Add();
    hersteller.Name = OhneKuerzel(bNeuerHersteller);
    FGeaendert = true;
    FFuellen = true;
    QTreeWidgetItem* knoten = HerstellerKnoten(hersteller);
    FFuellen = false;
    tvHersteller->setCurrentItem(knoten);
    tvHersteller->setFocus();
    tvHersteller->editItem(knoten);
}

void TFrEditSystemdata::bNeuesSystemClick() {
    QTreeWidgetItem* knoten = tvHersteller->currentItem();
    // A system needs a manufacturer, so without a current node the user is told to create one
    // first.
    if (knoten == nullptr) {
        TDialogSeam::ShowMessage(QStringLiteral("strErstHersteller"), Msg(u"strErstHersteller"),
                                 TMessageKind::Error);
        return;
    }
    // A selected system adds its new sibling under the same manufacturer.
    QTreeWidgetItem* herstellerKnoten = Art(knoten) == System ? knoten->parent() : knoten;
    auto* hersteller = Objekt<TWERManufacturer>(herstellerKnoten);
    TWERWindowSystem& system = hersteller->Systems.Add();
    system.Name = OhneKuerzel(bNeuesSystem);
    system.Hersteller = hersteller->Name;
    FGeaendert = true;
    FFuellen = true;
    QTreeWidgetItem* neu = SystemKnoten(*herstellerKnoten, system);
    FFuellen = false;
    herstellerKnoten->setExpanded(true);
    tvHersteller->setCurrentItem(neu);
    tvHersteller->setFocus();
    tvHersteller->editItem(neu);
}

void TFrEditSystemdata::bLoeschenClick() {
    QTreeWidgetItem* knoten = tvHersteller->currentItem();
    if (knoten == nullptr) {
        return;
    }
    if (TDialogSeam::ShowMessage(QStringLiteral("strEintragLoeschen"), Msg(u"strEintragLoeschen"),
                                 TMessageKind::Question,
                                 {TModalResult::Yes, TModalResult::No}) != TModalResult::Yes) {
        return;
    }
    QTreeWidgetItem* eltern = knoten->parent();
    // The node selected afterwards is the previous sibling, or the parent when the first entry is
    // deleted. For example, deleting the third system selects the second, and deleting the first
    // selects its manufacturer. Deleting the first manufacturer leaves no selection.
    const int position = eltern != nullptr ? eltern->indexOfChild(knoten)
                                           : tvHersteller->indexOfTopLevelItem(knoten);
    QTreeWidgetItem* danach = nullptr;
    if (position > 0) {
        danach = eltern != nullptr ? eltern->child(position - 1)
                                   : tvHersteller->topLevelItem(position - 1);
    } else {
        danach = eltern;
    }
    // The grid lets go of the system before its object can be deleted.
    ZeigeSystem(nullptr);
    {
        const QSignalBlocker sperre(tvHersteller);
        if (Art(knoten) == Hersteller) {
            // The index is found before the node is deleted, because the address is read from the
            // node. Deleting a manufacturer node also removes its system nodes.
            const int index = IndexVon(FWERSystem->Manufacturers, Objekt<TWERManufacturer>(knoten));
            delete knoten;
            if (index >= 0) {
                FWERSystem->Manufacturers.Delete(index);
            }
        } else {
            TWERWindowSystems& systeme = Objekt<TWERManufacturer>(eltern)->Systems;
            const int index = IndexVon(systeme, Objekt<TWERWindowSystem>(knoten));
            delete knoten;
            if (index >= 0) {
                systeme.Delete(index);
            }
        }
        // Selection happens under the blocker, so the grid is refreshed by the explicit call after
        // the block.
        tvHersteller->setCurrentItem(danach);
    }
    FGeaendert = true;
    tvHerstellerChange();
}

// Returns true only when the file was written; a cancelled dialog or a write error returns false,
// which AenderungenSichern passes on.
bool TFrEditSystemdata::bSpeichernClick() {
    const auto dialog = CreateSaveDialog(this, Filter, QStringLiteral("xml"));
    const QString vorschlag = CatalogueSaveProposal(FWERSystem->FFileName);
    // The proposed folder is created so that the dialog can open inside it.
    CreateFolder(QFileInfo(vorschlag).path());
    dialog->setDirectory(QFileInfo(vorschlag).path());
    dialog->selectFile(vorschlag);
    const QString datei = RunFileDialog(*dialog);
    if (datei.isEmpty()) {
        return false;
    }
    const TFileResult ergebnis = SaveCatalogueFile(datei, *FWERSystem);
    if (!ergebnis.Ok()) {
        TDialogSeam::ShowMessage(QStringLiteral("strDateiNichtGeschrieben"),
                                 Msg(u"strDateiNichtGeschrieben") + QStringLiteral("\n\n") + datei +
                                     QStringLiteral("\n") + ergebnis.Error,
                                 TMessageKind::Error);
        return false;
    }
    // The change flag is cleared only after a successful write.
    FGeaendert = false;
    return true;
}

void TFrEditSystemdata::bLadenClick() {
    // Unsaved changes are asked about first; Cancel, or a save that fails, stops the load.
    if (!AenderungenSichern()) {
        return;
    }
    const auto dialog = CreateOpenDialog(this, Filter, QStringLiteral("xml"));
    dialog->setDirectory(QFileInfo(CatalogueFileName()).path());
    const QString datei = RunFileDialog(*dialog);
    if (!datei.isEmpty()) {
        auto katalog = std::make_unique<TWERSystem>();
        const TFileResult ergebnis = LoadCatalogueFile(datei, *katalog);
        if (!ergebnis.Ok()) {
            TDialogSeam::ShowMessage(QStringLiteral("strDateiNichtGeoeffnet"),
                                     Msg(u"strDateiNichtGeoeffnet") + QStringLiteral("\n\n") +
                                         datei,
                                     TMessageKind::Error);
        }
        FWERSystem = std::move(katalog);
        FCurrentsystem = nullptr;
        FGeaendert = false;
    }
    // The tree is rebuilt even when no file was chosen, which clears the current selection.
    BaumFuellen();
}

void TFrEditSystemdata::bNeueDatenbankClick() {
    if (!AenderungenSichern()) {
        return;
    }
    NeuerKatalog(std::make_unique<TWERSystem>());
    // A new empty database counts as changed, so closing asks to save it.
    FGeaendert = true;
}

bool TFrEditSystemdata::AenderungenSichern() {
    if (!FGeaendert) {
        return true;
    }
    const TModalResult antwort = TDialogSeam::ShowMessage(
        QStringLiteral("strSystemdatenSpeichern"), Msg(u"strSystemdatenSpeichern"),
        TMessageKind::Question, {TModalResult::Yes, TModalResult::No, TModalResult::Cancel});
    // Yes succeeds only if the save succeeds, No discards the changes, and Cancel or closing the
    // question aborts.
    if (antwort == TModalResult::Yes) {
        return bSpeichernClick();
    }
    return antwort == TModalResult::No;
}

void TFrEditSystemdata::reject() {
    // The dialog closes only when the changes were saved or discarded.
    if (AenderungenSichern()) {
        QDialog::reject();
    }
}

} // namespace vitrano
