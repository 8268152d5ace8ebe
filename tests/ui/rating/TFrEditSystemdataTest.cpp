/*
 * Drives the window-system catalogue editor through its tree, grid, combo box and buttons, and
 * checks what it shows, saves and asks. For each test the fixture points the global program folder
 * at a fresh temporary directory and writes a two-manufacturer catalogue there. It keeps the
 * file's bytes and restores the previous settings afterwards. A scripted responder stays installed
 * throughout and answers queued message boxes and modal dialogs; file dialogs are answered by
 * selecting a path and then OK. Helpers select tree nodes by clicking them and type into grid
 * cells through the editor that F2 opens.
 */
#include "ui/rating/TFrEditSystemdata.h"

#include "core/GlobalSettings.h"
#include "files/CatalogueFile.h"
#include "files/NumberFormat.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/common/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

QString D(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             TNumberFormat::Current().DecimalSeparator);
}

// Two manufacturers: "Alpha" with the systems "A1" (wood, Uf 1.1) and "A2", "Beta" with "B1".
TWERSystem Katalog() {
    TWERSystem katalog;
    TWERManufacturer& alpha = katalog.Manufacturers.Add();
    alpha.Name = QStringLiteral("Alpha");
    TWERWindowSystem& a1 = alpha.Systems.Add();
    a1.Name = QStringLiteral("A1");
    a1.Material = QStringLiteral("wood");
    // Only A1 gets a material and a Uf value; A2 and B1 keep whatever a new system holds.
    a1.SetUfValue(1.1);
    alpha.Systems.Add().Name = QStringLiteral("A2");
    TWERManufacturer& beta = katalog.Manufacturers.Add();
    beta.Name = QStringLiteral("Beta");
    beta.Systems.Add().Name = QStringLiteral("B1");
    return katalog;
}

class SystemdataTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FOrdner.isValid());
        // The settings are global, so they are copied before the change and put back in TearDown;
        // otherwise later tests would keep the temporary folder, which is gone by then.
        FVorher = GlobalSettings();
        GlobalSettings().ProgramFolder = FOrdner.path() + QLatin1Char('/');
        TWERSystem katalog = Katalog();
        // Called after the program folder changed, so the catalogue is written into the temporary
        // folder.
        ASSERT_TRUE(SaveCatalogueFile(CatalogueFileName(), katalog).Ok());
        // The original bytes let tests check that the file was left untouched.
        FDatei = ReadFile();
    }
    void TearDown() override { GlobalSettings() = FVorher; }

    static QByteArray ReadFile(const QString& pfad = CatalogueFileName()) {
        QFile datei(pfad);
        // A file that cannot be opened yields an empty array, which never equals the written
        // catalogue.
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    void Oeffne(TFrEditSystemdata& editor) {
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    }
    template <class W = QWidget>
    static W* Teil(QDialog& dialog, const char* name) {
        auto* teil = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(teil, nullptr) << name;
        return teil;
    }
    static QTreeWidgetItem* Knoten(TFrEditSystemdata& editor, const QString& text) {
        // MatchRecursive also searches the systems under each manufacturer; the test names are
        // unique, so exactly one node is expected, and value(0) gives null when none is found.
        const QList<QTreeWidgetItem*> gefunden =
            Teil<QTreeWidget>(editor, "tvHersteller")
                ->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(gefunden.size(), 1) << text.toStdString();
        return gefunden.value(0);
    }
    static void Waehle(TFrEditSystemdata& editor, const QString& text) {
        auto* baum = Teil<QTreeWidget>(editor, "tvHersteller");
        QTreeWidgetItem* knoten = Knoten(editor, text);
        ASSERT_NE(knoten, nullptr);
        // Clicks the centre of the node's rectangle in viewport coordinates, so selection takes
        // the same path as a user's click; the assertion checks that the click hit the node.
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                          baum->visualItemRect(knoten).center());
        ASSERT_EQ(baum->currentItem(), knoten);
    }
    static void Klick(QDialog& dialog, const char* name) {
        QTest::mouseClick(Teil(dialog, name), Qt::LeftButton);
    }
    // Types into a grid cell and ends the entry with Enter.
    static void TippeInZelle(TFrEditSystemdata& editor, int zeile, int spalte,
                             const QString& text) {
        auto* grid = Teil<TStringGrid>(editor, "jvg");
        grid->setFocus();
        grid->setCurrentCell(zeile, spalte);
        // F2 opens the cell's in-place editor, which takes the focus; if the focus stays on the
        // grid, no editor opened.
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* eingabe = QApplication::focusWidget();
        ASSERT_NE(eingabe, grid);
        QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(eingabe, text);
        QTest::keyClick(eingabe, Qt::Key_Return);
        // Handles pending events, so whatever the grid does after Enter is finished before the
        // test looks at it.
        QCoreApplication::processEvents();
    }
    // The next modal dialog is the file dialog; it chooses this file.
    void WaehleDatei(const QString& pfad) {
        // The callback runs on the next modal dialog before it is answered with OK; the reference
        // cast throws std::bad_cast if that dialog is not a file dialog.
        FResponder.QueueModalAnswer(TModalResult::OK, [pfad](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(pfad);
        });
    }

    QTemporaryDir FOrdner;
    TGlobalSettings FVorher;
    QByteArray FDatei;
    TScriptedDialogResponder FResponder;
    // Declared after the responder, so it is built after it and removed before it.
    TScopedDialogResponder FScope{FResponder};
};

TEST_F(SystemdataTest, OpensTheProgramFoldersCatalogueAndShowsTheChosenSystem) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    auto* baum = Teil<QTreeWidget>(editor, "tvHersteller");
    ASSERT_EQ(baum->topLevelItemCount(), 2);
    EXPECT_EQ(baum->topLevelItem(0)->childCount(), 2);
    // Alpha has two systems, and Beta's node starts expanded.
    EXPECT_TRUE(baum->topLevelItem(1)->isExpanded());
    // The system panel stays disabled until a system is chosen.
    EXPECT_FALSE(Teil(editor, "pSystemdaten")->isEnabled());

    Waehle(editor, "A1");
    auto* grid = Teil<TStringGrid>(editor, "jvg");
    EXPECT_TRUE(Teil(editor, "pSystemdaten")->isEnabled());
    // Row 6 is the mullion; values are shown with four decimals in the current format.
    EXPECT_EQ(grid->Cell(6, 0), QStringLiteral("mullion"));
    EXPECT_EQ(grid->Cell(6, 1), D("1.1000"));
    EXPECT_EQ(grid->Cell(0, 2), D("0.0580"));
    // The combo box's item data reads "Wood" for the stored material "wood".
    EXPECT_EQ(Teil<QComboBox>(editor, "cbMaterial")->currentData().toString(), "Wood");

    // Choosing a manufacturer disables the panel and empties the value cells.
    Waehle(editor, "Beta");
    EXPECT_FALSE(Teil(editor, "pSystemdaten")->isEnabled());
    EXPECT_EQ(grid->Cell(6, 1), QString());
}

TEST_F(SystemdataTest, EditedCellsSurviveSavingAndLoading) {
    {
        TFrEditSystemdata editor;
        Oeffne(editor);
        Waehle(editor, "A2");
        // Row 0, column 1 is the fixed jamb's Uf; row 6, column 3 below is the mullion's gasket
        // protrusion; row 3, column 2 is the sash jamb's width, as the values read back from the
        // file show.
        TippeInZelle(editor, 0, 1, D("1.25"));
        auto* grid = Teil<TStringGrid>(editor, "jvg");
        // Enter went on to the next column.
        EXPECT_EQ(grid->currentColumn(), 2);
        TippeInZelle(editor, 6, 3, D("0.004"));
        EXPECT_EQ(grid->currentRow(), 6); // the last cell keeps the focus
        EXPECT_EQ(grid->currentColumn(), 3);
        // Not a number: the value stays.
        TippeInZelle(editor, 3, 2, QStringLiteral("abc"));
        EXPECT_EQ(grid->Cell(3, 2), D("0.0580"));
        EXPECT_EQ(grid->Cell(0, 1), D("1.2500"));

        // The file dialog answer must be queued before the save button opens the dialog.
        WaehleDatei(CatalogueFileName());
        Klick(editor, "bSpeichern");
        EXPECT_FALSE(editor.Geaendert());
        Klick(editor, "bSchliessen");
        EXPECT_FALSE(editor.isVisible());
    }
    EXPECT_TRUE(FResponder.Messages().empty());
    TWERSystem gelesen;
    ASSERT_TRUE(LoadCatalogueFile(CatalogueFileName(), gelesen).Ok());
    const TWERWindowSystem& a2 = gelesen.Manufacturers.GetItem(0).Systems.GetItem(1);
    EXPECT_DOUBLE_EQ(a2.FixedJamb.UfValue, 1.25);
    EXPECT_DOUBLE_EQ(a2.Mullion.GProtrusion, 0.004);
    EXPECT_DOUBLE_EQ(a2.SashJamb.Width, 0.058);

    TFrEditSystemdata wieder;
    Oeffne(wieder);
    Waehle(wieder, "A2");
    EXPECT_EQ(Teil<TStringGrid>(wieder, "jvg")->Cell(0, 1), D("1.2500"));
}

TEST_F(SystemdataTest, EnterMovesToTheNextValueColumnAndRow) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "A1");
    auto* grid = Teil<TStringGrid>(editor, "jvg");
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    // Enter alone, without editing, moves the cell from column 2 to 3; from the last value column
    // it moves to column 1 of the next row.
    QTest::keyClick(grid, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentColumn(), 3);
    QTest::keyClick(grid, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 1);
}

TEST_F(SystemdataTest, DeletingAManufacturerRemovesItsSystems) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "Beta");
    // Answering No keeps the manufacturer; that question is the first recorded message, so the Yes
    // question below is the second.
    FResponder.QueueMessageAnswer(TModalResult::No);
    Klick(editor, "bLoeschen");
    EXPECT_EQ(editor.Katalog().Manufacturers.Count(), 2);

    // A1 is chosen first, so that choosing Alpha afterwards moves the selection from a system to
    // its manufacturer.
    Waehle(editor, "A1");
    Waehle(editor, "Alpha");
    FResponder.QueueMessageAnswer(TModalResult::Yes);
    Klick(editor, "bLoeschen");
    ASSERT_EQ(FResponder.Messages().size(), 2U);
    EXPECT_EQ(FResponder.Messages()[1].Identifier, QStringLiteral("strEintragLoeschen"));
    ASSERT_EQ(editor.Katalog().Manufacturers.Count(), 1);
    EXPECT_EQ(editor.Katalog().Manufacturers.GetItem(0).Name, QStringLiteral("Beta"));
    auto* baum = Teil<QTreeWidget>(editor, "tvHersteller");
    EXPECT_EQ(baum->topLevelItemCount(), 1);
    EXPECT_TRUE(baum->findItems("A1", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

    // A system goes alone; the previous sibling is chosen next.
    Waehle(editor, "B1");
    FResponder.QueueMessageAnswer(TModalResult::Yes);
    Klick(editor, "bLoeschen");
    EXPECT_EQ(editor.Katalog().Manufacturers.GetItem(0).Systems.Count(), 0);
    // With Beta's only system gone, its manufacturer node is chosen, and no system is current.
    EXPECT_EQ(baum->currentItem(), baum->topLevelItem(0));
    EXPECT_EQ(editor.CurrentSystem(), nullptr);
}

TEST_F(SystemdataTest, NewSystemGoesToTheManufacturerOfTheSelectedNode) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    // Nothing chosen in the tree.
    Teil<QTreeWidget>(editor, "tvHersteller")->setCurrentItem(nullptr);
    FResponder.QueueMessageAnswer(TModalResult::OK);
    Klick(editor, "bNeuesSystem");
    ASSERT_EQ(FResponder.Messages().size(), 1U);
    EXPECT_EQ(FResponder.Messages()[0].Identifier, QStringLiteral("strErstHersteller"));

    Waehle(editor, "B1");
    // With B1 chosen, the system is appended to Beta, the second manufacturer, with the name
    // "Neues System" and PVC as its material.
    Klick(editor, "bNeuesSystem");
    const TWERWindowSystems& systeme = editor.Katalog().Manufacturers.GetItem(1).Systems;
    ASSERT_EQ(systeme.Count(), 2);
    EXPECT_EQ(systeme.GetItem(1).Name, QStringLiteral("Neues System"));
    EXPECT_EQ(systeme.GetItem(1).Material, QStringLiteral("PVC"));
    EXPECT_EQ(editor.CurrentSystem(), &systeme.GetItem(1));

    // The name is edited in place right away.
    QWidget* eingabe = QApplication::focusWidget();
    ASSERT_NE(eingabe, nullptr);
    QTest::keyClick(eingabe, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(eingabe, QStringLiteral("B2"));
    QTest::keyClick(eingabe, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(systeme.GetItem(1).Name, QStringLiteral("B2"));

    // Ctrl+Enter in the tree adds a manufacturer.
    auto* baum = Teil<QTreeWidget>(editor, "tvHersteller");
    baum->setFocus();
    // The new manufacturer is appended as the third one.
    QTest::keyClick(baum, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(editor.Katalog().Manufacturers.Count(), 3);
    EXPECT_EQ(editor.Katalog().Manufacturers.GetItem(2).Name, QStringLiteral("Neuer Hersteller"));
}

TEST_F(SystemdataTest, ClosingWithChangesAsks) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "A1");
    // Typing a value marks the editor as changed, which makes closing ask.
    TippeInZelle(editor, 1, 1, D("2"));
    ASSERT_TRUE(editor.Geaendert());

    // Cancel keeps the editor open with its changes.
    FResponder.QueueMessageAnswer(TModalResult::Cancel);
    editor.close();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(FResponder.Messages().size(), 1U);
    EXPECT_EQ(FResponder.Messages()[0].Identifier, QStringLiteral("strSystemdatenSpeichern"));

    // Yes saves; a file that cannot be written is reported and the editor stays.
    FResponder.QueueMessageAnswer(TModalResult::Yes);
    // The folder "fehlt" does not exist in the temporary directory, so the file cannot be written.
    WaehleDatei(FOrdner.path() + QStringLiteral("/fehlt/windowsystemdata.xml"));
    FResponder.QueueMessageAnswer(TModalResult::OK);
    editor.close();
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(FResponder.Messages().size(), 3U);
    EXPECT_EQ(FResponder.Messages()[2].Identifier, QStringLiteral("strDateiNichtGeschrieben"));
    EXPECT_EQ(FResponder.Messages()[2].Kind, TMessageKind::Error);

    // No discards: the catalogue file is as it was.
    FResponder.QueueMessageAnswer(TModalResult::No);
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    // Answering No closes without writing, so the file matches the bytes kept in SetUp.
    EXPECT_EQ(ReadFile(), FDatei);
    // No dialog appeared that had no queued answer.
    EXPECT_TRUE(FResponder.Unexpected().empty());
}

// The program's catalogue may lie where the user cannot write: saving proposes the user's own
// copy, which the program reads from then on.
TEST_F(SystemdataTest, SavingTheProgramsCatalogueProposesTheUsersCopy) {
    const QString programs = CatalogueFileName();
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "A1");
    TippeInZelle(editor, 0, 1, D("1.25"));
    QString proposed;
    // Records the path the file dialog proposes and accepts it without choosing another.
    FResponder.QueueModalAnswer(TModalResult::OK, [&proposed](QDialog& dialog) {
        proposed = dynamic_cast<QFileDialog&>(dialog).selectedFiles().value(0);
    });
    Klick(editor, "bSpeichern");

    const QString users = GlobalSettings().UserDataFolder + QStringLiteral("windowsystemdata.xml");
    EXPECT_EQ(proposed, users);
    EXPECT_TRUE(FResponder.Messages().empty());
    EXPECT_FALSE(editor.Geaendert());
    // The program folder's file is untouched; the catalogue file name now points to the user's
    // copy, and the new value is read from it.
    EXPECT_EQ(ReadFile(programs), FDatei);
    EXPECT_EQ(CatalogueFileName(), users);
    TWERSystem gelesen;
    ASSERT_TRUE(LoadCatalogueFile(CatalogueFileName(), gelesen).Ok());
    EXPECT_DOUBLE_EQ(gelesen.Manufacturers.GetItem(0).Systems.GetItem(0).FixedJamb.UfValue, 1.25);
}

TEST_F(SystemdataTest, YesOnClosingSavesTheChanges) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "A1");
    auto* material = Teil<QComboBox>(editor, "cbMaterial");
    material->setFocus();
    // End selects the combo box's last material, which the saved file shows as "Aluminium".
    QTest::keyClick(material, Qt::Key_End);
    FResponder.QueueMessageAnswer(TModalResult::Yes);
    WaehleDatei(CatalogueFileName());
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    TWERSystem gelesen;
    ASSERT_TRUE(LoadCatalogueFile(CatalogueFileName(), gelesen).Ok());
    EXPECT_EQ(gelesen.Manufacturers.GetItem(0).Systems.GetItem(0).Material,
              QStringLiteral("Aluminium"));
}

TEST_F(SystemdataTest, ClosingWithoutChangesDoesNotAsk) {
    TFrEditSystemdata editor;
    Oeffne(editor);
    Waehle(editor, "A1");
    editor.close();
    EXPECT_FALSE(editor.isVisible());
    // An unchanged editor closes without any message.
    EXPECT_TRUE(FResponder.Messages().empty());
}

} // namespace
} // namespace vitrano
