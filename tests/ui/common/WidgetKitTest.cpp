// The grid, the tree and the clickable picture of the widget kit, driven as a user would.

#include "ui/common/Caption.h"
#include "ui/common/ClickablePicture.h"
#include "ui/common/LazyTree.h"
#include "ui/common/StringGrid.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace vitrano {
namespace {

// SetCell grows the grid to reach its cell, so setting (2,1) gives 3 rows, while the 2 columns
// come from the titles. A cell never set, or one outside the grid, reads as an empty string, and a
// negative row is ignored.
TEST(StringGrid, HoldsTextsAndGrowsWhereACellIsSet) {
    TStringGrid grid;
    grid.SetColumnTitles({QStringLiteral("Glas"), QStringLiteral("Ug")});
    grid.SetCell(2, 1, QStringLiteral("1,1"));
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.Cell(2, 1), QStringLiteral("1,1"));
    EXPECT_EQ(grid.Cell(0, 0), QString());
    EXPECT_EQ(grid.Cell(9, 9), QString());
    grid.SetCell(2, 1, QStringLiteral("0,7"));
    EXPECT_EQ(grid.Cell(2, 1), QStringLiteral("0,7"));
    grid.SetCell(-1, 0, QStringLiteral("x")); // ignored
    EXPECT_EQ(grid.rowCount(), 3);
}

TEST(StringGrid, EditsInPlaceOnlyWhenEditable) {
    // The same steps run once read-only and once editable; F2 must open a visible in-place line
    // edit only in the editable grid.
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable);
        TStringGrid grid;
        grid.SetColumnTitles({QStringLiteral("Wert")});
        grid.SetCell(0, 0, QStringLiteral("1"));
        grid.SetEditable(editable);
        grid.resize(300, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentCell(0, 0);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = grid.findChild<QLineEdit*>();
        ASSERT_EQ(editor != nullptr && editor->isVisible(), editable);
        if (editable) {
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("42"));
            EXPECT_EQ(editor->text(), QStringLiteral("42"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor commits through a queued call
        }
        EXPECT_EQ(grid.Cell(0, 0), editable ? QStringLiteral("42") : QStringLiteral("1"));
    }
}

TEST(StringGrid, DrawsCellsWithTheDialogsPainterAndReportsTitleClicks) {
    TStringGrid grid;
    grid.SetColumnTitles({QStringLiteral("A"), QStringLiteral("B")});
    grid.SetCell(0, 0, QStringLiteral("x"));
    grid.SetCell(0, 1, QStringLiteral("y"));
    std::vector<std::pair<int, int>> drawn;
    // The callback is asked about each cell and returns whether it drew the cell itself. It takes
    // only column 1 and fills it red, so column 0 is drawn the usual way.
    grid.SetCellPainter(
        [&drawn](QPainter& painter, const QStyleOptionViewItem& option, int row, int column) {
            drawn.emplace_back(row, column);
            if (column != 1) {
                return false;
            }
            painter.fillRect(option.rect, Qt::red);
            return true;
        });
    grid.resize(300, 120);
    // grab renders the grid without showing it, and the painter must already be called there.
    const QImage picture = grid.grab().toImage();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(0, 0)), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(0, 1)), drawn.end());
    const QRect cell = grid.visualItemRect(grid.item(0, 1));
    // The cell rectangle is in viewport coordinates; mapping it to the grid gives the pixel in the
    // grabbed picture.
    const QPoint centre = grid.viewport()->mapTo(&grid, cell.center());
    EXPECT_EQ(picture.pixelColor(centre), QColor(Qt::red));

    QSignalSpy titles(&grid, &TStringGrid::columnTitleClicked);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto* header = grid.horizontalHeader();
    // Clicks 5 pixels into the second title, so columnTitleClicked must report column 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.front().front().toInt(), 1);
}

TEST(StringGrid, DesignedWidthsGrowWhereATitleWouldBeClipped) {
    TStringGrid grid;
    grid.SetColumnTitles({QStringLiteral("N"), QStringLiteral("Lame (gaz) et épaisseur")});
    // Column 0 keeps its designed 80, while 20 is too narrow for the long second title, so that
    // column is widened to at least the header's size hint.
    grid.SetColumnWidths({80, 20});
    EXPECT_EQ(grid.columnWidth(0), 80);
    EXPECT_GT(grid.columnWidth(1), 20);
    EXPECT_GE(grid.columnWidth(1), grid.horizontalHeader()->sectionSizeHint(1));
}

TEST(Caption, NamesItsFieldAndItsAcceleratorFocusesIt) {
    QWidget form;
    auto* field = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    // The test expects the returned label in the field's parent widget, with the given object name
    // "La".
    QLabel* caption = CaptionFor(field, QStringLiteral("&Breite a"), QStringLiteral("La"));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(other);
    layout->addWidget(caption);
    layout->addWidget(field);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other->setFocus();

    EXPECT_EQ(caption->parentWidget(), &form);
    EXPECT_EQ(caption->objectName(), QStringLiteral("La"));
    // Alt+B is the accelerator of "&Breite a" and must move focus from the other field to the
    // captioned one.
    QTest::keyClick(&form, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(field->hasFocus());
    // Passes when the field has no accessible name of its own, or when that name equals the
    // caption.
    EXPECT_EQ(field->accessibleName().isEmpty() ? caption->text() : field->accessibleName(),
              caption->text());
}

// Enter on a focused push button presses it, also one inside a panel of the dialog; in a field
// Enter still presses the dialog's default button. (The test program installs this as the
// program does.)
TEST(EnterPressesFocusedButton, TheFocusedButtonOrElseTheDefault) {
    QDialog dialog;
    auto* panel = new QWidget(&dialog);
    auto* anderer = new QPushButton(QStringLiteral("Info"), panel);
    auto* feld = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(panel);
    layout->addWidget(feld);
    layout->addWidget(ok);
    (new QVBoxLayout(panel))->addWidget(anderer);
    QSignalSpy infoGedrueckt(anderer, &QPushButton::clicked);
    QSignalSpy okGedrueckt(ok, &QPushButton::clicked);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    anderer->setFocus();
    // The button sits in a plain panel, not directly in the dialog; Enter on it must press it and
    // not the default OK.
    QTest::keyClick(anderer, Qt::Key_Return);
    EXPECT_EQ(infoGedrueckt.count(), 1);
    EXPECT_EQ(okGedrueckt.count(), 0);
    feld->setFocus();
    // In a line edit, Enter falls through to the default button.
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(infoGedrueckt.count(), 1);
    EXPECT_EQ(okGedrueckt.count(), 1);
}

TEST(StringGrid, CtrlCCopiesTitlesAndRowsAsTabSeparatedText) {
    TStringGrid grid;
    grid.SetColumnTitles({QStringLiteral("Feld"), QStringLiteral("U")});
    grid.SetCell(0, 0, QStringLiteral("(1,1)"));
    grid.SetCell(0, 1, QStringLiteral("1,234"));
    // A tab inside a cell would break the tab-separated layout, so the copy shows it as a space;
    // the empty cell of that row still gets its separator.
    grid.SetCell(1, 0, QStringLiteral("Mittlerer\tU-Wert:"));
    grid.show();
    // Cleared first, so old clipboard text cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Feld\tU\n(1,1)\t1,234\nMittlerer U-Wert:\t\n"));
}

TEST(LazyTree, CreatesChildrenOnceWhenANodeIsFirstExpanded) {
    TLazyTree tree;
    int loads = 0;
    // The loader gets the node being expanded and adds that node's children through AddNode.
    tree.SetChildrenLoader([&](QTreeWidgetItem& node) {
        ++loads;
        tree.AddNode(&node, node.text(0) + QStringLiteral(" 70"), 70, false);
        tree.AddNode(&node, node.text(0) + QStringLiteral(" 82"), 82, false);
    });
    // With true, the node shows an expand indicator while it has no children yet.
    QTreeWidgetItem* maker = tree.AddNode(nullptr, QStringLiteral("Hersteller"), 7, true);
    QTreeWidgetItem* empty = tree.AddNode(nullptr, QStringLiteral("Leer"), 8, false);
    EXPECT_EQ(maker->childCount(), 0);
    EXPECT_EQ(maker->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(loads, 0);

    maker->setExpanded(true);
    maker->setExpanded(false);
    // Expanding, collapsing and expanding again must call the loader only once.
    maker->setExpanded(true);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(maker->childCount(), 2);
    EXPECT_EQ(maker->child(1)->text(0), QStringLiteral("Hersteller 82"));
    // NodeObject returns the value given to AddNode, for child and top-level nodes alike.
    EXPECT_EQ(TLazyTree::NodeObject(*maker->child(1)).toInt(), 82);
    EXPECT_EQ(TLazyTree::NodeObject(*maker).toInt(), 7);

    empty->setExpanded(true);
    // Neither expanding the node added with false nor calling LoadChildren on it calls the loader.
    tree.LoadChildren(*empty);
    EXPECT_EQ(loads, 1);
}

TEST(ClickablePicture, ClickChecksItsButtonAndAMissingFileHidesIt) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bild.png"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file));

    QWidget form;
    // Both radio buttons share one parent, so Qt's auto-exclusivity unchecks the first when the
    // picture checks the second.
    QRadioButton first(QStringLiteral("&Einflügelig"), &form);
    QRadioButton second(QStringLiteral("&Zweiflügelig"), &form);
    first.setChecked(true);
    TClickablePicture picture(&form);
    picture.SetButton(&second);
    // The accessible name is the button's caption with the accelerator mark removed.
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Zweiflügelig"));
    form.show();
    // A loaded file shows the picture at the image's own 20 by 10 size; a missing file returns
    // false and hides it.
    ASSERT_TRUE(picture.LoadPicture(file));
    EXPECT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.pixmap().size(), QSize(20, 10));

    QSignalSpy clicks(&picture, &TClickablePicture::clicked);
    QTest::mouseClick(&picture, Qt::LeftButton);
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
    EXPECT_EQ(clicks.count(), 1);

    EXPECT_FALSE(picture.LoadPicture(folder.filePath(QStringLiteral("fehlt.png"))));
    EXPECT_FALSE(picture.isVisible());
}

} // namespace
} // namespace vitrano
