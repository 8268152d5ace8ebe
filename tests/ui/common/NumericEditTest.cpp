/*
 * Tests TNumericEdit, a line edit that holds a double and shows it rounded to a set number of
 * decimals in the format of the default QLocale. TScopedLocale switches that default for one test
 * and restores it afterwards. TForm puts the edit in a shown, active window next to a second
 * field, so typing, Enter and focus loss travel as real key and focus events. The entry cases
 * start from 7 in the range 0 to 10000 and, for both ways of finishing an entry, check the shown
 * text, the stored value and the valueChanged and invalidEntry signals.
 */
#include "ui/common/NumericEdit.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vitrano {
namespace {

// Every test runs under a number format of its own; the previous default comes back afterwards.
class TScopedLocale {
public:
    // FPrevious is default-constructed before this body runs, so it holds the old default before
    // setDefault replaces it.
    explicit TScopedLocale(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~TScopedLocale() { QLocale::setDefault(FPrevious); }

private:
    QLocale FPrevious;
};

// A window with the edit and a second field to move the focus to.
class TForm {
public:
    TForm() {
        auto* layout = new QVBoxLayout(&FWindow);
        Edit = new TNumericEdit(&FWindow);
        FOther = new QLineEdit(&FWindow);
        layout->addWidget(Edit);
        layout->addWidget(FOther);
        FWindow.show();
        FWindow.activateWindow();
        // Without an active window, setFocus on either field would give no real focus change, and
        // FocusOut could not finish an entry.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FWindow));
    }

    // Selects the whole text and types over it, as a user does.
    void TypeOver(const QString& text) {
        // Ctrl+A and Delete empty the field first, so the typed text replaces the shown one; in a
        // read-only field all three keys do nothing.
        Edit->setFocus();
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, text);
    }

    // Moving focus to the other field is how the focus-out tests finish an entry.
    void FocusOut() { FOther->setFocus(); }
    void PressEnter() { QTest::keyClick(Edit, Qt::Key_Return); }

    TNumericEdit* Edit = nullptr;

private:
    QWidget FWindow;
    QLineEdit* FOther = nullptr;
};

TEST(NumericEdit, StartsWithTwoDecimalsAWideRangeAndNoGrouping) {
    TScopedLocale locale("de_DE");
    TNumericEdit edit;
    EXPECT_EQ(edit.Decimals(), 2);
    EXPECT_EQ(edit.Minimum(), -1e9);
    EXPECT_EQ(edit.Maximum(), 1e9);
    EXPECT_FALSE(edit.ThousandsSeparator());
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_EQ(edit.text(), QStringLiteral("0,00"));
    EXPECT_TRUE(edit.HasValidValue());
    EXPECT_TRUE(edit.IsInput());
}

struct TFormatCase {
    const char* Locale;
    int Decimals;
    bool Thousands;
    double Set;
    const char* Shown;
};

// A value set by the program is shown rounded but kept whole: confirming a dialog without
// touching the field must not round a record's value.
TEST(NumericEdit, SetValueShowsTheRoundedValueInTheUsersFormatAndKeepsItWhole) {
    // 1234.5678 shows as "1234,57" with two decimals, and as "1.234,5678" with four decimals and
    // grouping. With no decimals, 2.5 shows "3" and -2.5 shows "-3", so halves round away from
    // zero. -0.004 rounds to zero and shows no minus sign, and 1.25 with one decimal shows "1.3".
    const std::vector<TFormatCase> cases = {
        {"de_DE", 2, false, 1234.5678, "1234,57"},
        {"en_US", 2, false, 1234.5678, "1234.57"},
        {"de_DE", 4, true, 1234.5678, "1.234,5678"},
        {"en_US", 4, true, 1234.5678, "1,234.5678"},
        {"en_US", 3, true, -1234567.25, "-1,234,567.250"},
        {"de_DE", 0, false, 2.5, "3"},
        {"en_US", 0, false, -2.5, "-3"},
        {"de_DE", 2, false, -0.004, "0,00"},
        {"en_US", 1, false, 1.25, "1.3"},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + " " + std::to_string(c.Set));
        TScopedLocale locale(c.Locale);
        TNumericEdit edit;
        QSignalSpy changed(&edit, &TNumericEdit::valueChanged);
        edit.SetDecimals(c.Decimals);
        edit.SetThousandsSeparator(c.Thousands);
        edit.SetValue(c.Set);
        EXPECT_EQ(edit.text().toStdString(), c.Shown);
        // The stored value stays unrounded, and a value set by the program emits no valueChanged.
        EXPECT_EQ(edit.Value(), c.Set);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(NumericEdit, ChangingTheDecimalsReformatsTheValue) {
    TScopedLocale locale("en_US");
    TNumericEdit edit;
    edit.SetDecimals(4);
    edit.SetValue(1.2346);
    // Cutting the decimals reformats the stored 1.2346 as "1.2"; a negative count is clamped to 0
    // and gives "1".
    edit.SetDecimals(1);
    EXPECT_EQ(edit.text(), QStringLiteral("1.2"));
    edit.SetDecimals(-1);
    EXPECT_EQ(edit.Decimals(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}

TEST(NumericEdit, TheRangeMayBeGivenInEitherOrder) {
    TNumericEdit edit;
    // Swapped bounds are put in order, not rejected.
    edit.SetRange(5.0, -2.0);
    EXPECT_EQ(edit.Minimum(), -2.0);
    EXPECT_EQ(edit.Maximum(), 5.0);
}

struct TEntryCase {
    const char* Locale;
    bool Thousands;
    const char* Typed;
    const char* Shown;
    // Whether valueChanged or invalidEntry is expected; neither for an unchanged value.
    bool Changed;
    bool Invalid;
    // Text expected as the argument of invalidEntry; it is ignored when Invalid is false.
    const char* Rejected = "";
};

// The field holds 7 within 0..10000 before each entry.
const std::vector<TEntryCase>& EntryCases() {
    // With grouping off, both ',' and '.' act as the decimal point, so "1.23" under de_DE is 1,23,
    // and "1.234,5" with two separators is rejected. With grouping on, "1.234,5" is 1234.5, yet
    // "1.23" and "1.2345" read the dot as a decimal point. Typed values round: "7.001" stays at 7
    // and emits nothing. "-0,004" rounds to 0 and passes the range, while "-0,5" and "10000.01"
    // fall outside it. Letters never enter the text: "1a2" arrives as 12, and "abc" leaves "",
    // which is rejected.
    static const std::vector<TEntryCase> cases = {
        {"de_DE", false, "1,23", "1,23", true, false},
        {"de_DE", false, "1.23", "1,23", true, false},
        {"en_US", false, "1,23", "1.23", true, false},
        {"en_US", false, "1.23", "1.23", true, false},
        {"en_US", false, "1,236", "1.24", true, false},
        {"de_DE", false, " 12 ", "12,00", true, false},
        {"de_DE", false, ",5", "0,50", true, false},
        {"de_DE", true, "1.234,5", "1.234,50", true, false},
        {"en_US", true, "1,234.5", "1,234.50", true, false},
        {"de_DE", true, "1.23", "1,23", true, false},
        {"de_DE", true, "1.2345", "1,23", true, false},
        {"en_US", true, "1234", "1,234.00", true, false},
        {"en_US", false, "10000", "10000.00", true, false},
        {"de_DE", false, "7", "7,00", false, false},
        {"en_US", false, "7.001", "7.00", false, false},
        {"de_DE", false, "1a2", "12,00", true, false},
        {"de_DE", false, "1.234,5", "7,00", false, true, "1.234,5"},
        {"en_US", false, "1,234.5", "7.00", false, true, "1,234.5"},
        {"de_DE", false, "abc", "7,00", false, true, ""},
        {"en_US", false, "", "7.00", false, true, ""},
        {"de_DE", false, "-0,5", "7,00", false, true, "-0,5"},
        {"de_DE", false, "-0,004", "0,00", true, false},
        {"en_US", false, "10000.01", "7.00", false, true, "10000.01"},
        {"de_DE", false, "1-2", "7,00", false, true, "1-2"},
        {"en_US", false, "-", "7.00", false, true, "-"},
    };
    return cases;
}

void CheckEntries(const std::function<void(TForm&)>& finish) {
    for (const TEntryCase& c : EntryCases()) {
        SCOPED_TRACE(std::string(c.Locale) + (c.Thousands ? " grouped \"" : " \"") + c.Typed +
                     "\"");
        TScopedLocale locale(c.Locale);
        TForm form;
        TNumericEdit& edit = *form.Edit;
        edit.SetRange(0.0, 10000.0);
        edit.SetThousandsSeparator(c.Thousands);
        // The spies are attached after SetValue(7), so they count only the signals caused by the
        // typed entry.
        edit.SetValue(7.0);
        QSignalSpy changed(&edit, &TNumericEdit::valueChanged);
        QSignalSpy invalid(&edit, &TNumericEdit::invalidEntry);

        form.TypeOver(QString::fromUtf8(c.Typed));
        finish(form);

        EXPECT_EQ(edit.text().toStdString(), c.Shown);
        // After any entry, accepted or not, the field shows a valid value, and the stored value
        // equals the shown text parsed back. The -1 fallback makes a text that cannot be parsed
        // fail this check.
        EXPECT_TRUE(edit.HasValidValue());
        EXPECT_EQ(edit.Value(), edit.Parse(edit.text()).value_or(-1.0));
        ASSERT_EQ(changed.count(), c.Changed ? 1 : 0);
        if (c.Changed) {
            // The signal carries the new, rounded value.
            EXPECT_EQ(changed.front().front().toDouble(), edit.Value());
        }
        ASSERT_EQ(invalid.count(), c.Invalid ? 1 : 0);
        if (c.Invalid) {
            EXPECT_EQ(invalid.front().front().toString().toStdString(), c.Rejected);
        }
    }
}

TEST(NumericEdit, LeavingTheFieldChecksAndReformatsTheEntry) {
    CheckEntries([](TForm& form) { form.FocusOut(); });
}

TEST(NumericEdit, EnterChecksAndReformatsTheEntry) {
    CheckEntries([](TForm& form) { form.PressEnter(); });
}

// Passing through a field, or pressing Enter in it, is no edit; typing is, and it rounds.
TEST(NumericEdit, AFieldLeftAsShownKeepsItsWholeValue) {
    TScopedLocale locale("de_DE");
    TForm form;
    form.Edit->SetValue(0.123456);
    QSignalSpy changed(form.Edit, &TNumericEdit::valueChanged);
    form.Edit->setFocus();
    // Enter and focus loss without typing leave 0.123456 whole and emit nothing.
    form.PressEnter();
    form.FocusOut();
    EXPECT_EQ(form.Edit->Value(), 0.123456);
    EXPECT_EQ(changed.count(), 0);

    // Typing "0,125" stores 0.13: a typed value is rounded to the two decimals.
    form.TypeOver(QStringLiteral("0,125"));
    form.FocusOut();
    EXPECT_EQ(form.Edit->Value(), 0.13);
    EXPECT_EQ(changed.count(), 1);
}

TEST(NumericEdit, HasValidValueFollowsTheTypedText) {
    TScopedLocale locale("de_DE");
    TForm form;
    form.Edit->SetRange(0.0, 100.0);
    // Validity follows the text before it is confirmed. "5.5" reads as 5,5, and "100,004" rounds
    // into the range, but "100,01", "-1" and an empty text do not.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"5,5", true},     {"5.5", true}, {"100", true}, {"100,004", true},
        {"100,01", false}, {"-1", false}, {"", false}};
    for (const auto& [typed, valid] : cases) {
        SCOPED_TRACE(typed);
        form.TypeOver(QString::fromUtf8(typed));
        EXPECT_EQ(form.Edit->HasValidValue(), valid);
    }
    // SetValue accepts a value outside the range, and the field then reports it invalid.
    form.Edit->SetValue(200.0);
    EXPECT_FALSE(form.Edit->HasValidValue());
}

TEST(NumericEdit, InputFieldsAreYellowAndReadOnlyFieldsTakeTheWindowColour) {
    TNumericEdit edit;
    const QColor window = edit.palette().color(QPalette::Window);
    // If the window colour equalled InputColor, the checks below could not tell the two states
    // apart.
    ASSERT_NE(window, TNumericEdit::InputColor);
    EXPECT_EQ(edit.palette().color(QPalette::Base), TNumericEdit::InputColor);

    // setReadOnly alone also switches the colour, and IsInput follows it; SetInput switches
    // read-only and the colour together.
    edit.setReadOnly(true);
    EXPECT_FALSE(edit.IsInput());
    EXPECT_EQ(edit.palette().color(QPalette::Base), window);

    edit.SetInput(true);
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), TNumericEdit::InputColor);

    edit.SetInput(false);
    EXPECT_TRUE(edit.isReadOnly());
    EXPECT_EQ(edit.palette().color(QPalette::Base), window);
}

TEST(NumericEdit, AReadOnlyFieldIgnoresTyping) {
    TScopedLocale locale("en_US");
    TForm form;
    form.Edit->SetValue(3.0);
    // Read-only, so the typed keys and the focus loss leave "3.00" and emit nothing.
    form.Edit->SetInput(false);
    QSignalSpy changed(form.Edit, &TNumericEdit::valueChanged);
    form.TypeOver(QStringLiteral("9"));
    form.FocusOut();
    EXPECT_EQ(form.Edit->text(), QStringLiteral("3.00"));
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
} // namespace vitrano
