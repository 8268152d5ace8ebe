// The editor's glazing bars, screw fixing and energy rating.

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "rating/EnergyRating.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/PlacedElements.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/rating/TFrameWERDetails.h"
#include "ui/window/TFRMeldungSprossen.h"
#include "ui/window/TFRsprossen.h"
#include "ui/window/TFRverschraubung.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vitrano {

// Dialogs --------------------------------------------------------------------------------------

TFRsprossen& TfrmEditor::Sprossen() {
    // Created on first use as a child of the form and kept for later commands.
    if (FSprossen == nullptr) {
        FSprossen = new TFRsprossen(this);
    }
    return *FSprossen;
}

TFRverschraubung& TfrmEditor::Verschraubung() {
    if (FVerschraubung == nullptr) {
        FVerschraubung = new TFRverschraubung(this);
    }
    return *FVerschraubung;
}

QString TfrmEditor::SprossenMaterialText(int typ) {
    // Only bar types 1 and 2 have a material name; every other type gives an empty string.
    return typ == 1 || typ == 2 ? Sprossen().SprossenMaterialName(typ) : QString();
}

// Glazing bars ---------------------------------------------------------------------------------

void TfrmEditor::SprossenEinfuegenClick() {
    // Without a marked field, the command ends before any copy is taken.
    if (!MindestensEinesMarkiert()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    TFRsprossen& dialog = Sprossen();
    // The first marked element of each row presets the dialog; the last such row decides.
    const TElement* vorlage = nullptr;
    // Example: with marked fields A and B in row 0 and C in row 1 in that order, the template
    // becomes A, stays A for B, and ends as C.
    for (const TElement* element : PlatzierteElemente(satz)) {
        if (element->Checked && (vorlage == nullptr || element->FZeile != vorlage->FZeile)) {
            vorlage = element;
        }
    }
    if (dialog.Zeige(satz, vorlage) != TModalResult::OK) {
        DiscardUndoSnapshot();
        return;
    }
    const double psi = dialog.NEpsi->Value();
    // The bar type and psi go to every element, but the division goes only to the marked ones.
    for (TElement& element : satz.Elemente) {
        element.Sprossentyp = dialog.m_iTyp;
        element.SprossenPSI = psi;
        if (element.Checked) {
            element.Sprossenaufteilung = dialog.m_iAufteilung;
        }
    }
    BrechnenstatusClick();
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::SprossenBereichPruefen() {
    TFassadenSatz& satz = *FDatensatz;
    const TElement* erstes = satz.GetElement(1, 1);
    // The field in row 1, column 1 decides the bar type; only types 1 and 2 are checked.
    if (erstes == nullptr || (erstes->Sprossentyp != 1 && erstes->Sprossentyp != 2)) {
        return;
    }
    // Without a division there are no bars whose psi could be out of range.
    bool sprossen = false;
    for (const TElement& element : satz.Elemente) {
        sprossen = sprossen || element.Sprossenaufteilung > 0;
    }
    if (!sprossen) {
        return;
    }
    const TFRsprossen& dialog = Sprossen();
    // If the table lookup leaves these start values unchanged, the minimum of 100 lies above the
    // maximum of 0, so any Ug counts as out of range.
    double ugMin = 100.0;
    double ugMax = 0.0;
    const t_satzdaten& tabellen = Satzdaten();
    if (erstes->Sprossentyp == 1) {
        tabellen.UgBereichSprosseInnen(dialog.SprossenMaterial(1), ugMin, ugMax);
    } else {
        tabellen.UgBereichSprosseVerdeckt(dialog.SprossenMaterial(2), ugMin, ugMax);
    }
    // Only the first field's Ug is checked against the range.
    const double ug = erstes->Fuellung.UWert;
    if (ug >= ugMin && ug <= ugMax) {
        return;
    }
    for (TElement& element : satz.Elemente) {
        // The fields that have bars become the marked ones, so the canvas shows them while the
        // notice is open.
        element.Checked = element.Sprossenaufteilung > 0;
    }
    FCanvas->viewport()->update();
    TFRMeldungSprossen hinweis(this);
    // If the notice is not confirmed, the bar dialog opens again for those marked fields. It takes
    // its own copy, which RunCommand folds into one.
    if (TDialogSeam::ExecModal(hinweis) != TModalResult::OK) {
        SprossenEinfuegenClick();
    }
}

// Screw fixing ---------------------------------------------------------------------------------

void TfrmEditor::VerschraubungClick() {
    WriteUndoFile();
    if (Verschraubung().Aendern(*FDatensatz) == TModalResult::OK) {
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
    }
}

// Energy rating --------------------------------------------------------------------------------

bool TfrmEditor::AirLeakageClick() {
    // Returns true only when a confirmed dialog has changed the record. No undo copy is taken, so
    // RunCommand uses this result to report the change.
    if (!FDatensatz->IsEnergyRating()) {
        return false;
    }
    TFRAirLeakage dialog(this);
    dialog.SetAssistentenSchritt(false);
    dialog.SetDatensatz(FDatensatz);
    if (TDialogSeam::ExecModal(dialog) != TModalResult::OK) {
        return false;
    }
    // The calculation refreshes the rating page as well.
    BrechnenstatusClick();
    return true;
}

QWidget* TfrmEditor::BuildRatingPage(QWidget* parent) {
    auto* seite = new QScrollArea(parent);
    // RatingAktualisieren finds the page by this object name.
    seite->setObjectName(QStringLiteral("tsWER"));
    seite->setWidgetResizable(true);
    seite->setFrameShape(QFrame::NoFrame);
    // With horizontal scrolling off, the page's width is set in RatingAktualisieren instead.
    seite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inhalt = new QWidget(seite);
    inhalt->setObjectName(QStringLiteral("tsWERInhalt"));
    auto* layout = new QVBoxLayout(inhalt);
    fWERatingTable = new TFWERatingTable(inhalt);
    fWERDetails = new TFrameWERDetails(inhalt);
    layout->addWidget(fWERatingTable);
    layout->addWidget(fWERDetails);
    layout->addStretch(1);
    seite->setWidget(inhalt);
    return seite;
}

void TfrmEditor::RatingAktualisieren() {
    // Returns until the rating page has been built.
    if (FDatensatz == nullptr || fWERatingTable == nullptr) {
        return;
    }
    const TFassadenSatz& satz = *FDatensatz;
    const bool bewertet = satz.IsEnergyRating();
    fWERDetails->SetDatensatz(bewertet ? &satz : nullptr);
    fWERatingTable->SetDatensatz(&satz);
    // The rating page is wider than the results page: it widens the panel for rated windows
    // only, without a horizontal scroll bar.
    if (auto* seite = FensterPanel->findChild<QScrollArea*>(QStringLiteral("tsWER"))) {
        // Example: a content hint of 400, a scroll bar of 15 and a frame of 0 give a minimum width
        // of 415. For records that are not rated, the minimum falls back to 0.
        const int breite = seite->widget()->minimumSizeHint().width() +
                           seite->verticalScrollBar()->sizeHint().width() + 2 * seite->frameWidth();
        seite->setMinimumWidth(bewertet ? breite : 0);
    }
    // With a measured value, the bar shows the rating's Uw text and the unrounded value to four
    // decimals, using the user's decimal separator.
    if (bewertet && satz.HotBox) {
        // The rating takes the measured value; the bar shows it, not the computed Uw.
        lblGesamtUw->setText(fWERDetails->UwText());
        lblGesamtUwUngerundet->setText(FormatFixed(GetUwWER(satz), 4, UserDecimalSeparator()));
    }
}

} // namespace vitrano
