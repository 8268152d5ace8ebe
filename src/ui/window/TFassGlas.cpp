/*
 * Chooses the infill of a facade or window record: either a glass from the catalogue in
 * t_satzdaten, or a manual entry of a name, Ug and g-value. FNummern holds the catalogue numbers
 * the grid shows, in display order. GlasAusIni resets it to every glass, BsucheClick removes the
 * glasses that fail the filters, and ZeilenZeigen redraws the grid from it. A change of grid row
 * copies that glass into the result fields through SelectGlas. FInFilter is raised while the grid
 * and the combo boxes are rebuilt, so their signals neither choose a glass nor filter again. Zeige
 * stores the record and the request, shows the dialog modally, then clears both. FormShow loads
 * the stored infill, and OK checks the result fields before Zurueckschreiben writes into the
 * elements the request's mode names.
 */
#include "ui/window/TFassGlas.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "l10n/Dictionary.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/common/TabOrder.h"
#include "ui/common/UserChoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

namespace vitrano {

namespace {

// Background of the Ug column in cells that are not selected.
const QColor UgFarbe(0x6B, 0xC5, 0xFA);

// The keyword lists for category 0, 1 and any other index, in the order the category buttons were
// added to FKategorien. They are matched against the lowercased type text.
const QStringList& Stichworte(int kategorie) {
    static const QStringList waerme{QStringLiteral("izolace"), QString::fromUtf8("wärme"),
                                    QStringLiteral("comfort"), QStringLiteral("cieplo"),
                                    QStringLiteral("thermique")};
    static const QStringList sonne{QStringLiteral("protislun"), QStringLiteral("sonne"),
                                   QStringLiteral("solar"), QStringLiteral("slonce"),
                                   QString::fromUtf8("contrôle solaire")};
    static const QStringList schall{QString::fromUtf8("protihluková"), QStringLiteral("schall"),
                                    QStringLiteral("acoustic"), QStringLiteral("akustyczne"),
                                    QStringLiteral("acoustique")};
    return kategorie == 0 ? waerme : kategorie == 1 ? sonne : schall;
}

// A number in the user's format or with either decimal separator; nothing for any other text.
std::optional<double> Zahl(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    // A text the user's locale rejects is tried again under the C locale with every comma turned
    // into a point, so "1,25" is then read as 1.25.
    double wert = QLocale().toDouble(t, &ok);
    if (!ok) {
        QString punkt = t;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        wert = QLocale::c().toDouble(punkt, &ok);
    }
    return ok ? std::optional<double>(wert) : std::nullopt;
}

QString Format(double wert, int dezimalen) {
    return QLocale().toString(wert, 'f', dezimalen);
}

int UgDezimalen() {
    // The grid and the Ug filter both use this count, so 1.1 shows with three decimals under the
    // "en/" folder and with one decimal otherwise.
    return GlobalSettings().LanguageFolder == u"en/" ? 3 : 1;
}

double WertVon(const TNumericEdit* edit) {
    // The typed text counts when Parse accepts it, otherwise the stored value does, so a value
    // typed but not yet committed is already used.
    return edit->Parse(edit->text()).value_or(edit->Value());
}

void ComboLeeren(QComboBox* combo) {
    combo->clear();
    combo->setCurrentIndex(-1);
}

} // namespace

TFassGlas::TFassGlas(QWidget* parent)
    : TFassGlas(Satzdaten(), parent) {}

TFassGlas::TFassGlas(const t_satzdaten& tabellen, QWidget* parent)
    : QDialog(parent)
    , FTabellen(tabellen) {
    setObjectName(QStringLiteral("FassGlas"));
    setWindowTitle(QStringLiteral("Eingabe Assistent"));
    setSizeGripEnabled(true);
    BuildWidgets();
    ConnectWidgets();
    SetAssistentSchritt(false);
    UebersetzeForm(this);
    // The header texts come from the catalogue, already in the user's language.
    pregridClick();
    // Fills the grid and the filter lists with every catalogue glass, so the dialog has rows
    // before its first show.
    GlasAusIni(true);
}

void TFassGlas::BuildWidgets() {
    auto* kopf = new QLabel(QString::fromUtf8("Füllung bestimmen:"), this);
    kopf->setObjectName(QStringLiteral("Lkopf"));
    QFont font = kopf->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    kopf->setFont(font);

    FKatalog = new QGroupBox(QStringLiteral("Glaskatalog"), this);
    FKatalog->setObjectName(QStringLiteral("GBkatalog"));
    // Lets eventFilter answer a mouse press on the catalogue box with a hint while manual entry is
    // on.
    FKatalog->installEventFilter(this);
    FGrid = new TStringGrid(FKatalog);
    FGrid->setObjectName(QStringLiteral("grid"));
    FGrid->setAccessibleName(QStringLiteral("Glaskatalog"));
    FGrid->setMinimumHeight(220);
    FGrid->horizontalHeader()->setSectionsClickable(true);
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 8);
    auto* katalogLayout = new QVBoxLayout(FKatalog);
    katalogLayout->addWidget(BuildFilterPanel());
    katalogLayout->addWidget(FGrid, 1);

    FLsprossen = new QLabel(
        QStringLiteral("Hinweis: Die Eingabe der Sprossen erfolgt im fertigen Projekt."), this);
    FLsprossen->setObjectName(QStringLiteral("Lsprossen"));
    FLsprossen->setWordWrap(true);

    FBzuruck = new QPushButton(QStringLiteral("< &Zurueck"), this);
    FBzuruck->setObjectName(QStringLiteral("Bzuruck"));
    FBabort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    FBabort->setObjectName(QStringLiteral("Babort"));
    FBok = new QPushButton(QStringLiteral("&OK"), this);
    FBok->setObjectName(QStringLiteral("Bok"));
    FBok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(FLsprossen, 1);
    knoepfe->addWidget(FBzuruck);
    knoepfe->addWidget(FBok);
    knoepfe->addWidget(FBabort);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(FKatalog, 1);
    layout->addWidget(BuildResultBar());
    layout->addLayout(knoepfe);
    resize(900, 560);
    // Tab order runs through the filters, the category buttons and their reset, the grid, the
    // result fields and the buttons.
    SetTabOrder({FCBname1, FCBname2, FCBelementdicke, FCBug, FNElichtdurchlass, FNEgWert, FRBwaerme,
                 FRBsonne, FRBschall, FZuruck, FGrid, FEprodukt, FFNug, FfneGWert, FEnr,
                 FCBXmanuell, FBzuruck, FBok, FBabort});
}

QWidget* TFassGlas::BuildFilterPanel() {
    FFilterPanel = new QWidget(FKatalog);
    FFilterPanel->setObjectName(QStringLiteral("Pfilter"));
    auto* grid = new QGridLayout(FFilterPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    int spalte = 0;
    // Each helper puts a caption in row 0 and its field in row 1 of the next column. spalte counts
    // these columns, so the category row can span them all.
    auto combo = [&](QComboBox*& box, const char* name, const QString& caption) {
        box = new QComboBox(FFilterPanel);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(8);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(CaptionFor(box, caption, QStringLiteral("L") + QString::fromLatin1(name)),
                        0, spalte);
        grid->addWidget(box, 1, spalte++);
    };
    combo(FCBname1, "CBname1", QStringLiteral("&Produkt"));
    combo(FCBname2, "CBname2", QStringLiteral("T&yp"));
    combo(FCBelementdicke, "CBelementdicke", QStringLiteral("&Elementdicke"));
    combo(FCBug, "CBug", QStringLiteral("U&g"));
    auto zahl = [&](TNumericEdit*& edit, const char* name, const QString& caption) {
        edit = new TNumericEdit(FFilterPanel);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetDecimals(0);
        edit->SetRange(0, 100);
        // 0 filters nothing: the g-value rule applies only above 0, and every light transmission
        // of at least 0 passes.
        edit->SetValue(0);
        edit->setMaximumWidth(80);
        grid->addWidget(CaptionFor(edit, caption, QStringLiteral("L") + QString::fromLatin1(name)),
                        0, spalte);
        grid->addWidget(edit, 1, spalte++);
    };
    zahl(FNElichtdurchlass, "NElichtdurchlass", QString::fromUtf8("&Lichtdurchlässigkeit %"));
    zahl(FNEgWert, "NEgWert", QStringLiteral("g-&Wert (+/-3%)"));

    // The group makes the three category buttons exclusive; a button's position in it selects the
    // keyword list.
    FKategorien = new QButtonGroup(FFilterPanel);
    auto* kategorien = new QHBoxLayout;
    auto radio = [&](QRadioButton*& button, const char* name, const QString& caption) {
        button = new QRadioButton(caption, FFilterPanel);
        button->setObjectName(QString::fromLatin1(name));
        FKategorien->addButton(button);
        kategorien->addWidget(button);
    };
    radio(FRBwaerme, "RBwaerme", QString::fromUtf8("Wär&meschutz"));
    radio(FRBsonne, "RBsonne", QStringLiteral("&Sonnenschutz"));
    radio(FRBschall, "RBschall", QStringLiteral("S&challschutz"));
    kategorien->addStretch(1);
    FZuruck = new QPushButton(QString::fromUtf8("Auswahl &Zurücksetzen"), FFilterPanel);
    FZuruck->setObjectName(QStringLiteral("Zuruck"));
    kategorien->addWidget(FZuruck);
    grid->addLayout(kategorien, 2, 0, 1, spalte);
    return FFilterPanel;
}

QWidget* TFassGlas::BuildResultBar() {
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Pergebnis"));
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    auto feld = [&](QLineEdit* edit, const char* name, const QString& caption, int stretch) {
        edit->setObjectName(QString::fromLatin1(name));
        layout->addWidget(
            CaptionFor(edit, caption, QStringLiteral("L") + QString::fromLatin1(name)));
        layout->addWidget(edit, stretch);
    };
    FEprodukt = new QLineEdit(leiste);
    feld(FEprodukt, "Eprodukt", QStringLiteral("Pr&odukt"), 3);
    FFNug = new TNumericEdit(leiste);
    FFNug->SetDecimals(1);
    FFNug->SetRange(0, 100);
    feld(FFNug, "FNug", QString::fromUtf8("&Ug [W/m²K]"), 1);
    FfneGWert = new TNumericEdit(leiste);
    FfneGWert->SetDecimals(2);
    FfneGWert->SetRange(0, 100);
    feld(FfneGWert, "fneGWert", QStringLiteral("g-Wer&t [%]"), 1);
    FEnr = new QLineEdit(leiste);
    FEnr->setReadOnly(true);
    FEnr->setMaximumWidth(50);
    feld(FEnr, "Enr", QStringLiteral("Nr."), 0);
    FCBXmanuell = new QCheckBox(QStringLiteral("&Manuell"), leiste);
    FCBXmanuell->setObjectName(QStringLiteral("CBXmanuell"));
    layout->addWidget(FCBXmanuell);
    SetInputField(FEprodukt, false);
    // The result fields start closed to input; SetManuell opens and closes them together with the
    // manual mode.
    FFNug->SetInput(false);
    FfneGWert->SetInput(false);
    return leiste;
}

void TFassGlas::ConnectWidgets() {
    // Every filter change filters again from the whole catalogue. activated and textEdited come
    // only from the user, not from SetValue or setCurrentIndex, so the resets made by code filter
    // nothing.
    for (QComboBox* combo : {FCBname1, FCBname2, FCBelementdicke, FCBug}) {
        connect(combo, &QComboBox::activated, this, [this] { CBname1Change(); });
    }
    for (TNumericEdit* edit : {FNEgWert, FNElichtdurchlass}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { CBname1Change(); });
    }
    // Only the newly checked button reacts, so a switch of category filters once; unchecking all
    // in KategorienLoeschen filters nothing.
    connect(FKategorien, &QButtonGroup::buttonToggled, this,
            [this](QAbstractButton*, bool gewaehlt) {
                if (gewaehlt) {
                    CBname1Change();
                }
            });
    connect(FZuruck, &QPushButton::clicked, this, [this] { ZuruckClick(); });
    connect(FGrid, &TStringGrid::columnTitleClicked, this,
            [this](int spalte) { GridSortieren(spalte); });
    FocusNeverChooses(FGrid);
    // A row change chooses that glass unless manual entry is on or a rebuild is running. Grid rows
    // are 0-based and SelectGlas rows are 1-based.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (!FManuell && !FInFilter) {
            SelectGlas(zeile + 1);
        }
    });
    // A click on the row already shown chooses its catalogue values too.
    connect(FGrid, &QTableWidget::cellClicked, this, [this](int zeile) {
        if (!FManuell && !FInFilter) {
            SelectGlas(zeile + 1);
        }
    });
    connect(FCBXmanuell, &QCheckBox::toggled, this, [this] { CBXmanuellClick(); });
    connect(FBok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(FBzuruck, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Back)); });
    connect(FBabort, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Cancel)); });
    // Cells that are not selected are painted here: the Ug column in its colour, the others in the
    // palette's base, with the text 3 px in from the top left. Selected cells return false and are
    // not painted here.
    FGrid->SetCellPainter(
        [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
            if (option.state & QStyle::State_Selected) {
                return false;
            }
            const QColor farbe = spalte == ColUg ? UgFarbe : palette().color(QPalette::Base);
            painter.fillRect(option.rect, farbe);
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(option.rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                             FGrid->Cell(zeile, spalte));
            return true;
        });
}

void TFassGlas::SetAssistentSchritt(bool schritt) {
    const QString text = schritt ? QStringLiteral("&Weiter >") : QStringLiteral("&OK");
    // Without a translation the German caption keeps its accelerator.
    const QString uebersetzt = Translator().Uebersetze(text);
    FBok->setText(uebersetzt == TDictionary::WithoutMarks(text) ? text : uebersetzt);
    FBzuruck->setVisible(schritt);
}

void TFassGlas::Vorbereiten(TFassadenSatz* satz, const TGlasAuftrag& auftrag) {
    // The dialog's own title is kept on the first call, so a request without a title gets it back
    // after a request that had one.
    if (FEigenerTitel.isNull()) {
        FEigenerTitel = windowTitle();
    }
    FDatensatz = satz;
    FAuftrag = auftrag;
    SetAssistentSchritt(auftrag.Assistent);
    setWindowTitle(auftrag.Titel.isEmpty() ? FEigenerTitel : auftrag.Titel);
}

TModalResult TFassGlas::Zeige(TFassadenSatz& satz, const TGlasAuftrag& auftrag) {
    Vorbereiten(&satz, auftrag);
    const TModalResult ergebnis = TDialogSeam::ExecModal(*this);
    // Record and request are cleared after the dialog closes, so no pointer to the record stays
    // behind. Wahl still reads the widgets afterwards.
    Vorbereiten(nullptr, TGlasAuftrag{});
    return ergebnis;
}

TGlasWahl TFassGlas::Wahl() const {
    TGlasWahl wahl;
    wahl.Manuell = FCBXmanuell->isChecked();
    wahl.Bezeichnung = FEprodukt->text().trimmed();
    wahl.Ug = WertVon(FFNug);
    wahl.GWert = WertVon(FfneGWert);
    // A manual entry has number 0. A catalogue choice takes the number shown in "Nr.", and an
    // empty field also gives 0.
    wahl.Nummer = wahl.Manuell ? 0 : FEnr->text().toInt();
    return wahl;
}

void TFassGlas::ResetToStartValues() {
    FCBXmanuell->setChecked(false);
    // Called directly as well, because setChecked(false) on an unchecked box emits nothing.
    SetManuell(false);
    ZuruckClick();
}

void TFassGlas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

bool TFassGlas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FKatalog && event->type() == QEvent::MouseButtonPress && FManuell) {
        TDialogSeam::ShowMessage(QStringLiteral("strGlasManuell"), Msg(u"strGlasManuell"));
        // The press is consumed, so it does not reach the catalogue box.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int TFassGlas::DatenZeilen() const {
    return FGrid->rowCount();
}

int TFassGlas::AktuelleZeile() const {
    // 1-based; with no current row this gives 0.
    return FGrid->currentRow() + 1;
}

void TFassGlas::SetAktuelleZeile(int zeile) {
    // A row out of range, such as 0 for a glass that is not shown, leaves the current cell alone;
    // the column is kept and is at least 0.
    if (zeile >= 1 && zeile <= DatenZeilen()) {
        FGrid->setCurrentCell(zeile - 1, std::max(FGrid->currentColumn(), 0));
    }
}

void TFassGlas::pregridClick() {
    // ZuruckClick calls this again, which resets titles and widths the user may have changed.
    FGrid->setColumnCount(SpaltenAnzahl);
    FGrid->SetColumnTitles({Msg(u"strNr"), Msg(u"strKategorie"), Msg(u"strProdukt"), Msg(u"strTyp"),
                            QStringLiteral("Ug"), Msg(u"strGwert"), Msg(u"strGlasdicken"),
                            Msg(u"strSZR"), Msg(u"strElementdicke"),
                            Msg(u"strLichtdurchlassigkeit")});
    FGrid->SetColumnWidths({25, 125, 210, 130, 50, 60, 145, 55, 55, 110});
}

// With CBfuellen, the filter lists are emptied and get one entry per catalogue glass. Without it,
// only FNummern is reset to 1 through anzahlGlas and the grid redrawn, and the lists keep their
// entries and choices. FInFilter is saved and restored, so a caller that already raised it keeps
// it raised.
void TFassGlas::GlasAusIni(bool CBfuellen) {
    const bool warImFilter = FInFilter;
    FInFilter = true;
    QComboBox* combos[] = {FCBname1, FCBname2, FCBelementdicke, FCBug};
    if (CBfuellen) {
        for (QComboBox* combo : combos) {
            ComboLeeren(combo);
        }
    }
    FNummern.clear();
    for (int nr = 1; nr <= FTabellen.anzahlGlas(); ++nr) {
        FNummern.push_back(nr);
        if (CBfuellen) {
            FCBname1->addItem(Zelltext(nr, ColProdukt));
            FCBname2->addItem(Zelltext(nr, ColTyp2));
            FCBelementdicke->addItem(Zelltext(nr, ColDicke));
            FCBug->addItem(Zelltext(nr, ColUg));
        }
    }
    ZeilenZeigen();
    for (QComboBox* combo : combos) {
        if (CBfuellen) {
            combo->setCurrentIndex(-1); // the first entry added became the current one
        }
        // Sorted and without duplicates, keeping whatever choice the list had.
        ComboBereinigen(combo);
    }
    FInFilter = warImFilter;
}

// The text of a catalogue glass in a column, as the grid shows it and the filters compare it.
QString TFassGlas::Zelltext(int nummer, int spalte) const {
    // An unknown number gives an empty text in every column.
    const t_glas* glas = FTabellen.sglas(nummer);
    if (glas == nullptr) {
        return {};
    }
    switch (spalte) {
    case ColNr:
        return QString::number(nummer);
    case ColTyp:
        return glas->sTyp;
    case ColProdukt:
        return glas->nameglas;
    case ColTyp2:
        return glas->sNameGlas2;
    case ColUg:
        // The Ug filter list is filled from this same text, so its entries match the grid exactly.
        return Format(glas->ug, UgDezimalen());
    case ColG:
        return Format(glas->dGwert, 2);
    case ColGlasDicken:
        return glas->sGlasDicken;
    case ColSZR:
        return glas->sSZR;
    case ColDicke:
        return Format(glas->dElementDicke, 0);
    case ColLicht:
        return Format(glas->dLichtdurchl, 0);
    default:
        return {};
    }
}

// The grid shows the glasses of FNummern in their order; it holds no data of its own.
void TFassGlas::ZeilenZeigen() {
    const bool warImFilter = FInFilter;
    FInFilter = true;
    FGrid->setRowCount(static_cast<int>(FNummern.size()));
    for (int zeile = 0; zeile < static_cast<int>(FNummern.size()); ++zeile) {
        for (int spalte = 0; spalte < SpaltenAnzahl; ++spalte) {
            FGrid->SetCell(zeile, spalte,
                           Zelltext(FNummern[static_cast<std::size_t>(zeile)], spalte));
        }
    }
    FInFilter = warImFilter;
}

int TFassGlas::NummerDerZeile(int zeile) const {
    // Turns a 1-based grid row into a catalogue number; a row out of range gives 0.
    return zeile >= 1 && zeile <= static_cast<int>(FNummern.size())
               ? FNummern[static_cast<std::size_t>(zeile - 1)]
               : 0;
}

void TFassGlas::ComboBereinigen(QComboBox* combo) {
    const int gewaehlt = combo->currentIndex();
    const QString text = gewaehlt >= 0 ? combo->itemText(gewaehlt) : QString();
    QStringList eintraege;
    for (int i = 0; i < combo->count(); ++i) {
        eintraege << combo->itemText(i);
    }
    // Example: "b", "A", "b" with "b" current become "A", "b" with "b" still current. The sort
    // ignores case, but duplicates must match exactly, so "a" and "A" both stay.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QStringList bereinigt;
    for (const QString& eintrag : eintraege) {
        if (!bereinigt.contains(eintrag)) {
            bereinigt << eintrag;
        }
    }
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(bereinigt);
    // The chosen text is found again at its new place, under the blocker.
    combo->setCurrentIndex(gewaehlt >= 0 ? static_cast<int>(bereinigt.indexOf(text)) : -1);
}

bool TFassGlas::GeheimesGlas(int zeile) const {
    // True only for a shown row whose catalogue glass is marked GeheimGlas; rows out of range give
    // false.
    const t_glas* glas = FTabellen.sglas(NummerDerZeile(zeile));
    return glas != nullptr && glas->GeheimGlas;
}

// The glass's first failing rule takes it out, on its texts as the grid shows them. Texts that
// are no numbers pass the numeric rules; a withheld g-value shows 0 and fails a g-value filter.
bool TFassGlas::GlasBestehtFilter(int nummer) const {
    // An empty filter passes; otherwise the trimmed texts must match exactly, including case.
    auto gleich = [&](const QComboBox* combo, int spalte) {
        const QString filter = combo->currentText().trimmed();
        return filter.isEmpty() || filter == Zelltext(nummer, spalte).trimmed();
    };
    if (!gleich(FCBname1, ColProdukt) || !gleich(FCBname2, ColTyp2)) {
        return false;
    }
    // With no category checked, checkedButton is null, its index is −1 and the keyword rule is
    // skipped.
    const int kategorie = FKategorien->buttons().indexOf(FKategorien->checkedButton());
    if (kategorie >= 0) {
        const QString typ = Zelltext(nummer, ColTyp).toLower();
        const QStringList& worte = Stichworte(kategorie);
        if (std::none_of(worte.begin(), worte.end(),
                         [&](const QString& wort) { return typ.contains(wort); })) {
            return false;
        }
    }
    const std::optional<double> dicke = Zahl(FCBelementdicke->currentText());
    const std::optional<double> zeilenDicke = Zahl(Zelltext(nummer, ColDicke));
    // Example: a filter of 24 keeps a glass 24 thick and drops one 28 thick.
    if (dicke && zeilenDicke && *zeilenDicke != *dicke) {
        return false;
    }
    const std::optional<double> ug = Zahl(FCBug->currentText());
    const std::optional<double> zeilenUg = Zahl(Zelltext(nummer, ColUg));
    // The Ug filter is an upper limit: 1.1 keeps Ug 1.0 and 1.1 and drops 1.2. The 1e-9 absorbs
    // rounding in the texts parsed back.
    if (ug && zeilenUg && *zeilenUg > *ug + 1e-9) {
        return false;
    }
    const double g = WertVon(FNEgWert);
    const std::optional<double> zeilenG = Zahl(Zelltext(nummer, ColG));
    // Example: a g filter of 50 keeps g-values from 47 to 53.
    if (g > 0 && zeilenG && (*zeilenG < g - 3 - 1e-9 || *zeilenG > g + 3 + 1e-9)) {
        return false;
    }
    const std::optional<double> licht = Zahl(Zelltext(nummer, ColLicht));
    // Light transmission is a lower limit: a filter of 70 drops a glass with 65.
    return !(licht && *licht < WertVon(FNElichtdurchlass));
}

void TFassGlas::BsucheClick() {
    // Only removes numbers from FNummern; callers reset it first with GlasAusIni or ZuruckClick.
    // The grid, the lists and row 1 then follow the glasses that remain.
    std::erase_if(FNummern, [this](int nummer) { return !GlasBestehtFilter(nummer); });
    ZeilenZeigen();
    const bool warImFilter = FInFilter;
    FInFilter = true;
    CombosAktuell();
    FInFilter = warImFilter;
    // A caller that already raised FInFilter gets no glass chosen by this row change.
    SetAktuelleZeile(1);
}

void TFassGlas::CombosAktuell() {
    const std::pair<QComboBox*, int> combos[] = {
        {FCBname1, ColProdukt}, {FCBname2, ColTyp2}, {FCBelementdicke, ColDicke}, {FCBug, ColUg}};
    // Each list now offers only the values of the glasses that remain. Its text stays chosen when
    // it is still present (matched ignoring case); otherwise nothing is chosen.
    for (const auto& [combo, spalte] : combos) {
        const QString text = combo->currentText();
        const QSignalBlocker blocker(combo);
        ComboLeeren(combo);
        for (const int nummer : FNummern) {
            combo->addItem(Zelltext(nummer, spalte));
        }
        ComboBereinigen(combo);
        combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString));
    }
}

void TFassGlas::CBname1Change() {
    // The guard stops this from running again while the signals of its own rebuild fire.
    if (FInFilter) {
        return;
    }
    FInFilter = true;
    GlasAusIni(false);
    BsucheClick();
    FInFilter = false;
    // The filtered glass in the current row fills the result fields once the guard is lowered.
    SelectGlas(AktuelleZeile());
}

void TFassGlas::KategorienLoeschen() {
    // An exclusive group cannot uncheck its checked button, so exclusivity is lifted while all
    // three are cleared.
    FKategorien->setExclusive(false);
    for (QAbstractButton* button : FKategorien->buttons()) {
        button->setChecked(false);
    }
    FKategorien->setExclusive(true);
}

void TFassGlas::ZuruckClick() {
    pregridClick();
    GlasAusIni(true);
    KategorienLoeschen();
    // SetValue emits no textEdited, so these resets trigger no filtering.
    FNEgWert->SetValue(0);
    FNElichtdurchlass->SetValue(0);
    SetAktuelleZeile(1);
}

// Every column sorts by its text, ignoring case; numbers sort as texts too ("10" before "2").
void TFassGlas::GridSortieren(int spalte) {
    if (spalte < 0 || spalte >= SpaltenAnzahl) {
        return;
    }
    // The current glass is kept by number and its row found again after the sort, so the choice
    // follows the glass. Equal texts keep their order.
    const int gewaehlt = NummerDerZeile(AktuelleZeile());
    std::stable_sort(FNummern.begin(), FNummern.end(), [this, spalte](int a, int b) {
        return QString::compare(Zelltext(a, spalte), Zelltext(b, spalte), Qt::CaseInsensitive) < 0;
    });
    ZeilenZeigen();
    SetAktuelleZeile(ZeileDerNummer(gewaehlt));
}

void TFassGlas::SelectGlas(int zeile) {
    const int nummer = NummerDerZeile(zeile);
    const t_glas* glas = FTabellen.sglas(nummer);
    if (glas == nullptr) {
        return;
    }
    // The values as the row shows them.
    const QString ugText = Zelltext(nummer, ColUg);
    // Only when the "yes" message reads YES: a Ug text of up to three characters gets 2 decimals,
    // a longer one gets 3.
    if (Msg(u"Lja").toUpper() == u"YES") {
        FFNug->SetDecimals(ugText.size() <= 3 ? 2 : 3);
    }
    FEprodukt->setText(glas->nameglas);
    FFNug->SetValue(Zahl(ugText).value_or(0));
    FEnr->setText(QString::number(nummer));
    FfneGWert->SetValue(Zahl(Zelltext(nummer, ColG)).value_or(0));
    // The g-value field takes input only for a glass whose catalogue withholds it.
    FfneGWert->SetInput(glas->GeheimGlas);
    // With this setting on and a record present, choosing a glass already writes its number to
    // StandardMaterial; BokClick turns the setting off.
    if (GlobalSettings().GlassSetsStandardMaterial && FDatensatz) {
        FDatensatz->StandardMaterial = nummer;
    }
}

void TFassGlas::CBXmanuellClick() {
    SetManuell(FCBXmanuell->isChecked());
}

void TFassGlas::SetManuell(bool manuell) {
    FManuell = manuell;
    FFilterPanel->setEnabled(!manuell);
    FGrid->setEnabled(!manuell);
    SetInputField(FEprodukt, manuell);
    FFNug->SetInput(manuell);
    FfneGWert->SetInput(manuell);
    // Manual entry starts from empty fields; leaving it shows the current row's glass again.
    if (manuell) {
        FEprodukt->clear();
        FFNug->SetValue(0);
        FfneGWert->SetValue(0);
    } else {
        SelectGlas(AktuelleZeile());
    }
}

void TFassGlas::FormShow() {
    // The lists are refilled on each show. The bar hint appears only for a record that is not a
    // facade and whose WindowEnergyType differs from "wer".
    GlasAusIni(true);
    FLsprossen->setVisible(FDatensatz && !FDatensatz->Fassade &&
                           FDatensatz->WindowEnergyType != u"wer");
    const TElement* element = EinFeld() ? Feldelement() : GezeigtesElement();
    // With no element or no infill, the dialog starts from the reset filters and row 1's glass.
    if (element == nullptr || !HatGlas(element->Fuellung)) {
        ResetToStartValues();
        SelectGlas(AktuelleZeile());
        return;
    }
    ZeigeGlas(element->Fuellung, IstManuell(*element));
}

TElement* TFassGlas::Feldelement() const {
    return FDatensatz ? FDatensatz->GetElement(FAuftrag.Zeile, FAuftrag.Spalte) : nullptr;
}

bool TFassGlas::HatGlas(const TGlas& glas) {
    // An infill counts when its material number is positive or its name is not blank.
    return glas.Material > 0 || !glas.Bezeichnung.trimmed().isEmpty();
}

bool TFassGlas::IstManuell(const TElement& element) const {
    if (EinFeld()) {
        // For a single field, the element's Panele flag marks a manual infill; otherwise Fuellung
        // decides.
        return element.Panele;
    }
    return element.Fuellung.IstManuell();
}

// Whose infill the dialog shows: outside the assistant the marked element (of the last grid row
// holding one, the first marked there), else the record's first element with an infill.
const TElement* TFassGlas::GezeigtesElement() const {
    if (FDatensatz == nullptr) {
        return nullptr;
    }
    if (!GlobalSettings().InAssistant) {
        const TElement* markiert = nullptr;
        for (int zeile = 1; zeile <= FDatensatz->AnzahlVertikal; ++zeile) {
            for (int spalte = 1; spalte <= FDatensatz->AnzahlHorizontal; ++spalte) {
                const TElement* element = FDatensatz->GetElement(zeile, spalte);
                if (element && element->Checked) {
                    markiert = element;
                    break;
                }
            }
        }
        if (markiert != nullptr) {
            return markiert;
        }
    }
    // Special components are never shown here.
    for (const TElement& element : FDatensatz->Elemente) {
        if (!element.Sonderbauteil && HatGlas(element.Fuellung)) {
            return &element;
        }
    }
    return nullptr;
}

// The record's infill as it is stored: a manual one with its name, Ug and g-value, a catalogue
// glass by its number, within the filters as shown where it passes them, else without filters.
void TFassGlas::ZeigeGlas(const TGlas& glas, bool manuell) {
    FCBXmanuell->setChecked(manuell);
    SetManuell(manuell);
    if (manuell) {
        QString name = glas.Bezeichnung;
        // The " (man)" mark added by Zurueckschreiben is removed for display, in any case: "Float
        // (man)" shows as "Float".
        FEprodukt->setText(name.remove(QStringLiteral("(man)"), Qt::CaseInsensitive).trimmed());
        FEnr->setText(QStringLiteral("0"));
    } else {
        // The glass is looked for among the rows the current filters leave. If it is not there,
        // the filters are reset and the search runs again; a number not in the catalogue ends on
        // row 1.
        BsucheClick();
        int zeile = ZeileDerNummer(glas.Material);
        if (zeile == 0) {
            ZuruckClick();
            zeile = ZeileDerNummer(glas.Material);
        }
        SetAktuelleZeile(std::max(zeile, 1));
        SelectGlas(AktuelleZeile());
        if (glas.Material <= 0) {
            return; // no catalogue glass and not manual: the dialog starts from the catalogue
        }
        FEprodukt->setText(glas.Bezeichnung);
        FEnr->setText(QString::number(glas.Material));
    }
    // The stored Ug and g-value replace the catalogue values, so a stored infill reopens with its
    // own values.
    FFNug->SetValue(glas.UWert);
    FfneGWert->SetValue(glas.GWert);
}

int TFassGlas::ZeileDerNummer(int nummer) const {
    const auto stelle = std::find(FNummern.begin(), FNummern.end(), nummer);
    // 1-based row of a number among the shown glasses; 0 when it is not shown.
    return stelle == FNummern.end() ? 0 : static_cast<int>(stelle - FNummern.begin()) + 1;
}

bool TFassGlas::EingabenPruefen() {
    // The first failing check shows its warning, puts the focus on the field and stops.
    auto fehler = [](const char16_t* id, QWidget* feld) {
        TDialogSeam::ShowMessage(QString::fromUtf16(id), Msg(id), TMessageKind::Warning);
        feld->setFocus();
        return false;
    };
    if (FEprodukt->text().trimmed().isEmpty()) {
        return fehler(u"strBezeichnungEingeben", FEprodukt);
    }
    if (!(WertVon(FFNug) > 0)) {
        return fehler(u"strWertGrosserNull", FFNug);
    }
    if (!(WertVon(FfneGWert) > 0)) {
        return fehler(u"strWertGrosserNull", FfneGWert);
    }
    return true;
}

void TFassGlas::BokClick() {
    if (!EingabenPruefen()) {
        return;
    }
    Zurueckschreiben();
    // This ends the StandardMaterial writes that SelectGlas makes.
    GlobalSettings().GlassSetsStandardMaterial = false;
    done(static_cast<int>(TModalResult::OK));
}

// A manual infill is no catalogue row: its number is 0 whatever glass was chosen before. A
// request for one field never writes the others.
void TFassGlas::Zurueckschreiben() {
    if (!FDatensatz) {
        return;
    }
    const TGlasWahl wahl = Wahl();
    TGlas glas;
    glas.Bezeichnung =
        wahl.Manuell ? wahl.Bezeichnung + QStringLiteral(" (man)") : wahl.Bezeichnung;
    glas.UWert = wahl.Ug;
    glas.GWert = wahl.GWert;
    glas.Material = wahl.Nummer;
    auto schreibe = [&](TElement& element) {
        element.Fuellung.Bezeichnung = glas.Bezeichnung;
        element.Fuellung.UWert = glas.UWert;
        element.Fuellung.GWert = glas.GWert;
        element.Fuellung.Material = glas.Material;
    };
    TFassadenSatz& satz = *FDatensatz;
    // Gets the name without the manual mark, in every mode including Fassade and Keiner.
    satz.DruckGlas = wahl.Bezeichnung;
    switch (FAuftrag.Modus) {
    case TGlasModus::Einzel:
        if (satz.Elemente.Count() > 0) {
            // The manual flag is kept on the first element only; every element except special
            // components gets the infill.
            satz.Elemente.GetItem(0).GlasManuell = wahl.Manuell;
        }
        for (TElement& element : satz.Elemente) {
            if (!element.Sonderbauteil) {
                schreibe(element);
            }
        }
        // The psi check runs only outside the assistant, and only when a check function is set.
        if (!GlobalSettings().InAssistant && PsiPruefen) {
            PsiPruefen(satz);
        }
        break;
    case TGlasModus::Feld:
        // An unknown position writes nothing.
        if (TElement* element = satz.GetElement(FAuftrag.Zeile, FAuftrag.Spalte)) {
            schreibe(*element);
            element->Panele = wahl.Manuell;
        }
        break;
    case TGlasModus::Alle:
        for (TElement& element : satz.Elemente) {
            if (!element.Sonderbauteil) {
                schreibe(element);
                element.Panele = wahl.Manuell;
            }
        }
        break;
    case TGlasModus::Fassade:
    case TGlasModus::Keiner:
        break;
    }
    // In the assistant, unless a single field is requested, every element, special components
    // included, also gets the infill and the manual flag.
    if (GlobalSettings().InAssistant && !EinFeld()) {
        for (TElement& element : satz.Elemente) {
            schreibe(element);
            element.GlasManuell = wahl.Manuell;
        }
    }
}

} // namespace vitrano
