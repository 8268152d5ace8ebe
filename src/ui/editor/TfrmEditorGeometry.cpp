// The editor's commands that change the grid's geometry: merging fields, moving the border
// between two fields and changing column widths and row heights.

#include "core/FassadenSatz.h"
#include "core/FeldGeometrie.h"
#include "l10n/FRStringResource.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/TFRSpaltenbr.h"
#include "ui/editor/TFRskalieren.h"
#include "ui/editor/TfrmEditor.h"

#include <QLabel>
#include <memory>

namespace vitrano {

void TfrmEditor::VereinigenClick() {
    if (!IsFacadeView(*FDatensatz)) {
        return;
    }
    // Merging needs the facade view and at least two marked fields; with fewer, a message is shown
    // and nothing changes.
    if (FDatensatz->Elemente.CountChecked() < 2) {
        TDialogSeam::ShowMessage(QStringLiteral("strMinZweiEl"), Msg(u"strMinZweiEl"));
        return;
    }
    WriteUndoFile();
    ElementeVereinigen(*FDatensatz, FSpaltenBeiUebernahme, FZeilenBeiUebernahme);
    BrechnenstatusClick();
    RefreshPictures();
    uncheckAll();
}

void TfrmEditor::VerschiebenClick() {
    if (!IsFacadeView(*FDatensatz)) {
        return;
    }
    const int markiert = FDatensatz->Elemente.CountChecked();
    // Moving a border needs exactly two marked fields. More than two and fewer than two each get
    // their own message, and the marks are cleared either way.
    if (markiert != 2) {
        const QString id = markiert > 2 ? QStringLiteral("strMax2FuerScale")
                                        : QStringLiteral("strAnschliessendFuerScale");
        TDialogSeam::ShowMessage(id, Msg(id));
        uncheckAll();
        return;
    }
    WriteUndoFile();
    auto dialog = std::make_unique<TFRskalieren>(this);
    // When the dialog cannot be set up for the marked fields, the copy is dropped before anything
    // is shown.
    if (!dialog->SetDatensatz(FDatensatz)) {
        DiscardUndoSnapshot();
        uncheckAll();
        return;
    }
    const TModalResult ergebnis = TDialogSeam::ExecModal(*dialog);
    // Results are recomputed and the dialog destroyed before the outcome is looked at, even after
    // a cancel.
    BrechnenstatusClick();
    dialog.reset();
    RefreshPictures();
    if (ergebnis != TModalResult::OK) {
        // A cancel only drops the copy; the record is not restored from it.
        DiscardUndoSnapshot();
    }
    uncheckAll();
}

TFRSpaltenbr& TfrmEditor::Spaltenbreite() {
    // The dialog is created on first use as a child of the form and reused afterwards.
    if (FSpaltenbr == nullptr) {
        FSpaltenbr = new TFRSpaltenbr(this);
    }
    return *FSpaltenbr;
}

void TfrmEditor::GroesseAendernClick(TMarkierModus modus) {
    const bool zeile = modus == TMarkierModus::Zeile;
    // Row heights need the row marking mode and column widths the column mode, each with at least
    // one marked field.
    if (MarkierModus() != modus || FDatensatz->Elemente.CountChecked() == 0) {
        const QString id =
            zeile ? QStringLiteral("LhinwZHAendern") : QStringLiteral("LhinwSBAendern");
        TDialogSeam::ShowMessage(id, Msg(id));
        uncheckAll();
        return;
    }
    WriteUndoFile();
    TFRSpaltenbr& dialog = Spaltenbreite();
    dialog.setWindowTitle(Msg(zeile ? u"LzeilenHohe" : u"LspaltenBreite"));
    dialog.Lalt->setText(Msg(zeile ? u"LaltHohe" : u"LaltBreite"));
    dialog.Lneu->setText(Msg(zeile ? u"LneuHohe" : u"LneuBreite"));
    dialog.SetMarkierModus(modus);
    dialog.SetDatensatz(FDatensatz);
    const TModalResult ergebnis = TDialogSeam::ExecModal(dialog);
    if (ergebnis == TModalResult::OK) {
        BrechnenstatusClick();
        // The pictures follow the new sizes at once, so that the canvas never shows a grid that
        // differs from the record.
        RefreshPictures();
    } else if (dialog.Fehlgeschlagen()) {
        // A failed dialog takes the record back from the copy, whereas a plain cancel only drops
        // the copy.
        RestoreUndoSnapshot();
        TDialogSeam::ShowMessage(QStringLiteral("BOKClick"),
                                 QStringLiteral("Fehler in TFRSpaltenbr.BOKClick"),
                                 TMessageKind::Error);
    } else {
        DiscardUndoSnapshot();
    }
    uncheckAll();
}

// Undoes the open command without adding to redo: the newest copy becomes the record again and the
// parked redo stack is given back. With an empty undo stack, nothing happens.
void TfrmEditor::RestoreUndoSnapshot() {
    if (FUndoStack.Count() == 0) {
        return;
    }
    std::unique_ptr<TFassadenSatz> kopie = FUndoStack.Pop();
    *FDatensatz = std::move(*kopie);
    if (FRedoVorSchnappschuss) {
        FRedoStack = std::move(*FRedoVorSchnappschuss);
        FRedoVorSchnappschuss.reset();
    }
    TakeRecordAgain();
    BrechnenstatusClick();
    ApplyCommandStates();
}

} // namespace vitrano
