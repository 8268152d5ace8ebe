// The main window's facade assistant: its dialogs and the steps of its chain.

#include "l10n/FRStringResource.h"
#include "shell/FacadeChain.h"
#include "shell/Tfmain.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFAssbreite.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/window/TFRverschraubung.h"
#include "ui/window/TFassGlas.h"

namespace vitrano {

namespace {

// What a new facade starts from: 6 m x 6 m, five fields across and two down.
constexpr double StartBreite = 6.0;
constexpr double StartHoehe = 6.0;
constexpr int StartPfosten = 5;
constexpr int StartRiegel = 2;
// The counts after New.
constexpr int NeuPfosten = 4;
constexpr int NeuRiegel = 4;

} // namespace

// Creates the four facade dialogs once. FacadeChain runs the assistant on a given record.
// ResetToStartValues is wrapped so that whatever handler was installed before runs first, and
// these dialogs are reset after it.
void Tfmain::CreateFacadeAssistantDialogs() {
    FFassbreite = std::make_unique<TFAssbreite>(this);
    FFassvertikal = std::make_unique<TFassvertikal>(this);
    FFassVerschraubung = std::make_unique<TFRverschraubung>(this);
    FFasspsi = std::make_unique<Tfasspsi>(this);
    FDialogs.FacadeChain = [this](TFassadenSatz& neu) { return RunFacadeAssistant(neu); };
    // The earlier handler is moved out before the assignment below replaces it. Capturing it by
    // value keeps it in the chain, so handlers installed earlier run earlier on New.
    std::function<void()> andere = std::move(FDialogs.ResetToStartValues);
    FDialogs.ResetToStartValues = [this, andere] {
        if (andere) {
            andere();
        }
        ResetFacadeAssistantDialogs();
    };
}

void Tfmain::ResetFacadeAssistantDialogs() {
    FFassbreite->AnzahlenSetzen(NeuPfosten, NeuRiegel);
    FFassvertikal->NeuesProjekt();
    FFasspsi->ResetToStartValues();
}

// Attaches the new record to the width and bolting dialogs. It then pre-fills the width dialog
// with 6 m by 6 m, 5 posts and 2 transoms before the chain starts. RunFacadeChain decides which
// steps run and what result comes back.
TModalResult Tfmain::RunFacadeAssistant(TFassadenSatz& neu) {
    FFassbreite->SetDatensatz(&neu);
    FFassVerschraubung->SetDatensatz(&neu);
    FFassbreite->Vorbelegen(StartBreite, StartHoehe, StartPfosten, StartRiegel);

    TFacadeChainSteps steps;
    steps.Fassbreite = [this](TFassadenSatz& satz) { return ShowFassbreite(satz); };
    steps.Pfosten = [this](TFassadenSatz& satz) { return ShowFassVertikal(satz, true); };
    steps.Riegel = [this](TFassadenSatz& satz) { return ShowFassVertikal(satz, false); };
    steps.Verschraubung = [this](TFassadenSatz& satz) { return ShowFassVerschraubung(satz); };
    steps.FassGlas = [this](TFassadenSatz& satz) { return ShowFassGlasFassade(satz); };
    steps.PsiPfosten = [this](TFassadenSatz& satz) { return ShowFassPsi(satz, true); };
    steps.PsiRiegel = [this](TFassadenSatz& satz) { return ShowFassPsi(satz, false); };
    steps.Editor = [this](TFassadenSatz& satz) { return ShowEditor(satz); };
    // While the chain runs the spacer dialog names its designations "Bezeichnung".
    const QString abstandCaption = FFasspsi->AbstandCaption();
    // The old caption is kept in abstandCaption and put back after the chain, whatever result the
    // chain ends with.
    FFasspsi->SetAbstandCaption(Msg(u"lBezeichnung"));
    const TModalResult result = RunFacadeChain(neu, steps);
    FFasspsi->SetAbstandCaption(abstandCaption);

    // Outside the assistant the dialogs say "OK" again, offer no way back and hold no record
    // of the chain (the editor works on the project from here on).
    FFassVerschraubung->SetAssistentenSchritt(false);
    // The dialogs held a pointer to neu, which belongs to the caller. Clearing it here keeps them
    // from reaching that record after the assistant.
    FFassbreite->SetDatensatz(nullptr);
    FFassVerschraubung->SetDatensatz(nullptr);
    FFassvertikal->Loslassen();
    FFasspsi->Loslassen();
    return result;
}

TModalResult Tfmain::ShowFassbreite(TFassadenSatz& satz) {
    FFassbreite->SetDatensatz(&satz);
    return TDialogSeam::ExecModal(*FFassbreite);
}

// The post step and the transom step both go through the one vertical dialog. bPfosten only picks
// which Art is passed to it.
TModalResult Tfmain::ShowFassVertikal(TFassadenSatz& satz, bool bPfosten) {
    FFassvertikal->setWindowTitle(Msg(u"LassFass"));
    return FFassvertikal->AssistentenSchritt(
        satz, bPfosten ? TFassvertikal::ArtPfosten : TFassvertikal::ArtRiegel);
}

TModalResult Tfmain::ShowFassVerschraubung(TFassadenSatz& satz) {
    FFassVerschraubung->SetDatensatz(&satz);
    // Assistant mode is on only for this one modal run. It is switched off again right after,
    // whatever the result.
    FFassVerschraubung->SetAssistentenSchritt(true);
    const TModalResult result = TDialogSeam::ExecModal(*FFassVerschraubung);
    FFassVerschraubung->SetAssistentenSchritt(false);
    return result;
}

TModalResult Tfmain::ShowFassGlasFassade(TFassadenSatz& satz) {
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Fassade;
    auftrag.Assistent = true;
    auftrag.Titel = Msg(u"LassFass");
    // The glass dialog runs in facade mode with the assistant flag set, under the same title as
    // the vertical step.
    return FassGlas().Zeige(satz, auftrag);
}

TModalResult Tfmain::ShowFassPsi(TFassadenSatz& satz, bool bPfosten) {
    // 1 selects the post step of the psi dialog and 2 the transom step.
    return FFasspsi->AssistentenSchritt(satz, bPfosten ? 1 : 2);
}

} // namespace vitrano
