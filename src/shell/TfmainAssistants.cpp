// The main window's assistants and the dialogs it opens.

#include "core/GlobalSettings.h"
#include "core/WebAddresses.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiTabellenLaden.h"
#include "shell/IgnoringErrors.h"
#include "shell/ProjectKind.h"
#include "shell/TFRSprache.h"
#include "shell/TInfoBox.h"
#include "shell/Tfmain.h"
#include "ui/common/ExternalLinks.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QCheckBox>

namespace vitrano {

namespace {

TFassadenSatz NewWindowRecord() {
    TFassadenSatz neu;
    neu.Fenstertyp = 1;
    neu.Fassade = false;
    return neu;
}

} // namespace

void Tfmain::TakeFinishedAssistant(TFassadenSatz& neu, const QString& kind) {
    if (!FAssistantHandedOver) {
        // A chain without an editor step: the steps after the frame change infill and psi
        // values without calculating again; the project must carry the results of what was
        // entered.
        neu.Rechne();
        FDatei = std::move(neu);
        FProjectSaved = false;
    }
    // Otherwise the editor step made the record the project, and whatever the user did there
    // (saved or not) stands.
    FAssistantHandedOver = false;
    SetProjectKind(kind);
}

TModalResult Tfmain::ShowEditor(TFassadenSatz& neu) {
    GlobalSettings().InAssistant = false;
    FDatei = std::move(neu);
    neu = TFassadenSatz();
    FAssistantHandedOver = true;
    FProjectSaved = false;
    TObjektdaten::ObjektdatenAusIniVorbelegen(FDatei.Objektdaten);
    Editor().SetDatensatz(&FDatei);
    // A facade's psi values come from the tables again, unless they were typed in the spacer
    // step or a manual infill needs them, as the record says. A window's were just looked up by
    // its spacer step, with the correction for thicker panes, which a refresh would drop.
    const TElement* erstes = FDatei.Elemente.Count() > 0 ? &FDatei.Elemente.GetItem(0) : nullptr;
    if (FDatei.Fassade && erstes != nullptr && erstes->Rahmen.Abstandshalter > 0 &&
        !erstes->Fuellung.IstManuell()) {
        Editor().AllePsiWerteAktualisieren();
    }
    TDialogSeam::ExecModal(Editor());
    return TModalResult::OK;
}

void Tfmain::ShowEditorOnProject() {
    Editor().SetDatensatz(&FDatei);
    TDialogSeam::ExecModal(Editor());
}

void Tfmain::EditorSpeichernUnter() {
    IgnoringErrors([&] {
        SetSaveDlgExtension(true);
        const QString fileName = FileNameToSave(RunFileDialog(DlgSave()));
        if (fileName.isEmpty() || !SaveCurrentRecord(fileName)) {
            return;
        }
        GlobalSettings().CurrentProjectFile = fileName;
        FProjectSaved = true;
        UpdateCaption();
    });
}

void Tfmain::CreateWindowAssistantDialogs() {
    FDialogs.WindowChain.FensterPsi = [this](TFassadenSatz& satz) {
        FensterPsi().SetDatensatz(&satz);
        FensterPsi().SetAssistentenSchritt(true);
        return TDialogSeam::ExecModal(FensterPsi());
    };
    FDialogs.WindowChain.Fensterrahmen = [this](TFassadenSatz& satz) {
        Fensterrahmen().bAssistent = true;
        Fensterrahmen().SetDatensatz(&satz);
        return TDialogSeam::ExecModal(Fensterrahmen());
    };
    FDialogs.WindowChain.FassGlas = [this](TFassadenSatz& satz) { return ShowFassGlas(satz); };
    FDialogs.ResetToStartValues = [this] { ResetWindowAssistantDialogs(); };
    FDialogs.WindowChain.Editor = [this](TFassadenSatz& satz) { return ShowEditor(satz); };
    FDialogs.Editor = [this](TFassadenSatz&) { ShowEditorOnProject(); };
}

void Tfmain::EnsureWindowDialogs() {
    if (FEditor != nullptr) {
        return;
    }
    FFensterPsi = std::make_unique<TFRfensterPsi>(this);
    FFensterrahmen = std::make_unique<TFRfensterrahmen>(this);
    // The spacer dialog asks whether the frame step found a Uf outside the frame table's range,
    // and checks the psi values after frames changed outside the assistant.
    FFensterPsi->UfGeaendert = [this] { return FFensterrahmen->bUfGeaendert; };
    FFensterrahmen->PsiPruefen = [this](TFassadenSatz& satz) {
        FFensterPsi->PruefeNachAenderung(satz);
    };
    FFassGlas = std::make_unique<TFassGlas>(this);
    FFassGlas->PsiPruefen = [this](TFassadenSatz& satz) { FFensterPsi->PruefeNachAenderung(satz); };

    FEditor = std::make_unique<TfrmEditor>(*FFassGlas, *FFensterrahmen, *FFensterPsi, this);
    TEditorHooks hooks;
    hooks.Oeffnen = [this] { btnLadenClick(); };
    hooks.Speichern = [this] { btnSpeichernClick(); };
    hooks.SpeichernUnter = [this] { EditorSpeichernUnter(); };
    hooks.Hilfe = [this] { AHilfeExecute(); };
    hooks.Geaendert = [this] { FProjectSaved = false; };
    // A window inserted into a facade field: the chain ends after the spacer step.
    hooks.FensterKette = [this](TFassadenSatz& fenster) {
        return RunWindowChain(fenster, FDialogs.WindowChain, true);
    };
    FEditor->SetHooks(std::move(hooks));
    FEditor->SetFassvertikal(FFassvertikal.get());
    FEditor->SetFassPsi(FFasspsi.get());
    FEditor->SetTauwasserCalculator(FTauwasser.get());
}

TfrmEditor& Tfmain::Editor() {
    EnsureWindowDialogs();
    return *FEditor;
}

TFRfensterPsi& Tfmain::FensterPsi() {
    EnsureWindowDialogs();
    return *FFensterPsi;
}

TFRfensterrahmen& Tfmain::Fensterrahmen() {
    EnsureWindowDialogs();
    return *FFensterrahmen;
}

TFassGlas& Tfmain::FassGlas() {
    EnsureWindowDialogs();
    return *FFassGlas;
}

void Tfmain::ResetWindowAssistantDialogs() {
    // Dialogs not made yet are at their start values already.
    if (FEditor != nullptr) {
        FFensterrahmen->NeuesFenster();
        FFassGlas->ResetToStartValues();
        FFensterPsi->ResetToStartValues();
    }
    FTauwasser->EingabenZuruecksetzen();
}

void Tfmain::RunWindowAssistant(TFassadenSatz neu) {
    TGlobalSettings& settings = GlobalSettings();
    settings.InAssistant = true;
    PsiTabellenLaden(false);
    Fensterrahmen().InitValues();
    const TModalResult result = RunWindowChain(neu, FDialogs.WindowChain, settings.InsertingWindow);
    // Outside the assistant the dialogs say "OK" again and offer no way back.
    FensterPsi().SetAssistentenSchritt(false);
    if (result == TModalResult::OK) {
        TakeFinishedAssistant(neu, ProjectKind::Einzel);
    }
    // Otherwise the new record goes and the previous project stays.
}

TModalResult Tfmain::ShowFassGlas(TFassadenSatz& satz) {
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Einzel;
    auftrag.Assistent = true;
    auftrag.Titel = Msg(u"LassEinz");
    return FassGlas().Zeige(satz, auftrag);
}

void Tfmain::BeinzelClick() {
    IgnoringErrors([&] {
        if (!FDialogs.WindowChain.Empty()) {
            RunWindowAssistant(NewWindowRecord());
        }
    });
}

void Tfmain::sbWERClick() {
    IgnoringErrors([&] {
        if (!FDialogs.WERAssistant || FDialogs.WindowChain.Empty()) {
            return;
        }
        const std::optional<bool> hotBox = FDialogs.WERAssistant();
        if (!hotBox) {
            return;
        }
        TFassadenSatz neu = NewWindowRecord();
        neu.WindowEnergyType = QStringLiteral("wer");
        neu.HotBox = *hotBox;
        RunWindowAssistant(std::move(neu));
    });
}

void Tfmain::BassiClick() {
    IgnoringErrors([&] {
        if (!FDialogs.FacadeChain) {
            return;
        }
        TGlobalSettings& settings = GlobalSettings();
        TFassadenSatz neu;
        neu.Fenstertyp = 100;
        neu.Fassade = true;
        settings.InAssistant = true;
        settings.NewFacadeRun = true;
        settings.GlassSetsStandardMaterial = true;
        PsiTabellenLaden(true);
        if (FDialogs.FacadeChain(neu) == TModalResult::OK) {
            TakeFinishedAssistant(neu, ProjectKind::Fassade);
        }
    });
}

void Tfmain::sbWESClick() {
    IgnoringErrors([&] {
        if (!FDialogs.WESForm) {
            return;
        }
        SetProjectKind(ProjectKind::WindowEnergySaving);
        FDialogs.WESForm(FWESDatei);
    });
}

void Tfmain::BeditorClick() {
    IgnoringErrors([&] {
        if (!FDialogs.Editor) {
            return;
        }
        GlobalSettings().InAssistant = false;
        FProjectSaved = false;
        FDialogs.Editor(FDatei);
    });
}

void Tfmain::BObjektdatenClick() {
    IgnoringErrors([&] {
        if (!FDialogs.Objektdaten) {
            return;
        }
        if (FDialogs.Objektdaten(FDatei.Objektdaten)) {
            FProjectSaved = false;
        }
    });
}

void Tfmain::bEditSystemdataClick() {
    IgnoringErrors([&] {
        if (FDialogs.SystemdataEditor) {
            FDialogs.SystemdataEditor();
        }
    });
}

void Tfmain::BInfoClick() {
    IgnoringErrors([&] {
        TInfoBox box(this);
        TDialogSeam::ExecModal(box);
    });
}

void Tfmain::ButtonSprache_AGSClick() {
    IgnoringErrors([&] {
        if (TDialogSeam::ExecModal(*FSprache) == TModalResult::OK) {
            UebersetzeForm(this);
        }
    });
}

void Tfmain::AHilfeExecute() {
    const TGlobalSettings& settings = GlobalSettings();
    OpenExternalUrl(
        QUrl(OnlineManualUrl(settings.Edition, settings.WebServerHost, settings.LanguageFolder)));
}

} // namespace vitrano
