#include "ShellFixture.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "reports/WESReport.h"
#include "shell/ContactData.h"
#include "shell/TFRSprache.h"
#include "shell/TInfoBox.h"
#include "shell/Tfmain.h"
#include "ui/comparison/TFRWes.h"
#include "ui/editor/TFRSpaltenbr.h"
#include "ui/editor/TFRskalieren.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFAssbreite.h"
#include "ui/facade/TFRmeldungPSIpaneel.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERAssistent.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/rating/TFrEditSystemdata.h"
#include "ui/rating/TFrameWERDetails.h"
#include "ui/sidedialogs/TFRfarbe.h"
#include "ui/sidedialogs/TFRprePrintOptions.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TFrObjekt.h"
#include "ui/sidedialogs/TfrmDetails.h"
#include "ui/sidedialogs/TfrmElementInfo.h"
#include "ui/singlefield/TFRmeldungPSIeinsatzelement.h"
#include "ui/singlefield/Tfeinzel.h"
#include "ui/window/TFRMeldungPSI.h"
#include "ui/window/TFRMeldungPSI2.h"
#include "ui/window/TFRMeldungSprossen.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRfenstertyp.h"
#include "ui/window/TFRinfoPSI.h"
#include "ui/window/TFRsprossen.h"
#include "ui/window/TFRverschraubung.h"
#include "ui/window/TFassGlas.h"
#include "ui/window/TfrPsi.h"

namespace vitrano {
namespace {

// Started with one shipped language file active; the forms built so far are created, shown and
// translated.
class TranslationCoverageTest : public test::ShellTest,
                                public testing::WithParamInterface<const char*> {
protected:
    // The German texts of the forms and the catalogue that the active file lacks. Only names,
    // addresses and numbers stay as they are.
    QStringList MissingAfterBuildingTheForms() {
        for (const char* name : {"english.txt", "francais.txt"}) {
            EXPECT_TRUE(
                QFile::copy(QStringLiteral(VITRANO_DATA_DIR "/") + QString::fromLatin1(name),
                            PathOf(QString::fromLatin1(name))));
        }
        Translator().SetSprachDatei(PathOf(QString::fromLatin1(GetParam())));
        EXPECT_TRUE(Translator().Uebersetzen());
        FRStringResource().Uebersetzen(Translator());
        {
            Tfmain window;
            window.show();
            TInfoBox info(&window);
            info.show();
            TFRSprache sprache(&window);
            TFRfensterPsi fensterPsi(&window);
            TFRMeldungPSI meldungPsi(&window);
            TFRMeldungPSI2 meldungPsi2(&window);
            TFRinfoPSI infoPsi(&window);
            TfrPsi psi(&window);
            TFRfenstertyp fenstertyp(&window);
            TFRfensterrahmen fensterrahmen(&window);
            for (int typ = 1; typ <= 9; ++typ) {
                fensterrahmen.FenstertypAnzeigen(typ);
            }
            // The captions of the energy rating and its hot-box test.
            TFassadenSatz rating;
            rating.WindowEnergyType = QStringLiteral("wer");
            rating.HotBox = true;
            fensterrahmen.SetDatensatz(&rating);
            fensterrahmen.SetDatensatz(nullptr);
            TFassGlas glas(&window);
            TGlasAuftrag schritt;
            schritt.Assistent = true;
            glas.Vorbereiten(nullptr, schritt);
            glas.show();
            // The editor, in the window view and in the facade view.
            TFassadenSatz fenster;
            fenster.SetFenstertyp(1);
            window.Editor().SetDatensatz(&fenster);
            window.Editor().show();
            window.Editor().close();
            TFassadenSatz fassade;
            fassade.Fassade = true;
            fassade.SetFassadenTyp(100, 3, 2, 6.0, 6.0);
            window.Editor().SetDatensatz(&fassade);
            window.Editor().show();
            window.Editor().close();
            // Moving a border, side by side and one above the other, and the column width.
            for (const int zweite : {2, 4}) {
                for (TElement& element : fassade.Elemente) {
                    element.Checked = false;
                }
                fassade.Elemente.GetItem(1).Checked = true;
                fassade.Elemente.GetItem(zweite).Checked = true;
                TFRskalieren skalieren(&window);
                skalieren.SetDatensatz(&fassade);
                skalieren.show();
            }
            TFRSpaltenbr spaltenbreite(&window);
            // The single-field form with each facade method's screw-fixing note.
            Tfeinzel& einzel = window.Editor().Einzel();
            for (const int methode : {100, 200, 300}) {
                fassade.Fenstertyp = methode;
                fassade.VerschraubungDeltaU = methode == 300 ? 0.0 : 0.5;
                einzel.SetDatensatz(&fassade);
                einzel.SetFeld(1, 1);
                einzel.show();
                einzel.close();
            }
            TFRmeldungPSIeinsatzelement meldungEinsatzelement(&window);
            TFRsprossen sprossen(&window);
            TFRMeldungSprossen meldungSprossen(&window);
            TFRverschraubung verschraubung(&window);
            TFAssbreite fassbreite(&window);
            TFassvertikal fassvertikal(&window);
            TFWERAssistent werAssistent(&window);
            TFRAirLeakage airLeakage(&window);
            TFWERatingTable ratingTable(&window);
            TFrameWERDetails werDetails(&window);
            TFrEditSystemdata systemdata(&window);
            // The editor's side dialogs; the calculator lives with the main window.
            window.TauwasserCalculator().show();
            TfrmElementInfo elementInfo(&window);
            elementInfo.show();
            TfrmDetails details(&window);
            TFrObjekt objekt(&window);
            TFRprePrintOptions printOptions(&window);
            TFRfarbe farbe(&window);
            // The facade spacer dialog and its hint on manual infills.
            Tfasspsi fassPsi(&window);
            TFRmeldungPSIpaneel meldungPsiPaneel(&window);
            // The comparison with its two warnings, its window error and its printed sheet.
            TWESDatensatz vergleich;
            TFRWes& wes = window.WESForm();
            wes.SetDatensatz(&vergleich);
            wes.show();
            for (int i = 0; i < 3; ++i) {
                Responder.QueueMessageAnswer(TModalResult::OK);
            }
            wes.BRechnenClick();
            wes.FensterDruckenClick(1);
            vergleich.UWertManuell1 = vergleich.FlaecheManuell1 = true;
            wes.SetDatensatz(&vergleich);
            wes.BRechnenClick();
            const TWESReport sheet(vergleich, QString());
            for (const QString& label : TWESReport::LabelNames()) {
                sheet.Variable(label);
            }
        }

        const TGlobalSettings& settings = GlobalSettings();
        QStringList asIs{settings.ProgramTitle,
                         settings.ProgramTitle + " " + settings.ProgramVersion.left(3),
                         settings.ProgramTitle + " ©",
                         "Version: " + settings.ProgramVersion,
                         ContactData().Phone,
                         ContactData().WebSite,
                         ContactData().SupportMail};
        asIs << ContactData().MakerLines;
        for (const TPartner& partner : ContactData().Partners) {
            asIs << partner.Name << partner.WebSite;
        }
        QStringList missing;
        // The active file's own dictionary: a text it lacks would show in English (or German).
        for (const QString& text : Translator().Dictionary().Untranslated()) {
            if (!asIs.contains(text)) {
                missing << text;
            }
        }
        return missing;
    }
};

// Every caption of the forms built so far and every catalogue message has a line in each
// shipped language file: English, so that a partial language file falls back to English instead
// of showing German, and French, so that the French interface is French throughout.
TEST_P(TranslationCoverageTest, FileCoversEveryCaptionOfTheForms) {
    const QStringList missing = MissingAfterBuildingTheForms();
    // The catalogue went through the active file.
    EXPECT_NE(Msg("strZeile"), QStringLiteral("Zeile"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLanguages, TranslationCoverageTest, testing::Values("english.txt", "francais.txt"),
    [](const testing::TestParamInfo<const char*>& parameter) {
        return QString::fromLatin1(parameter.param).section(QLatin1Char('.'), 0, 0).toStdString();
    });

} // namespace
} // namespace vitrano
