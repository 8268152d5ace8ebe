/*
 * Editor dialog for a facade or window record: it builds its widgets once, takes a record through
 * SetDatensatz, and on each show not sent by the window system resets view, colours, results and
 * undo through ConfigureView. Each command can have a menu, a context-menu and a toolbar action,
 * kept per command in FEntries. ApplyCommandStates sets their visibility and enablement from
 * EditorViewFor, which reads the record, the marking mode and whether the undo and redo stacks
 * hold entries. Canvas clicks mark fields singly, by row or by column. BrechnenstatusClick
 * recalculates and fills the totals, BRechneFlaechenClick the window figures, and the window size
 * is kept for the rest of the run.
 */
#include "ui/editor/TfrmEditor.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "core/PictureLayout.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/PlacedElements.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"
#include "ui/window/TfrPsi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

namespace vitrano {

namespace {

using C = TEditorCommand;

// The size the user gave the editor, kept for the program run.
QSize& GemerkteGroesse() {
    // A function-local static, created on first use and an invalid QSize until done stores one, so
    // the first show keeps the size set in the constructor.
    static QSize groesse;
    return groesse;
}

} // namespace

TfrmEditor::TfrmEditor(TFassGlas& fassGlas, TFRfensterrahmen& fensterrahmen,
                       TFRfensterPsi& fensterPsi, QWidget* parent)
    : QDialog(parent)
    , FFassGlas(fassGlas)
    , FFensterrahmen(fensterrahmen)
    , FFensterPsi(fensterPsi) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Fassaden - Editor"));
    setSizeGripEnabled(true);
    // A std::exception from building or from setting the mode only produces a message; the
    // constructor goes on, so sizing and translation still run.
    try {
        BuildWidgets();
        // No record is set yet, so this only checks the single-mode button; ApplyCommandStates
        // returns at once.
        SetMarkierModus(TMarkierModus::Einzel);
    } catch (const std::exception&) {
        TDialogSeam::ShowMessage(QStringLiteral("FormCreate"),
                                 QStringLiteral("Fehler in TfrmEditor.FormCreate"),
                                 TMessageKind::Error);
    }
    resize(1000, 700);
    UebersetzeForm(this);
}

TfrmEditor::~TfrmEditor() = default;

// Entries --------------------------------------------------------------------------------------

QAction* TfrmEditor::MenuAction(TEditorCommand command) const {
    // Indexed by the enum value, so FEntries follows command order; a command without an action of
    // a kind holds nullptr there, which ApplyCommandStates checks for.
    return FEntries[static_cast<std::size_t>(command)].Menu;
}

QAction* TfrmEditor::ContextAction(TEditorCommand command) const {
    return FEntries[static_cast<std::size_t>(command)].Context;
}

QAction* TfrmEditor::ToolAction(TEditorCommand command) const {
    return FEntries[static_cast<std::size_t>(command)].Tool;
}

TMarkierModus TfrmEditor::MarkierModus() const {
    // QButtonGroup::checkedId gives -1 when no button is checked; that case counts as single
    // marking, otherwise the button id is the enum value.
    const int id = FAuswahlGruppe->checkedId();
    return id < 0 ? TMarkierModus::Einzel : static_cast<TMarkierModus>(id);
}

void TfrmEditor::SetMarkierModus(TMarkierModus modus) {
    // A mode with no button in the group leaves the check as it was, but command states are
    // refreshed anyway.
    if (QAbstractButton* knopf = FAuswahlGruppe->button(static_cast<int>(modus))) {
        knopf->setChecked(true);
    }
    ApplyCommandStates();
}

void TfrmEditor::ApplyCommandStates() {
    // Without a record there is nothing to derive states from, so the actions keep whatever state
    // they had.
    if (FDatensatz == nullptr) {
        return;
    }
    const TEditorView view =
        EditorViewFor(*FDatensatz, MarkierModus(), FUndoStack.Count() > 0, FRedoStack.Count() > 0);
    for (std::size_t i = 0; i < EditorCommandCount; ++i) {
        const TCommandState& state = view.Commands[i];
        const TEntry& entry = FEntries[i];
        // Menu and context actions share the view's Menu flag for visibility, the toolbar action
        // uses Tool, and all three share Enabled.
        for (QAction* action : {entry.Menu, entry.Context}) {
            if (action != nullptr) {
                action->setVisible(state.Menu);
                action->setEnabled(state.Enabled);
            }
        }
        if (entry.Tool != nullptr) {
            entry.Tool->setVisible(state.Tool);
            entry.Tool->setEnabled(state.Enabled);
        }
    }
    // The marking-mode box and the two buttons follow the view too; the buttons take the Menu
    // visibility of their commands.
    FAuswahl->setVisible(view.MarkierModusSichtbar);
    bAbmessungUbernehmen->setVisible(view[C::MasseUebernehmen].Menu);
    BtauwasserCalculator->setVisible(view[C::Tauwasser].Menu);
}

// Taking a record ------------------------------------------------------------------------------

namespace {

// The editor shows the whole grid in its window, so its pictures never need more pixels than
// the largest screen has; 4 megapixels at least leave room for a window moved to a larger
// screen. Small windows and facades keep their 2 pixels per centimetre.
TPictureBounds EditorPictureBounds() {
    // 4 << 20 is 4,194,304 pixels. A 1920x1080 screen at device ratio 1.5 counts 2880 x 1620 =
    // 4,665,600 physical pixels, above the minimum, so that becomes the bound.
    constexpr qint64 MinEditorPicturePixels = qint64{4} << 20;
    qint64 bildschirm = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSizeF groesse = QSizeF(screen->size()) * screen->devicePixelRatio();
        bildschirm = std::max(bildschirm, static_cast<qint64>(groesse.width() * groesse.height()));
    }
    return {StandardBildMassstab, std::max(bildschirm, MinEditorPicturePixels)};
}

} // namespace

void TfrmEditor::SetDatensatz(TFassadenSatz* satz) {
    // The canvas is given the record even when it is null, so it no longer shows the previous one.
    FDatensatz = satz;
    FCanvas->SetDatensatz(satz);
    if (satz == nullptr) {
        return;
    }
    FCanvas->SetZoomProzent(100);
    // The bounds are set before RefreshPictures so the pictures it creates are made within them.
    satz->SetBildGrenzen(EditorPictureBounds());
    UpdateFrameColour();
    // The column and row counts as they were when the record was taken.
    FSpaltenBeiUebernahme = satz->AnzahlHorizontal;
    FZeilenBeiUebernahme = satz->AnzahlVertikal;
    RefreshPictures();
    // The elements lie row by row; the first marked one is the first in row order.
    for (const TElement* element : PlatzierteElemente(*satz)) {
        if (element->Checked) {
            FCanvas->SetAktuelleZelle(element->FZeile, element->FSpalte);
            break;
        }
    }
    ApplyCommandStates();
    // Only window records get their area figures filled here.
    if (!satz->Fassade) {
        BRechneFlaechenClick();
    }
}

void TfrmEditor::TakeRecordAgain() {
    // Repeats the whole take-over with the same record: bounds, frame colour, pictures, current
    // cell and command states.
    SetDatensatz(FDatensatz);
}

// Needs a record; the caller has checked for null. The colour comes from the lower-cased top frame
// designation of field (1,1); pvc is tested first, so a name with both pvc and alu takes the pvc
// colour, a wood name with alu gets 0, and a missing first field gives an empty name and 0.
void TfrmEditor::UpdateFrameColour() {
    TPictureColours& farben = PictureColours();
    if (FDatensatz->Fassade) {
        farben.FrameColour = 0;
        return;
    }
    QString name;
    if (const TElement* erstes = FDatensatz->GetElement(1, 1)) {
        name = erstes->Rahmen.Bezeichnung.Oben.toLower();
    }
    if (name.contains(u"pvc")) {
        farben.FrameColour = 12632256;
    } else if (name.contains(u"holz") || name.contains(u"wood") || name.contains(u"bois") ||
               name.contains(u"drewno")) {
        farben.FrameColour = name.contains(u"alu") ? 0 : 13209;
    } else {
        farben.FrameColour = name.contains(u"alu") ? 8421376 : 0;
    }
}

void TfrmEditor::RefreshPictures() {
    if (FDatensatz == nullptr) {
        return;
    }
    FDatensatz->BilderErzeugen();
    FCanvas->LayoutCanvas();
}

// Showing --------------------------------------------------------------------------------------

void TfrmEditor::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only shows made by the program restore the remembered size and reset the view.
    if (!event->spontaneous()) {
        if (GemerkteGroesse().isValid()) {
            resize(GemerkteGroesse());
        }
        ConfigureView();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Fitting runs after the base handler has processed the show.
        FCanvas->FitToWindow();
    }
}

void TfrmEditor::ConfigureView() {
    if (FDatensatz == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // Whoever shows the editor has left any assistant; the dialogs it opens must not act as
    // assistant steps.
    GlobalSettings().InAssistant = false;
    // Every opening starts on the first page.
    FensterPanel->setCurrentIndex(0);
    // The standard infill is the record's; a record without one takes that of its first field.
    // What the infill dialog showed last has no say.
    if (satz.StandardMaterial <= 0) {
        // A first field with material 0 gives 1, and a record without a first field also gets 1.
        const TElement* erstes = satz.GetElement(1, 1);
        satz.StandardMaterial = erstes != nullptr ? std::max(erstes->Fuellung.Material, 1) : 1;
    }

    TPictureColours& farben = PictureColours();
    // The manual fill colour follows the palette's tooltip background; the other fill colours are
    // fixed.
    farben.ManualFillColour = FromQColor(QApplication::palette().color(QPalette::ToolTipBase));
    farben.RowFillColour = 65535;
    farben.ColumnFillColour = 32768;
    farben.ElementFillColour = 8388736;
    FCanvas->SetZoomProzent(100);
    // The record is taken again and recalculated before the undo stacks are emptied, so undo
    // cannot reach into an earlier session; the command states at the end then see empty stacks.
    TakeRecordAgain();
    BrechnenstatusClick();
    ClearUndo();

    const bool fassade = IsFacadeView(satz);
    FensterPanel->setVisible(!fassade);
    if (fassade) {
        setWindowTitle(Msg(u"strEditorCaptionFassade"));
        ToolAction(C::MarkierteFuellungen)->setText(Msg(u"strMarkierteFullungen"));
        ToolAction(C::MarkierteAbstandhalter)->setText(Msg(u"strMarkierteAbstandshalter"));
        ToolAction(C::MarkierteRahmen)->setText(Msg(u"strMarkierteRahmen"));
        LucwCaption->setText(Msg(u"strUcw"));
    } else {
        setWindowTitle(Msg(u"strEditorCaptionEinzel"));
        ToolAction(C::MarkierteFuellungen)->setText(Msg(u"strAlleFullungen"));
        ToolAction(C::MarkierteAbstandhalter)->setText(Msg(u"strAlleAbstandshalter"));
        ToolAction(C::MarkierteRahmen)->setText(Msg(u"strAlleRahmen"));
        LucwCaption->setText(Msg(u"strUw"));
        // A window with one field, or an energy-rating window, is set back to single marking.
        const bool einFeld = satz.AnzahlHorizontal == 1 && satz.AnzahlVertikal == 1;
        if (einFeld || satz.IsEnergyRating()) {
            SetMarkierModus(TMarkierModus::Einzel);
        }
        // NEa, NEb and NEc take input only when the record is not an energy-rating one.
        const bool eingabe = !satz.IsEnergyRating();
        NEa->SetInput(eingabe);
        NEb->SetInput(eingabe);
        NEc->SetInput(eingabe);
        // The energy-rating page is for energy-rating windows only.
        FensterPanel->setTabVisible(1, satz.IsEnergyRating());
        if (satz.IsEnergyRating()) {
            FensterPanel->setCurrentIndex(1);
        }
        BRechneFlaechenClick();
    }
    // Each tooltip repeats the text just set for the current view.
    for (C command : {C::MarkierteFuellungen, C::MarkierteAbstandhalter, C::MarkierteRahmen}) {
        ToolAction(command)->setToolTip(ToolAction(command)->text());
    }
    ApplyCommandStates();
    FCanvas->FitToWindow();
}

void TfrmEditor::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}

void TfrmEditor::done(int result) {
    // The size is stored before the base done, while the dialog still has its shown geometry.
    GemerkteGroesse() = size();
    ClearUndo();
    // While values are shown, their click handler runs once more before the dialog ends.
    if (FWerteZeigen) {
        WerteZeigenClick();
    }
    QDialog::done(result);
}

// Results --------------------------------------------------------------------------------------

void TfrmEditor::BrechnenstatusClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // Rechne gives false when the calculation overflowed; the area is shown in either case.
    const bool gerechnet = satz.Rechne();
    FCanvas->viewport()->update();
    const QChar trenner = UserDecimalSeparator();
    lblGesamtFlache->setText(FlaecheText(satz.ErgebnisFlaecheGesamt, trenner));
    if (gerechnet) {
        lblGesamtUw->setText(GesamtUText(satz.ErgebnisUwertGesamt, trenner));
        lblGesamtUwUngerundet->setText(UngerundetText(satz.ErgebnisUwertGesamt, trenner));
    } else {
        // The calculation overflowed: what it left behind is no result.
        lblGesamtUw->setText(QStringLiteral("***"));
        lblGesamtUwUngerundet->clear();
    }
    if (!satz.Fassade) {
        const int typ = satz.Fenstertyp;
        const int anzahl = satz.Elemente.Count();
        const TElement* erstes = anzahl > 0 ? &satz.Elemente.GetItem(0) : nullptr;
        const TElement* letztes = anzahl > 0 ? &satz.Elemente.GetItem(anzahl - 1) : nullptr;
        // Type 9 shows the widths of the first and last element as a and b and the total height as
        // c. Types 4, 5 and 7 show total width, the first element's height as c and the last's as
        // b; for example, heights 1.2 and 0.8 give c 1.2 and b 0.8. Other types hide c and show
        // total width and height.
        if (typ == 9 && erstes != nullptr) {
            NEa->SetValue(erstes->Breite());
            NEb->SetValue(letztes->Breite());
            Lb->setText(Msg(u"Lbreite") + QStringLiteral(" b"));
        } else {
            NEa->SetValue(satz.Gesamtbreite);
            Lb->setText(Msg(u"Lhohe") + QStringLiteral(" b"));
        }
        if ((typ == 4 || typ == 5 || typ == 7) && erstes != nullptr) {
            Pc->show();
            NEc->SetValue(erstes->Hoehe());
            NEb->SetValue(letztes->Hoehe());
        } else if (typ == 9) {
            Pc->show();
            NEc->SetValue(satz.Gesamthoehe);
        } else {
            Pc->hide();
            NEc->SetValue(0.0);
            NEb->SetValue(satz.Gesamthoehe);
        }
        // Window records also get their area figures refreshed after the sizes.
        BRechneFlaechenClick();
    } else {
        NEa->SetValue(satz.Gesamtbreite);
        NEb->SetValue(satz.Gesamthoehe);
        Pc->hide();
    }
    TauwasserAktualisieren();
    RatingAktualisieren();
}

void TfrmEditor::BRechneFlaechenClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    // FensterErgebnisse formats every figure with the user's decimal separator; the labels take
    // the strings as they are.
    const TFensterErgebnisse e = FensterErgebnisse(*FDatensatz, UserDecimalSeparator());
    LAg->setText(e.Ag);
    LAf->setText(e.Af);
    LAges->setText(e.Aw);
    LrahmenAnteil->setText(e.Rahmenanteil);
    Lglasanteil->setText(e.Glasanteil);
    LUf->setText(e.Uf);
    LUg->setText(e.Ug);
    Lglasrand->setText(e.Glasrand);
    LpsiRahmen->setText(e.PsiRahmen);
    lPsikorrigiert->setVisible(e.PsiKorrigiert);
    lGlasdicken->setText(e.Glasdicken);
    LpsiSprossen->setText(e.PsiSprossen);
    Lsprossenlange->setText(e.Sprossenlaenge);
    Lsprossentyp->setText(e.Sprossentyp);
    const TElement* erstes = FDatensatz->GetElement(1, 1);
    // The spacer-bar material comes from field (1,1); without that field, type 0 is passed.
    LabstandSprosse->setText(SprossenMaterialText(erstes != nullptr ? erstes->Sprossentyp : 0));
    Lrahmen->setText(e.Rahmen);
    Lglas->setText(e.Glas);
    Labstandhalter->setText(e.Abstandhalter);
}

// Marking --------------------------------------------------------------------------------------

void TfrmEditor::uncheckAll() {
    if (FDatensatz == nullptr) {
        return;
    }
    // Every element of the record is unmarked, placed or not, and the canvas repainted.
    for (TElement& element : FDatensatz->Elemente) {
        element.Checked = false;
    }
    FCanvas->viewport()->update();
}

void TfrmEditor::ElementAngeklickt(TElement* element, Qt::KeyboardModifiers modifiers) {
    if (FDatensatz == nullptr || element == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    std::vector<TElement*> ziele;
    const int zeile = element->FZeile + 1;
    const int spalte = element->FSpalte + 1;
    const TMarkierModus modus = MarkierModus();
    // Single mode targets the clicked field; row or column mode targets every placed field sharing
    // its row or column.
    if (modus == TMarkierModus::Einzel) {
        ziele.push_back(element);
    } else {
        for (TElement* e : PlatzierteElemente(satz)) {
            if ((modus == TMarkierModus::Zeile && e->FZeile == element->FZeile) ||
                (modus == TMarkierModus::Spalte && e->FSpalte == element->FSpalte)) {
                ziele.push_back(e);
            }
        }
    }
    // With Shift, all targets take the opposite of the clicked field's state, so a row with mixed
    // marks becomes uniform: clicking an unmarked field marks the whole row. Without Shift, all
    // marks are cleared first.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const bool markieren = !element->Checked;
        for (TElement* ziel : ziele) {
            ziel->Checked = markieren;
        }
    } else {
        uncheckAll();
        for (TElement* ziel : ziele) {
            ziel->Checked = true;
        }
    }
    FCanvas->SetAktuelleZelle(zeile - 1, spalte - 1);
    FCanvas->viewport()->update();
    // While values are shown, they switch to the clicked field.
    if (FWerteZeigen) {
        ElementInfoZeigen(element);
    }
}

void TfrmEditor::ElementDoppelklick(TElement* element) {
    // A double click edits a field only in the facade view.
    if (FDatensatz != nullptr && element != nullptr && IsFacadeView(*FDatensatz)) {
        RunCommand(C::ElementBearbeiten);
    }
}

// Needs a record. Gives the one marked element, or a message and nullptr when none or more than
// one is marked.
TElement* TfrmEditor::EinzigesMarkiertes() {
    const int anzahl = FDatensatz->Elemente.CountChecked();
    if (anzahl == 0) {
        TDialogSeam::ShowMessage(QStringLiteral("strMeldung1"), Msg(u"strMeldung1"));
        return nullptr;
    }
    if (anzahl > 1) {
        TDialogSeam::ShowMessage(QStringLiteral("strNurEinElement"), Msg(u"strNurEinElement"));
        return nullptr;
    }
    return FDatensatz->Elemente.GetFirstChecked();
}

// Needs a record; with no marked element the message is shown and false returned.
bool TfrmEditor::MindestensEinesMarkiert() {
    if (FDatensatz->Elemente.CountChecked() > 0) {
        return true;
    }
    TDialogSeam::ShowMessage(QStringLiteral("strMeldung1"), Msg(u"strMeldung1"));
    return false;
}

} // namespace vitrano
