/*
 * Tests the window type picker, which offers types 1 to 9 as radio buttons, each with a picture.
 * Three things are checked: preselecting a type and reading it back, picking a type with the
 * mouse, and how the dialog closes. A number outside 1 to 9 falls back to type 1, and both Escape
 * and the abort button end the dialog with Abort.
 */
#include "ui/window/TFRfenstertyp.h"

#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

TEST(TFRfenstertyp, PreselectsEveryTypeAndReadsTheCheckedButtonBack) {
    TFRfenstertyp dialog;
    EXPECT_EQ(dialog.GetFenstertyp(), 1);
    // Each pass must check the matching button and read the same number back, so the mapping from
    // number to button is tested both ways.
    for (int typ = 1; typ <= 9; ++typ) {
        dialog.SetFenstertyp(typ);
        EXPECT_TRUE(dialog.TypButton(typ)->isChecked()) << typ;
        EXPECT_EQ(dialog.GetFenstertyp(), typ);
    }
    // 42 is outside 1 to 9, so the dialog falls back to type 1, the same as a new dialog.
    dialog.SetFenstertyp(42);
    EXPECT_EQ(dialog.GetFenstertyp(), 1);
}

TEST(TFRfenstertyp, AClickOnAPictureOrAButtonChoosesItsType) {
    TFRfenstertyp dialog;
    dialog.show();
    // Counting down from 9 means every click moves away from the type before it, so a click that
    // did nothing would fail here, even on the first pass where the default is 1.
    for (int typ = 9; typ >= 1; --typ) {
        TClickablePicture* bild = dialog.TypBild(typ);
        // A type whose picture is hidden can still be picked through its radio button.
        if (bild->isVisible()) {
            QTest::mouseClick(bild, Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog.TypButton(typ), Qt::LeftButton);
        }
        EXPECT_EQ(dialog.GetFenstertyp(), typ);
    }
}

TEST(TFRfenstertyp, OkEndsWithOkAbortAndEscapeWithAbort) {
    struct TFall {
        const char* Button;
        TModalResult Result;
    };
    // The null entry stands for the Escape key. It must end the same way as the abort button.
    for (const TFall fall : {TFall{"BOK", TModalResult::OK}, TFall{"Babort", TModalResult::Abort},
                             TFall{nullptr, TModalResult::Abort}}) {
        TFRfenstertyp dialog;
        dialog.show();
        if (fall.Button != nullptr) {
            dialog.findChild<QPushButton*>(QString::fromLatin1(fall.Button))->click();
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        EXPECT_EQ(dialog.result(), static_cast<int>(fall.Result));
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
} // namespace vitrano
