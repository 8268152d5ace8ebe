// The energy saving comparison from the main window: its button opens the form on the main
// window's comparison record, comparison files come in through Open, and the form's save
// commands write them and name them in the caption.

#include "DialogDriving.h"
#include "ShellFixture.h"
#include "common/WorkedComparison.h"
#include "core/WESDatensatz.h"
#include "files/ComparisonFile.h"
#include "files/ProjectFile.h"
#include "files/XmlFile.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/comparison/TFRWes.h"
#include "ui/comparison/TFrameFenster.h"
#include "ui/editor/TfrmEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace vitrano {
namespace {

class ComparisonShellTest : public test::ShellTest {
protected:
    static QString Zahl(const char* text) {
        return QString::fromLatin1(text).replace(u'.', QLocale().decimalPoint());
    }

    // A window of type 1, 1.23 m x 1.48 m, saved as a project; empty when it cannot be saved.
    QString FensterProjekt() const {
        const QString projekt = PathOf("fenster.xucw");
        TFassadenSatz fenster;
        fenster.SetFenstertyp(1);
        fenster.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
        return SaveProjectFile(projekt, fenster).Ok() ? projekt : QString();
    }

    // The object names of the dialogs shown so far.
    std::vector<std::string> Gezeigt() const {
        std::vector<std::string> shown;
        for (const TShownDialog& dialog : Responder.ShownDialogs()) {
            shown.push_back(dialog.ObjectName.toStdString());
        }
        return shown;
    }

    // The next modal dialog is the comparison form; the action works in it, then "Zurück".
    void InDerForm(std::function<void(TFRWes&)> action) {
        Responder.QueueModalAction([action](QDialog& dialog) {
            auto& form = dynamic_cast<TFRWes&>(dialog);
            action(form);
            form.BZurueck->click();
        });
    }

    // A window project of type 1, 1.23 m by 1.48 m.
    QString FensterDatei() const {
        const QString path = PathOf("fenster.xucw");
        TFassadenSatz fenster;
        fenster.SetFenstertyp(1);
        fenster.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
        EXPECT_TRUE(SaveProjectFile(path, fenster).Ok());
        return path;
    }

    static QByteArray AlsText(const TWESDatensatz& satz) {
        TXmlFileOptions options;
        options.WithHeader = false;
        return FileSerializer(options).Serialize(satz);
    }

    static QByteArray Inhalt(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The identifiers of the messages shown while the action runs.
    std::vector<std::string> MeldungenBei(const std::function<void()>& action) {
        const std::size_t vorher = Responder.Messages().size();
        action();
        std::vector<std::string> meldungen;
        for (std::size_t i = vorher; i < Responder.Messages().size(); ++i) {
            meldungen.push_back(Responder.Messages()[i].Identifier.toStdString());
        }
        return meldungen;
    }
};

TEST_F(ComparisonShellTest, AComparisonFileOpenedInTheMainWindowIsShownByItsButton) {
    const QString path = PathOf("vergleich.xwes");
    ASSERT_TRUE(SaveComparisonFile(path, test::WorkedComparison()).Ok());
    Tfmain window;
    window.show();
    ChooseFile(path);
    window.btnLadenClick();
    ASSERT_EQ(window.ProjectKind(), ProjectKind::WindowEnergySaving);
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + path);

    QString waermebedarf;
    InDerForm([&waermebedarf](TFRWes& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Window energy saving"));
        waermebedarf = form.edtDiffWaermebedarf->text();
    });
    window.sbWESClick();
    EXPECT_EQ(waermebedarf, Zahl("270.00"));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(ComparisonShellTest, SaveAsWritesTheComparisonAndNamesItInTheCaption) {
    Tfmain window;
    window.show();
    window.lblNewClick();
    const QString path = PathOf("neu.xwes");
    InDerForm([this, path](TFRWes& form) {
        form.Panel(1)->cbxUWertManuell->click();
        form.Panel(1)->edtUWert->setText(Zahl("1.3"));
        ChooseFile(PathOf("neu"));
        form.BSpeichernUnter->click();
    });
    window.sbWESClick();
    TWESDatensatz gelesen;
    ASSERT_TRUE(LoadComparisonFile(path, gelesen).Ok());
    EXPECT_TRUE(gelesen.UWertManuell1);
    EXPECT_NEAR(gelesen.UWert1, 1.3, 1e-9);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, path);
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + path);
    EXPECT_TRUE(window.ProjectSaved());
    EXPECT_EQ(window.ProjectKind(), ProjectKind::WindowEnergySaving);
}

// Save writes the comparison under its own name; with a project file as the current file it
// asks for a comparison name instead of writing the project there.
TEST_F(ComparisonShellTest, SaveNeverWritesTheComparisonIntoAProjectFile) {
    const QString projekt = FensterProjekt();
    ASSERT_FALSE(projekt.isEmpty());
    Tfmain window;
    window.show();
    ChooseFile(projekt);
    window.btnLadenClick();
    ASSERT_EQ(GlobalSettings().CurrentProjectFile, projekt);
    QFile vorher(projekt);
    ASSERT_TRUE(vorher.open(QIODevice::ReadOnly));
    const QByteArray inhalt = vorher.readAll();
    vorher.close();

    InDerForm([this](TFRWes& form) {
        ChooseFile(PathOf("vergleich.xwes"));
        form.BSpeichern->click();
        // Saved once under its name, the next Save writes there without asking.
        form.Panel(2)->edtAnzahl->setText(QStringLiteral("2"));
        form.BSpeichern->click();
    });
    window.sbWESClick();
    QFile nachher(projekt);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), inhalt);
    TWESDatensatz gelesen;
    ASSERT_TRUE(LoadComparisonFile(PathOf("vergleich.xwes"), gelesen).Ok());
    EXPECT_EQ(gelesen.AnzahlFenster2, 2);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, PathOf("vergleich.xwes"));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(ComparisonShellTest, OpenInTheFormLoadsAComparisonFileAndShowsIt) {
    const QString path = PathOf("beispiel.xwes");
    ASSERT_TRUE(SaveComparisonFile(path, test::WorkedComparison()).Ok());
    Tfmain window;
    window.show();
    window.lblNewClick();
    QString vorher;
    QString nachher;
    InDerForm([&](TFRWes& form) {
        vorher = form.edtDiffWaermebedarf->text();
        Responder.QueueMessageAnswer(TModalResult::No); // the new project is not saved
        ChooseFile(path);
        form.BOeffnen->click();
        nachher = form.edtDiffWaermebedarf->text();
    });
    window.sbWESClick();
    EXPECT_EQ(vorher, Zahl("0.00"));
    EXPECT_EQ(nachher, Zahl("270.00"));
    EXPECT_EQ(window.WESDatei().UWert2, 2.8);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, path);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(ComparisonShellTest, APictureClickOpensTheEditorOnThatWindowAndGivesItBackAfterwards) {
    const QString projekt = FensterProjekt();
    ASSERT_FALSE(projekt.isEmpty());
    Tfmain window;
    window.show();
    window.lblNewClick();
    TFassadenSatz* imEditor = nullptr;
    TFassadenSatz* const editorVorher = window.Editor().Datensatz();
    InDerForm([&](TFRWes& form) {
        ChooseFile(projekt);
        Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& editor) {
            imEditor = dynamic_cast<TfrmEditor&>(editor).Datensatz();
        });
        QTest::mouseClick(form.Panel(2)->imgFenster, Qt::LeftButton);
    });
    window.sbWESClick();
    EXPECT_EQ(imEditor, &window.WESDatei().Fenster2);
    EXPECT_EQ(window.Editor().Datensatz(), editorVorher);
    EXPECT_EQ(Gezeigt(), (std::vector<std::string>{"FRWes", "dlgopen", "frmEditor"}));
}

TEST_F(ComparisonShellTest, PrintingAWindowRunsTheEditorsPrintCommandOnIt) {
    const QString projekt = FensterProjekt();
    ASSERT_FALSE(projekt.isEmpty());
    Tfmain window;
    window.show();
    window.lblNewClick();
    TFassadenSatz* gedruckt = nullptr;
    InDerForm([&](TFRWes& form) {
        ChooseFile(projekt);
        form.Panel(1)->btnFensterAuswaehlen->click();
        // The editor's print options come first; cancelled, nothing is printed.
        Responder.QueueModalAnswer(TModalResult::Cancel,
                                   [&](QDialog&) { gedruckt = window.Editor().Datensatz(); });
        form.Panel(1)->btnFensterDrucken->click();
    });
    window.sbWESClick();
    EXPECT_EQ(gedruckt, &window.WESDatei().Fenster1);
    EXPECT_EQ(Gezeigt(), (std::vector<std::string>{"FRWes", "dlgopen", "FRprePrintOptions"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// Every kind of change in the form makes the comparison one New asks about; answered No, New
// starts an empty comparison.
TEST_F(ComparisonShellTest, AComparisonChangedInTheFormIsAskedAboutBeforeNew) {
    const QString projekt = FensterDatei();
    const std::vector<std::pair<const char*, std::function<void(TFRWes&)>>> aenderungen{
        {"heating period typed",
         [](TFRWes& form) { test::Type(form.edtDauerHeizperiode, QStringLiteral("180")); }},
        {"currency chosen",
         [](TFRWes& form) {
             form.cbWaehrung->setFocus();
             QTest::keyClick(form.cbWaehrung, Qt::Key_Down);
         }},
        {"manual U-value ticked",
         [](TFRWes& form) { test::Press(form.Panel(1)->cbxUWertManuell); }},
        {"count typed",
         [](TFRWes& form) { test::Type(form.Panel(2)->edtAnzahl, QStringLiteral("3")); }},
        {"window chosen",
         [this, projekt](TFRWes& form) {
             ChooseFile(projekt);
             test::Press(form.Panel(1)->btnFensterAuswaehlen);
         }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        SCOPED_TRACE(name);
        Tfmain window;
        window.show();
        ASSERT_TRUE(window.ProjectSaved());
        InDerForm([&aendern](TFRWes& form) {
            test::Activate(form);
            aendern(form);
        });
        window.sbWESClick();
        EXPECT_FALSE(window.ProjectSaved());
        EXPECT_NE(AlsText(window.WESDatei()), AlsText(TWESDatensatz()));

        Responder.QueueMessageAnswer(TModalResult::No);
        EXPECT_EQ(MeldungenBei([&window] { window.lblNewClick(); }),
                  std::vector<std::string>{"strWantSave"});
        EXPECT_EQ(AlsText(window.WESDatei()), AlsText(TWESDatensatz()));
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// Yes saves the comparison, into a comparison file of its own although a window project is the
// current file; Cancel on Exit keeps the program and the change.
TEST_F(ComparisonShellTest, YesSavesTheChangedComparisonAndCancelKeepsIt) {
    const QString projekt = FensterDatei();
    const QByteArray projektInhalt = Inhalt(projekt);
    Tfmain window;
    window.show();
    ChooseFile(projekt);
    window.btnLadenClick();
    InDerForm([](TFRWes& form) {
        test::Activate(form);
        test::Type(form.edtDauerHeizperiode, QStringLiteral("180"));
    });
    window.sbWESClick();

    Responder.QueueMessageAnswer(TModalResult::Cancel);
    EXPECT_EQ(MeldungenBei([&window] { window.BEndeClick(); }),
              std::vector<std::string>{"strWantSave"});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.WESDatei().DauerHeizperiode, 180);

    Responder.QueueMessageAnswer(TModalResult::Yes);
    ChooseFile(PathOf("vergleich"));
    window.lblNewClick();
    TWESDatensatz gelesen;
    ASSERT_TRUE(LoadComparisonFile(PathOf("vergleich.xwes"), gelesen).Ok());
    EXPECT_EQ(gelesen.DauerHeizperiode, 180);
    EXPECT_EQ(Inhalt(projekt), projektInhalt);
    EXPECT_EQ(AlsText(window.WESDatei()), AlsText(TWESDatensatz()));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// A comparison opened and closed unchanged, or changed and saved, is nothing to ask about: not
// even when the form shows a stored value rounded or a window's calculated U-value in place of
// the one stored.
TEST_F(ComparisonShellTest, AnUnchangedOrSavedComparisonIsNotAskedAbout) {
    TWESDatensatz gespeichert;
    ASSERT_TRUE(LoadProjectFile(FensterDatei(), gespeichert.Fenster1).Ok());
    gespeichert.UWert1 = 9.876; // not manual: the form shows the window's own U-value
    gespeichert.MittlereAussentemperatur = 4.125;
    const QString datei = PathOf("vergleich.xwes");
    struct TFall {
        const char* Name;
        std::function<void(TFRWes&)> InDerForm;
        int TageInDerDatei = 180;
        bool HauptfensterSpeichert = false;
    };
    const std::vector<TFall> faelle{
        {"closed unchanged", [](TFRWes&) {}, 250},
        {"saved in the form",
         [](TFRWes& form) {
             test::Type(form.edtDauerHeizperiode, QStringLiteral("180"));
             test::Press(form.BSpeichern);
         }},
        {"saved under a new name in the form",
         [this, datei](TFRWes& form) {
             test::Type(form.edtDauerHeizperiode, QStringLiteral("180"));
             ChooseFile(datei);
             test::Press(form.BSpeichernUnter);
         }},
        {"saved by the main window",
         [](TFRWes& form) { test::Type(form.edtDauerHeizperiode, QStringLiteral("180")); }, 180,
         true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        ASSERT_TRUE(SaveComparisonFile(datei, gespeichert).Ok());
        Tfmain window;
        window.show();
        window.lblNewClick(); // a new project counts as unsaved until a file is opened
        Responder.QueueMessageAnswer(TModalResult::No);
        ChooseFile(datei);
        window.btnLadenClick();
        InDerForm([&fall](TFRWes& form) {
            test::Activate(form);
            fall.InDerForm(form);
        });
        window.sbWESClick();
        if (fall.HauptfensterSpeichert) {
            window.btnSpeichernClick();
        }
        EXPECT_TRUE(window.ProjectSaved());
        EXPECT_EQ(MeldungenBei([&window] { window.lblNewClick(); }), std::vector<std::string>{});
        TWESDatensatz gelesen;
        ASSERT_TRUE(LoadComparisonFile(datei, gelesen).Ok());
        EXPECT_EQ(gelesen.DauerHeizperiode, fall.TageInDerDatei);
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

} // namespace
} // namespace vitrano
