// The energy rating driven through its real dialogs from the main window's button.

#include "ShellFixture.h"
#include "rating/EnergyRating.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/LazyTree.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

namespace vitrano {
namespace {

class EnergyRatingFlow : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(VITRANO_DATA_DIR "/windowsystemdata.xml"),
                                PathOf(QStringLiteral("windowsystemdata.xml"))));
    }

    template <class W = QWidget>
    static W* Part(QDialog& dialog, const char* name) {
        auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Activate(QDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void Type(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    static void Type(QDialog& dialog, const char* name, const QString& text) {
        Type(Part(dialog, name), text);
    }
    static void Press(QWidget* button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    static void Press(QDialog& dialog, const char* name) { Press(Part(dialog, name)); }

    // The first step: detailed values (as preselected) or the hot-box value.
    void ChooseInTheAssistant(bool hotBox) {
        Responder.QueueModalAction([hotBox](QDialog& dialog) {
            Activate(dialog);
            EXPECT_TRUE(Part<QRadioButton>(dialog, "rbDetailed")->isChecked());
            if (hotBox) {
                Press(dialog, "rbHotBox");
            }
            Press(dialog, "bNext");
        });
    }

    // The frame step takes the first system of the neutral manufacturer.
    void FramesFromTheCatalogue() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            auto& rahmen = dynamic_cast<TFRfensterrahmen&>(dialog);
            TLazyTree* baum = rahmen.fWERData->Tree();
            QTreeWidgetItem* hersteller = baum->topLevelItem(0);
            ASSERT_NE(hersteller, nullptr);
            baum->expandItem(hersteller);
            ASSERT_GT(hersteller->childCount(), 0);
            QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                              baum->visualItemRect(hersteller->child(0)).center());
            Press(rahmen.Bok);
        });
    }

    void HotBoxFrame() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            auto& rahmen = dynamic_cast<TFRfensterrahmen&>(dialog);
            Type(rahmen.fneUwHotbox, QStringLiteral("1,2"));
            Type(rahmen.eHotBoxProduct, QStringLiteral("Box 7"));
            Type(rahmen.EmaterialNein, QStringLiteral("Holz"));
            Press(rahmen.Bok);
        });
    }

    void ManualInfill() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            Press(dialog, "CBXmanuell");
            Type(dialog, "Eprodukt", QStringLiteral("Isolierglas"));
            Type(dialog, "FNug", QStringLiteral("1,1"));
            Type(dialog, "fneGWert", QStringLiteral("63"));
            Press(dialog, "Bok");
        });
    }

    // The catalogue's frames are no table frames: the spacer psi is typed in; the psi hint that
    // follows is passed.
    void ManualSpacer() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            if (!Part<QCheckBox>(dialog, "cbxmanuell")->isChecked()) {
                Press(dialog, "cbxmanuell");
            }
            Type(dialog, "txtAbstandR", QStringLiteral("Edelstahl"));
            if (Part(dialog, "nePsiFenster")->isVisible()) {
                Type(dialog, "nePsiFenster", QStringLiteral("0,04"));
            }
            Press(dialog, "Bok");
        });
    }

    void AirLeakage(const char* button, const char* leakage = "0,5") {
        Responder.QueueModalAction([button, leakage](QDialog& dialog) {
            Activate(dialog);
            EXPECT_EQ(Part<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&Weiter >"));
            EXPECT_TRUE(Part(dialog, "Bback")->isVisible());
            Type(dialog, "fneAirLeakage", QString::fromLatin1(leakage));
            Press(dialog, button);
        });
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const TShownDialog& dialog : Responder.ShownDialogs()) {
            shown.push_back(dialog.ClassName.section(QStringLiteral("::"), 1).toStdString());
        }
        return shown;
    }

    static void ExpectProjectButtons(Tfmain& window) {
        for (const char* enabled : {"lblNew", "Beditor"}) {
            EXPECT_TRUE(window.findChild<QPushButton*>(QString::fromLatin1(enabled))->isEnabled())
                << enabled;
        }
        for (const char* disabled : {"Beinzel", "Bassi", "sbWER"}) {
            EXPECT_FALSE(window.findChild<QPushButton*>(QString::fromLatin1(disabled))->isEnabled())
                << disabled;
        }
    }
};

TEST_F(EnergyRatingFlow, DetailedValuesFromACatalogueSystemBecomeTheRatedProject) {
    Tfmain window;
    window.show();
    ChooseInTheAssistant(false);
    FramesFromTheCatalogue();
    ManualInfill();
    ManualSpacer();
    // Whatever psi hint the spacer raises is passed; then the air leakage.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        if (dialog.objectName() == u"FRAirLeakage") {
            Type(dialog, "fneAirLeakage", QStringLiteral("0,5"));
            Press(dialog, "Bok");
        } else {
            Press(dialog, "Bweiter");
        }
    });
    // The air leakage, when the step before was a hint; then the editor ends the flow.
    Responder.QueueModalAction([](QDialog& dialog) {
        if (dialog.objectName() == u"FRAirLeakage") {
            Activate(dialog);
            Type(dialog, "fneAirLeakage", QStringLiteral("0,5"));
            Press(dialog, "Bok");
        } else {
            dialog.done(static_cast<int>(TModalResult::OK));
        }
    });
    Responder.QueueModalAnswer(TModalResult::OK);
    window.sbWERClick();

    const std::vector<std::string> shown = Shown();
    ASSERT_GE(shown.size(), 5U);
    EXPECT_EQ(shown[0], "TFWERAssistent");
    EXPECT_EQ(shown[1], "TFRfensterrahmen");
    EXPECT_EQ(shown[2], "TFassGlas");
    EXPECT_EQ(shown[3], "TFRfensterPsi");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "TFRAirLeakage"), 1);
    EXPECT_EQ(shown.back(), "TfrmEditor");
    const TFassadenSatz& projekt = window.FDatei;
    EXPECT_TRUE(projekt.IsEnergyRating());
    EXPECT_FALSE(projekt.HotBox);
    EXPECT_EQ(projekt.Fenstertyp, 8);
    EXPECT_EQ(projekt.Elemente.Count(), 2);
    EXPECT_DOUBLE_EQ(projekt.Airleakage, 0.5);
    EXPECT_GT(projekt.ErgebnisUwertGesamt, 0.0);
    EXPECT_LT(RatingIndexOf(projekt), NoRatingIndex);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    EXPECT_FALSE(window.ProjectSaved());
    ExpectProjectButtons(window);
}

TEST_F(EnergyRatingFlow, HotBoxValueWithBackFromTheAirLeakageToTheInfill) {
    Tfmain window;
    window.show();
    ChooseInTheAssistant(true);
    HotBoxFrame();
    ManualInfill();
    ManualSpacer();
    AirLeakage("Bback");
    // Back from the air leakage of a hot-box window leads to the infill.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FassGlas"));
        Press(dialog, "Bok");
    });
    ManualSpacer();
    AirLeakage("Bok", "0,3");
    Responder.QueueModalAnswer(TModalResult::OK); // the editor
    window.sbWERClick();

    EXPECT_EQ(Shown(), (std::vector<std::string>{"TFWERAssistent", "TFRfensterrahmen", "TFassGlas",
                                                 "TFRfensterPsi", "TFRAirLeakage", "TFassGlas",
                                                 "TFRfensterPsi", "TFRAirLeakage", "TfrmEditor"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
    const TFassadenSatz& projekt = window.FDatei;
    EXPECT_TRUE(projekt.IsEnergyRating());
    EXPECT_TRUE(projekt.HotBox);
    EXPECT_DOUBLE_EQ(projekt.UValueHotBox, 1.2);
    EXPECT_DOUBLE_EQ(GetUwWER(projekt), 1.2);
    EXPECT_DOUBLE_EQ(projekt.Airleakage, 0.3);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    ExpectProjectButtons(window);
}

TEST_F(EnergyRatingFlow, CancelInTheAssistantOrAbortInTheAirLeakageKeepsThePreviousProject) {
    Tfmain window;
    window.show();
    window.FDatei.Objektdaten.Objekt = QStringLiteral("Altbau");
    Responder.QueueModalAnswer(TModalResult::Cancel);
    window.sbWERClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"TFWERAssistent"});

    ChooseInTheAssistant(true);
    HotBoxFrame();
    ManualInfill();
    ManualSpacer();
    AirLeakage("Bcancel");
    window.sbWERClick();
    EXPECT_EQ(window.FDatei.Objektdaten.Objekt, QStringLiteral("Altbau"));
    EXPECT_FALSE(window.FDatei.IsEnergyRating());
    EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    EXPECT_EQ(Responder.PendingModalAnswers(), 0U);
}

TEST_F(EnergyRatingFlow, SystemdataButtonOpensTheEditorOnTheProgramFoldersCatalogue) {
    Tfmain window;
    window.show();
    Responder.QueueModalAction([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FrEditSystemdata"));
        auto* baum = dialog.findChild<QTreeWidget*>(QStringLiteral("tvHersteller"));
        ASSERT_NE(baum, nullptr);
        EXPECT_GT(baum->topLevelItemCount(), 0);
        EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("neutral"));
        dialog.close();
    });
    window.bEditSystemdataClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"TFrEditSystemdata"});
    EXPECT_TRUE(Responder.Unexpected().empty());
}

} // namespace
} // namespace vitrano
