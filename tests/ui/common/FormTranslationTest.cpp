/*
 * Checks that UebersetzeForm replaces the German captions, hints, headers, menu and combo texts of
 * a widget tree with entries from a small English dictionary. The tests expect it to leave user
 * data alone, such as edit text and list, tree and grid items, and also a dialog nested inside the
 * form. The fixture writes the dictionary file into a temporary program folder, points
 * GlobalSettings at that folder and loads the file into a Tlanguage before each test. TTestForm
 * builds one form holding every widget kind for a test to translate. The tests check single
 * values, the sorted combo box, that a second pass changes nothing, and that a default-constructed
 * Tlanguage leaves the form as designed.
 */
#include "ui/common/FormTranslation.h"

#include "core/GlobalSettings.h"
#include "l10n/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Stands in for the program's titled panel: a widget with a "title" property.
class TestTitlePanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title WRITE SetTitle)

public:
    using QWidget::QWidget;
    // The class lives in this test's anonymous namespace, so a translated title can only arrive
    // through the "title" property; the test reads it back with Title.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }

private:
    QString FTitle;
};

// A frame of the program: its own widget class holding components.
class TestFrame : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A form with one component of every kind, all captioned in German.
struct TTestForm {
    // Declared first, so it exists before each initializer below parents a widget to &Form, and is
    // destroyed after them. Every widget below ends up in its tree, so none is deleted by hand.
    QDialog Form;
    // The accelerator mark belongs to the designed caption, but the dictionary key is plain
    // "Zeile", and the test expects "Row" with no mark.
    QLabel* Label = new QLabel(QStringLiteral("&Zeile"), &Form);
    QFrame* Panel = new QFrame(&Form);
    QLabel* NestedLabel = new QLabel(QStringLiteral("Pfosten"), Panel);
    // A widget class of its own, inside a plain frame, so the button two levels down shows that
    // translation descends through unknown widget classes.
    TestFrame* Frame = new TestFrame(Panel);
    QPushButton* Button = new QPushButton(QStringLiteral("&Abbrechen"), Frame);
    QCheckBox* Check = new QCheckBox(QStringLiteral("Zeile"), &Form);
    QGroupBox* Group = new QGroupBox(QStringLiteral("Randlage"), &Form);
    QGroupBox* SideGroup = new QGroupBox(QStringLiteral("Oben"), &Form);
    QRadioButton* Radio = new QRadioButton(QStringLiteral("Spalte"), Group);
    QToolButton* Tool = new QToolButton(&Form);
    QTabWidget* Tabs = new QTabWidget(&Form);
    // Made without a parent; the constructor hangs it on a tab page, so the test can see that
    // labels on tab pages are reached.
    QLabel* PageLabel = new QLabel(QStringLiteral("Spalte"));
    QTreeWidget* Tree = new QTreeWidget(&Form);
    QTableWidget* Table = new QTableWidget(1, 2, &Form);
    // Its text is user data: the test expects the text and tooltip to stay German while the
    // accessible name and description are translated.
    QLineEdit* Edit = new QLineEdit(QStringLiteral("Nicht nachschlagen"), &Form);
    QListWidget* List = new QListWidget(&Form);
    QMenuBar* MenuBar = new QMenuBar(&Form);
    QMenu* Menu = MenuBar->addMenu(QStringLiteral("&Datei"));
    QAction* TippedAction = Menu->addAction(QStringLiteral("Zeile"));
    // Gets no tooltip of its own, so Qt reports its text as the tooltip; the test expects that
    // hint to follow the translated text and read "Transom".
    QAction* PlainAction = Menu->addAction(QStringLiteral("Riegel"));
    QComboBox* Combo = new QComboBox(&Form);
    QComboBox* SortedCombo = new QComboBox(&Form);
    TestTitlePanel* TitlePanel = new TestTitlePanel(&Form);
    // The one caption with no dictionary entry: it must stay as it is and be the only text
    // recorded as untranslated.
    QLabel* Unknown = new QLabel(QStringLiteral("Unbekannt"), &Form);
    // A dialog nested in the form: the test expects neither its title nor its label to change, so
    // translation stops at a child window.
    QDialog* OtherForm = new QDialog(&Form);
    QLabel* OtherLabel = new QLabel(QStringLiteral("Spalte"), OtherForm);

    TTestForm() {
        Form.setWindowTitle(QStringLiteral("Sprache wählen"));
        Label->setToolTip(QStringLiteral("Spalte"));
        Panel->setToolTip(QStringLiteral("Riegel"));
        Group->setToolTip(QStringLiteral("Zeile"));
        Tool->setText(QStringLiteral("Pfosten"));
        Tool->setToolTip(QStringLiteral("Riegel"));
        // addTab makes the tab widget own the page, and the page owns PageLabel.
        auto* page = new QWidget;
        PageLabel->setParent(page);
        Tabs->addTab(page, QStringLiteral("&Zeile"));
        Tree->setHeaderLabels({QStringLiteral("Zeile"), QStringLiteral("Spalte")});
        Tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Zeile")}));
        Table->setHorizontalHeaderLabels({QStringLiteral("Zeile"), QStringLiteral("Spalte")});
        Table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Zeile")));
        Edit->setToolTip(QStringLiteral("Spalte"));
        Edit->setAccessibleName(QStringLiteral("Pfosten"));
        Edit->setAccessibleDescription(QStringLiteral("Riegel"));
        List->addItem(QStringLiteral("Zeile"));
        TippedAction->setToolTip(QStringLiteral("Spalte"));
        Combo->addItems({QStringLiteral("Zeile"), QStringLiteral("Spalte")});
        // Sorting policy set before the items are added; the test expects the translated items in
        // alphabetical order and "Spalte" at index 1 to stay current once it reads "Column".
        SortedCombo->setInsertPolicy(QComboBox::InsertAlphabetically);
        SortedCombo->addItems({QStringLiteral("Abbrechen"), QStringLiteral("Spalte")});
        SortedCombo->setCurrentIndex(1);
        TitlePanel->SetTitle(QStringLiteral("Titel"));
        TitlePanel->setToolTip(QStringLiteral("Zeile"));
        OtherForm->setWindowTitle(QStringLiteral("Zeile"));
    }
};

class FormTranslation : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        // The temporary folder, with a trailing '/', becomes the program folder for one test only;
        // TearDown resets the settings so no later test sees it.
        GlobalSettings().ProgramFolder = FFolder.path() + u'/';
        QFile file(FFolder.filePath(QStringLiteral("english.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each line is key||value and ends in CRLF. The keys "riegel" and "oben" are lower case,
        // so "Riegel" must still become "Transom" and "Oben" become "Top", with the capital taken
        // from the designed text. "Abbrechen" maps to "&Cancel", and the test expects the button
        // to show no mark.
        file.write(QStringLiteral("\xFEFF"
                                  "Zeile||Row\r\nSpalte||Column\r\nriegel||Transom\r\n"
                                  "Pfosten||Mullion\r\nAbbrechen||&Cancel\r\nDatei||File\r\n"
                                  "Randlage||Edge\r\nSprache wählen||Choose language\r\n"
                                  "Titel||Title\r\noben||top\r\n")
                       .toUtf8());
        // Closed so that the data is written out before the language reads the file.
        file.close();
        FLanguage.SetSprachDatei(file.fileName());
        // Loading must succeed; otherwise every expectation below would compare against German
        // text.
        ASSERT_TRUE(FLanguage.Uebersetzen());
    }
    void TearDown() override { ResetGlobalSettings(); }

    // Declared before FLanguage, so the folder outlives the language when the fixture is
    // destroyed.
    QTemporaryDir FFolder;
    Tlanguage FLanguage;
};

TEST_F(FormTranslation, TranslatesCaptionsAndHintsOfEveryTranslatedKind) {
    TTestForm f;
    ASSERT_TRUE(UebersetzeForm(&f.Form, FLanguage));

    struct TCase {
        const char* What;
        QString Shown;
        const char* Expected;
    };
    // Each shown value is read once, after translation, and paired with the expected English text
    // or the unchanged German one.
    const std::vector<TCase> cases = {
        {"form title", f.Form.windowTitle(), "Choose language"},
        {"label", f.Label->text(), "Row"},
        {"label hint", f.Label->toolTip(), "Column"},
        {"panel hint", f.Panel->toolTip(), "Transom"},
        {"label in a panel", f.NestedLabel->text(), "Mullion"},
        {"button in a frame", f.Button->text(), "Cancel"},
        {"check box", f.Check->text(), "Row"},
        {"group box", f.Group->title(), "Edge"},
        {"group box hint", f.Group->toolTip(), "Row"},
        {"heading from a lower-case entry", f.SideGroup->title(), "Top"},
        {"name for screen readers", f.Edit->accessibleName(), "Mullion"},
        {"description for screen readers", f.Edit->accessibleDescription(), "Transom"},
        {"radio button", f.Radio->text(), "Column"},
        {"tool button", f.Tool->text(), "Mullion"},
        {"tool button hint", f.Tool->toolTip(), "Transom"},
        {"tab page", f.Tabs->tabText(0), "Row"},
        {"label on a tab page", f.PageLabel->text(), "Column"},
        {"list view column", f.Tree->headerItem()->text(1), "Column"},
        {"list view item", f.Tree->topLevelItem(0)->text(0), "Zeile"},
        {"grid column caption", f.Table->horizontalHeaderItem(0)->text(), "Row"},
        {"grid cell", f.Table->item(0, 0)->text(), "Zeile"},
        {"edit field", f.Edit->text(), "Nicht nachschlagen"},
        {"edit field hint", f.Edit->toolTip(), "Spalte"},
        {"list box", f.List->item(0)->text(), "Zeile"},
        {"menu", f.Menu->title(), "File"},
        {"menu item", f.TippedAction->text(), "Row"},
        {"menu item hint", f.TippedAction->toolTip(), "Column"},
        {"menu item hint following its text", f.PlainAction->toolTip(), "Transom"},
        {"combo box item", f.Combo->itemText(1), "Column"},
        {"titled panel", f.TitlePanel->Title(), "Title"},
        {"titled panel hint", f.TitlePanel->toolTip(), "Row"},
        {"text without translation", f.Unknown->text(), "Unbekannt"},
        {"another form", f.OtherForm->windowTitle(), "Zeile"},
        {"label of another form", f.OtherLabel->text(), "Spalte"},
    };
    for (const TCase& c : cases) {
        // Names the failing case in gtest's output, since all cases share one EXPECT.
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Shown, QString::fromUtf8(c.Expected));
    }
    // Only texts that were looked up and missed are recorded: "Unbekannt", and none of the user
    // data left German by design.
    EXPECT_EQ(FLanguage.Dictionary().Untranslated(), QStringList({"Unbekannt"}));
}

TEST_F(FormTranslation, SortedComboBoxIsSortedAgainAndKeepsItsCurrentItem) {
    TTestForm f;
    ASSERT_TRUE(UebersetzeForm(&f.Form, FLanguage));

    // Translation must neither add nor drop items.
    ASSERT_EQ(f.SortedCombo->count(), 2);
    EXPECT_EQ(f.SortedCombo->itemText(0), QStringLiteral("Cancel"));
    EXPECT_EQ(f.SortedCombo->itemText(1), QStringLiteral("Column"));
    // Index 1 held "Spalte" before translation; the same item, now "Column", stays current.
    EXPECT_EQ(f.SortedCombo->currentText(), QStringLiteral("Column"));
}

TEST_F(FormTranslation, TranslatingAgainChangesNothingAndRecordsNothing) {
    TTestForm f;
    ASSERT_TRUE(UebersetzeForm(&f.Form, FLanguage));
    // Snapshot after the first pass, which already holds "Unbekannt".
    const QStringList untranslated = FLanguage.Dictionary().Untranslated();

    // The form now shows English texts such as "Row", which have no dictionary entry; a second
    // pass must neither change them nor record them as untranslated.
    ASSERT_TRUE(UebersetzeForm(&f.Form, FLanguage));

    EXPECT_EQ(f.Label->text(), QStringLiteral("Row"));
    EXPECT_EQ(f.Button->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(f.Menu->title(), QStringLiteral("File"));
    EXPECT_EQ(FLanguage.Dictionary().Untranslated(), untranslated);
}

TEST(FormTranslationOff, GermanInterfaceLeavesTheFormAsDesigned) {
    // No fixture and no dictionary file: translation still reports success, and every caption
    // stays as designed, accelerator marks included.
    Tlanguage german;
    TTestForm f;
    ASSERT_TRUE(UebersetzeForm(&f.Form, german));

    EXPECT_EQ(f.Form.windowTitle(), QStringLiteral("Sprache wählen"));
    EXPECT_EQ(f.Label->text(), QStringLiteral("&Zeile"));
    EXPECT_EQ(f.Button->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(f.Menu->title(), QStringLiteral("&Datei"));
}

} // namespace
} // namespace vitrano

#include "FormTranslationTest.moc"
