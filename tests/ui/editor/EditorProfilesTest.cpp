// "Alle Pfosten" and "Alle Riegel" of the editor on facades of the component method.

#include "EditorFixture.h"
#include "shell/DialogDriving.h"
#include "ui/editor/EditorCommands.h"
#include "ui/facade/TFassvertikal.h"

#include <QCheckBox>
#include <QPushButton>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::Type;

// The profile dialog belongs to the test; TearDown detaches it from the editor before destroying
// it, so the editor is not left pointing at a deleted dialog.
class EditorProfiles : public test::EditorTest {
protected:
    void SetUp() override {
        test::EditorTest::SetUp();
        Profile = std::make_unique<TFassvertikal>();
        Editor->SetFassvertikal(Profile.get());
    }

    void TearDown() override {
        Editor->SetFassvertikal(nullptr);
        Profile.reset();
        test::EditorTest::TearDown();
    }

    std::unique_ptr<TFassvertikal> Profile;
};

TEST_F(EditorProfiles, AllMullionsWritesTheProfilesAndCalculatesAgain) {
    TFassadenSatz satz = test::Fassade(100, 3, 2);
    Zeige(satz);
    const double vorher = satz.ErgebnisUwertGesamt;
    bool mitZurueck = true;
    // The action records whether the back button is visible and ticks each manual box only if it
    // is unticked, since Press toggles it.
    Responder.QueueModalAction([&mitZurueck](QDialog& dialog) {
        Activate(dialog);
        mitZurueck = Part<QPushButton>(dialog, "Bzuruck")->isVisible();
        EXPECT_EQ(Part<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&OK"));
        for (const char* box : {"cbxManuell1", "cbxManuell2"}) {
            if (!Part<QCheckBox>(dialog, box)->isChecked()) {
                Press(dialog, box);
            }
        }
        Type(dialog, "rUWertA", QStringLiteral("3"));
        Type(dialog, "rBreiteAmm", QStringLiteral("100"));
        Type(dialog, "EmaterialA", QStringLiteral("Stahl"));
        Type(dialog, "rUWertI", QStringLiteral("3"));
        Type(dialog, "rBreiteImm", QStringLiteral("120"));
        Type(dialog, "EmaterialI", QStringLiteral("Stahl innen"));
        Press(dialog, "Bok");
    });
    Editor->RunCommand(TEditorCommand::AllePfosten);

    EXPECT_FALSE(mitZurueck);
    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_EQ(Editor->UndoCount(), 1);
    // The printed frame name takes the outer material.
    EXPECT_EQ(satz.DruckRahmen, QStringLiteral("Stahl"));
    const TRahmen& mitte = satz.GetElement(2, 2)->Rahmen;
    // Field (2,2) lies between two inner mullions, so its 0.06 m is half of the 120 mm inner
    // width; the border field (1,1) gets the full 100 mm outer width as 0.1 m.
    EXPECT_NEAR(mitte.Rahmenbreite.Links, 0.06, 1e-9);
    EXPECT_EQ(mitte.Bezeichnung.Rechts, QStringLiteral("Stahl innen (man)"));
    EXPECT_NEAR(satz.GetElement(1, 1)->Rahmen.Rahmenbreite.Links, 0.1, 1e-9);
    // Transoms stay as they were.
    EXPECT_NEAR(mitte.Rahmenbreite.Oben, 0.025, 1e-9);
    // Wider and worse profiles: the record was calculated again.
    EXPECT_GT(satz.ErgebnisUwertGesamt, vorher);
    EXPECT_GT(Aenderungen, 0);
}

TEST_F(EditorProfiles, CancelledAllTransomsLeavesRecordAndUndoAsTheyWere) {
    TFassadenSatz satz = test::Fassade(100, 2, 3);
    Zeige(satz);
    // The copy is taken before the command; the 200 mm width typed into the cancelled dialog must
    // not reach the record.
    const TFassadenSatz vorher = satz;
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        Type(dialog, "rBreiteAmm", QStringLiteral("200"));
        Press(dialog, "Babort");
    });
    Editor->RunCommand(TEditorCommand::AlleRiegel);
    EXPECT_EQ(Editor->UndoCount(), 0);
    // Element (1,1) is item 0 of the copy's element list.
    EXPECT_EQ(satz.GetElement(1, 1)->Rahmen.Rahmenbreite,
              vorher.Elemente.GetItem(0).Rahmen.Rahmenbreite);
    EXPECT_EQ(satz.ErgebnisUwertGesamt, vorher.ErgebnisUwertGesamt);
    EXPECT_EQ(Aenderungen, 0);
}

} // namespace
} // namespace vitrano
