// The paths of the facade assistant's chain by method and answer.

#include "shell/FacadeChain.h"

#include "ShellFixture.h"

#include <map>
#include <stdexcept>

namespace vitrano {
namespace {

// Steps that record their names and answer from a script per step; the widths step writes the
// method as its OK does.
class ScriptedFacadeSteps {
public:
    // methode is written into the set's Fenstertyp when the widths step answers OK; script maps a
    // step name to the answers it gives on its first, second and later visits.
    ScriptedFacadeSteps(int methode, std::map<QString, std::vector<TModalResult>> script)
        : FMethode(methode)
        , FScript(std::move(script)) {}

    // Each of the eight slots gets a lambda that captures this, so the ScriptedFacadeSteps object
    // must outlive every run of the returned steps, and Visited collects the visits of all of
    // them.
    TFacadeChainSteps Steps() {
        TFacadeChainSteps steps;
        steps.Fassbreite = Step(QStringLiteral("widths"));
        steps.Pfosten = Step(QStringLiteral("mullions"));
        steps.Riegel = Step(QStringLiteral("transoms"));
        steps.Verschraubung = Step(QStringLiteral("screws"));
        steps.FassGlas = Step(QStringLiteral("infill"));
        steps.PsiPfosten = Step(QStringLiteral("mullionpsi"));
        steps.PsiRiegel = Step(QStringLiteral("transompsi"));
        steps.Editor = Step(QStringLiteral("editor"));
        return steps;
    }

    // Step names in the order the chain called them, one entry per visit, repeats included.
    QStringList Visited;

private:
    // Each call records its name, then takes the front of that step's queue; a missing or used-up
    // queue answers OK, because operator[] inserts an empty vector. Example: with {"infill",
    // {Back}} the first infill visit answers Back and the second OK. None throws instead of
    // answering, so a step can be made to fail.
    TAssistantStep Step(const QString& name) {
        return [this, name](TFassadenSatz& satz) {
            Visited.append(name);
            std::vector<TModalResult>& answers = FScript[name];
            TModalResult answer = TModalResult::OK;
            if (!answers.empty()) {
                answer = answers.front();
                answers.erase(answers.begin());
            }
            if (answer == TModalResult::None) {
                throw std::runtime_error("step failed");
            }
            // The paths in Pfade differ only through this value, so the chain can pick a method's
            // path only after the widths step has answered OK.
            if (name == u"widths" && answer == TModalResult::OK) {
                satz.Fenstertyp = FMethode;
            }
            return answer;
        };
    }

    int FMethode;
    // Consumed as the run goes: answers are erased from the front, so the same object cannot
    // replay a script.
    std::map<QString, std::vector<TModalResult>> FScript;
};

// The path of each method when every step answers OK.
const std::map<int, QStringList>& Pfade() {
    // Built once on first call; method 300 has no mullion or transom steps but keeps the Psi
    // steps, and method 200 is the reverse.
    static const std::map<int, QStringList> pfade = {
        {100, QStringLiteral("widths mullions transoms screws infill mullionpsi transompsi editor")
                  .split(u' ')},
        {200, QStringLiteral("widths mullions transoms screws infill editor").split(u' ')},
        {300, QStringLiteral("widths screws infill mullionpsi transompsi editor").split(u' ')},
    };
    return pfade;
}

TEST(FacadeChain, OkWalksThePathOfTheMethod) {
    for (const auto& [methode, pfad] : Pfade()) {
        SCOPED_TRACE(methode);
        TFassadenSatz satz;
        ScriptedFacadeSteps steps(methode, {});
        EXPECT_EQ(RunFacadeChain(satz, steps.Steps()), TModalResult::OK);
        EXPECT_EQ(steps.Visited, pfad);
    }
}

// Back from any step shows the step before it on the method's path (from the screw fixing of
// method 300 that is the widths step), and the run goes on from there; the widths step has no
// way back.
TEST(FacadeChain, BackFromEveryStepReturnsToTheStepBeforeIt) {
    for (const auto& [methode, pfad] : Pfade()) {
        // k + 1 < size leaves out the editor, the last step, so Back is tried on every step that
        // has a later one.
        for (qsizetype k = 0; k + 1 < pfad.size(); ++k) {
            SCOPED_TRACE(testing::Message() << methode << " back in " << pfad[k].toStdString());
            TFassadenSatz satz;
            ScriptedFacadeSteps steps(methode, {{pfad[k], {TModalResult::Back}}});
            const TModalResult result = RunFacadeChain(satz, steps.Steps());
            // Back on the first step has nowhere to go and ends the run as Abort after one visit.
            if (k == 0) {
                EXPECT_EQ(result, TModalResult::Abort);
                EXPECT_EQ(steps.Visited, QStringList{QStringLiteral("widths")});
                continue;
            }
            EXPECT_EQ(result, TModalResult::OK);
            // The path up to step k, then the path again from the step before k to the end.
            // Example, method 200 with Back at transoms (k = 2): widths mullions transoms, then
            // mullions transoms screws infill editor.
            EXPECT_EQ(steps.Visited, pfad.mid(0, k + 1) + pfad.mid(k - 1));
        }
    }
}

TEST(FacadeChain, CancelOrAbortAnywhereEndsTheChain) {
    for (const auto& [methode, pfad] : Pfade()) {
        for (qsizetype k = 0; k + 1 < pfad.size(); ++k) {
            for (const TModalResult answer : {TModalResult::Abort, TModalResult::Cancel}) {
                SCOPED_TRACE(testing::Message()
                             << methode << " cancel in " << pfad[k].toStdString());
                TFassadenSatz satz;
                ScriptedFacadeSteps steps(methode, {{pfad[k], {answer}}});
                // Abort and Cancel both end the run with Abort, and no step after k is visited.
                EXPECT_EQ(RunFacadeChain(satz, steps.Steps()), TModalResult::Abort);
                EXPECT_EQ(steps.Visited, pfad.mid(0, k + 1));
            }
        }
    }
}

// The step answering None throws; the run then shows exactly one message, naming the infill
// dialog, and ends as Abort with infill the last visit.
TEST(FacadeChain, AFailingInfillStepIsReportedAndEndsTheChain) {
    TScriptedDialogResponder responder;
    // Messages shown while scoped exists go to responder, so they can be counted here.
    TScopedDialogResponder scoped(responder);
    TFassadenSatz satz;
    ScriptedFacadeSteps steps(100, {{QStringLiteral("infill"), {TModalResult::None}}});
    EXPECT_EQ(RunFacadeChain(satz, steps.Steps()), TModalResult::Abort);
    EXPECT_EQ(steps.Visited.join(u' '), QStringLiteral("widths mullions transoms screws infill"));
    ASSERT_EQ(responder.Messages().size(), 1u);
    EXPECT_EQ(responder.Messages()[0].Text, QStringLiteral("Fehler in Tfmain.ShowFassGlas"));
}

TEST(FacadeChain, StepsWithoutADialogArePassedInTheDirectionOfTravel) {
    TFassadenSatz satz;
    // Infill answers Back once, so the run goes back past the emptied screws step to transoms and
    // then forward again.
    ScriptedFacadeSteps scripted(100, {{QStringLiteral("infill"), {TModalResult::Back}}});
    TFacadeChainSteps steps = scripted.Steps();
    // An empty step is skipped in whichever direction the run is going: going back from infill,
    // screws is passed over and transoms is shown; going forward, the two Psi steps are passed
    // over on the way to the editor.
    steps.Verschraubung = {};
    steps.PsiPfosten = {};
    steps.PsiRiegel = {};
    EXPECT_EQ(RunFacadeChain(satz, steps), TModalResult::OK);
    EXPECT_EQ(scripted.Visited.join(u' '),
              QStringLiteral("widths mullions transoms infill transoms infill editor"));
    // With every step empty, not even the widths step can answer OK, and the run ends as Abort.
    EXPECT_EQ(RunFacadeChain(satz, TFacadeChainSteps{}), TModalResult::Abort);
}

} // namespace
} // namespace vitrano
