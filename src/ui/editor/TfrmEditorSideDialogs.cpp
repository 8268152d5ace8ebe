// The editor's side dialogs: condensation calculator, element information, overview, object data
// and colour choice.

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/sidedialogs/TFRfarbe.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TFrObjekt.h"
#include "ui/sidedialogs/TfrmDetails.h"
#include "ui/sidedialogs/TfrmElementInfo.h"

#include <QAction>

namespace vitrano {

namespace {

using C = TEditorCommand;

} // namespace

void TfrmEditor::TauwasserClick() {
    if (FTauwasser == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    FTauwasser->SetDatensatz(FDatensatz);
    FTauwasser->TauwasserRechnenClick();
    if (satz.RahmenManuell || FTauwasser->fRsi() <= 0.0) {
        TDialogSeam::ShowMessage(QStringLiteral("strTauwasserManuell1"),
                                 Msg(u"strTauwasserManuell1"));
        return;
    }
    const int zeile = FTauwasser->KritischeZeile();
    const int spalte = FTauwasser->KritischeSpalte();
    if (satz.Fassade && zeile > 0 && spalte > 0) {
        // The grid shows the field of the critical edge while the calculator is open.
        uncheckAll();
        if (TElement* kritisch = satz.GetElement(zeile, spalte)) {
            kritisch->Checked = true;
            FCanvas->SetAktuelleZelle(zeile - 1, spalte - 1);
        }
        FCanvas->viewport()->update();
    }
    TDialogSeam::ExecModal(*FTauwasser);
    uncheckAll();
}

// Keeps the calculator's result current for the reports: windows and component-method facades
// have a critical edge in the tables.
void TfrmEditor::TauwasserAktualisieren() {
    if (FTauwasser == nullptr || FDatensatz == nullptr) {
        return;
    }
    FTauwasser->SetDatensatz(FDatensatz);
    if (!FDatensatz->Fassade || FDatensatz->Fenstertyp == 100) {
        FTauwasser->TauwasserRechnenClick();
    }
}

void TfrmEditor::ObjektdatenClick() {
    TFrObjekt objekt(this);
    objekt.SetObjektdaten(&FDatensatz->Objektdaten);
    if (TDialogSeam::ExecModal(objekt) == TModalResult::OK) {
        Changed();
    }
}

void TfrmEditor::UebersichtClick() {
    TfrmDetails details(this);
    details.lblEinzel = QStringLiteral("fassade");
    details.SetDatensatz(FDatensatz);
    TDialogSeam::ExecModal(details);
}

TFRfarbe& TfrmEditor::Farbwahl() {
    if (FFarbwahl == nullptr) {
        FFarbwahl = new TFRfarbe(this);
    }
    return *FFarbwahl;
}

void TfrmEditor::FarbenClick() {
    TDialogSeam::ExecModal(Farbwahl());
    // The marked fields show the colours chosen.
    RefreshPictures();
}

TfrmElementInfo& TfrmEditor::ElementInfo() {
    if (FElementInfo == nullptr) {
        FElementInfo = new TfrmElementInfo(this);
        connect(FElementInfo, &TfrmElementInfo::schliessenGeklickt, this, [this] {
            if (FWerteZeigen) {
                WerteZeigenClick();
            }
        });
    }
    return *FElementInfo;
}

void TfrmEditor::ElementInfoZeigen(const TElement* element) {
    TfrmElementInfo& info = ElementInfo();
    info.SetElement(element);
    if (!info.isVisible()) {
        info.show();
    }
    info.raise();
}

void TfrmEditor::WerteZeigenClick() {
    FWerteZeigen = !FWerteZeigen;
    FCanvas->viewport()->setCursor(FWerteZeigen ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (QAction* knopf = ToolAction(C::WerteZeigen)) {
        knopf->setChecked(FWerteZeigen);
    }
    if (!FWerteZeigen && FElementInfo != nullptr) {
        FElementInfo->close();
        // The element may go with the next undo; the window keeps no pointer to it.
        FElementInfo->SetElement(nullptr);
    }
}

} // namespace vitrano
