// The widths dialog: the grid of a new facade and the presets of the methods.

#include "ui/facade/TFAssbreite.h"

#include "FacadeDialogFixture.h"
#include "ui/common/NumericEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::Type;

// Holds one widths dialog and the record it writes, so tests can inspect both after the modal run.
class WidthsDialog : public test::FacadeDialogTest {
protected:
    // Binds the record, queues the scripted action and runs the dialog through the seam, which
    // plays that action in place of the user.
    TModalResult Zeige(TScriptedDialogResponder::TDialogAction action) {
        Dialog.SetDatensatz(&Satz);
        Responder.QueueModalAction(std::move(action));
        return TDialogSeam::ExecModal(Dialog);
    }

    // Ctrl+A selects the spin box text so the typed digits replace it; a field holding 5 that gets
    // 3 typed ends at 3, not 53.
    static void Anzahl(QDialog& dialog, const char* name, int wert) {
        auto* feld = Part<QSpinBox>(dialog, name);
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, QString::number(wert));
    }

    TFAssbreite Dialog;
    TFassadenSatz Satz;
};

TEST_F(WidthsDialog, OkBuildsTheGridWithEqualFields) {
    const TModalResult ergebnis = Zeige([](QDialog& dialog) {
        Activate(dialog);
        // The comma is the decimal separator, so "7,5" is 7.5 m.
        Type(dialog, "FNgesBreite", QStringLiteral("7,5"));
        Type(dialog, "FNgesHohe", QStringLiteral("4"));
        Anzahl(dialog, "anzPfosten", 3);
        Anzahl(dialog, "anzRiegel", 4);
        Press(dialog, "Bok");
    });
    ASSERT_EQ(ergebnis, TModalResult::OK);
    EXPECT_EQ(Satz.Fenstertyp, 100);
    EXPECT_EQ(Satz.AnzahlHorizontal, 3);
    EXPECT_EQ(Satz.AnzahlVertikal, 4);
    // 3 fields across and 4 down make 12 elements. Each is 7.5 / 3 = 2.5 m wide and 4 / 4 = 1.0 m
    // high; (4,3) is the last one.
    ASSERT_EQ(Satz.Elemente.Count(), 12);
    EXPECT_NEAR(Satz.GetElement(4, 3)->Breite(), 2.5, 1e-9);
    EXPECT_NEAR(Satz.GetElement(4, 3)->Hoehe(), 1.0, 1e-9);
}

// The two counts share their caption; screen readers tell them apart by their row.
TEST_F(WidthsDialog, TheTwoCountsHaveDistinctNames) {
    const QString quer = Part<QSpinBox>(Dialog, "anzPfosten")->accessibleName();
    const QString hoch = Part<QSpinBox>(Dialog, "anzRiegel")->accessibleName();
    EXPECT_EQ(quer, QStringLiteral("Anzahl Felder (Gesamtbreite)"));
    EXPECT_EQ(hoch, QString::fromUtf8("Anzahl Felder (Gesamthöhe)"));
    // The spin box's inner line edit carries the same name as the spin box.
    EXPECT_EQ(Part<QSpinBox>(Dialog, "anzRiegel")->findChild<QLineEdit*>()->accessibleName(), hoch);
}

TEST_F(WidthsDialog, MethodsPresetTheFirstElement) {
    struct TFall {
        const char* Knopf;
        int Methode;
    };
    for (const TFall fall :
         {TFall{"rbUTJ", 200}, TFall{"rbPsiTJ", 300}, TFall{"rbKomponenten", 100}}) {
        SCOPED_TRACE(fall.Knopf);
        // Each method starts from an empty record.
        Satz = TFassadenSatz();
        ASSERT_EQ(Zeige([&](QDialog& dialog) {
                      Activate(dialog);
                      Part<QRadioButton>(dialog, fall.Knopf)->click();
                      Press(dialog, "Bok");
                  }),
                  TModalResult::OK);
        ASSERT_EQ(Satz.Fenstertyp, fall.Methode);
        const TRahmen& rahmen = Satz.GetElement(1, 1)->Rahmen;
        // Method 200 presets the frame U values, labels and widths; method 300 presets the inner
        // psi and the print label; method 100 leaves them at zero.
        if (fall.Methode == 200) {
            EXPECT_EQ(rahmen.UWerte.Rechts, 2.0);
            EXPECT_EQ(rahmen.Bezeichnung.Unten, QStringLiteral("Bezeichnung"));
            EXPECT_EQ(rahmen.Rahmenbreite.Links, 0.05);
            EXPECT_EQ(rahmen.Rahmenbreite.Oben, 0.05);
            EXPECT_EQ(rahmen.Rahmenbreite.Rechts, 0.025);
            EXPECT_EQ(rahmen.Rahmenbreite.Unten, 0.025);
        } else if (fall.Methode == 300) {
            EXPECT_EQ(Satz.DruckAbstand, QStringLiteral("Bezeichnung"));
            EXPECT_EQ(rahmen.PSIInnen.Links, 0.5);
            EXPECT_EQ(rahmen.PSIInnen.Oben, 0.5);
            EXPECT_EQ(rahmen.PSIInnen.Rechts, 0.25);
            EXPECT_EQ(rahmen.PSIInnen.Unten, 0.25);
        } else {
            EXPECT_EQ(rahmen.UWerte.Links, 0.0);
            EXPECT_EQ(rahmen.PSIInnen.Links, 0.0);
        }
    }
}

TEST_F(WidthsDialog, NoFieldsOrNoSizeIsRefusedAtTheField) {
    struct TFall {
        const char* Feld;
        const char* Wert;
    };
    for (const TFall fall : {TFall{"anzPfosten", "0"}, TFall{"anzRiegel", "0"},
                             TFall{"FNgesBreite", "0"}, TFall{"FNgesHohe", "0"}}) {
        SCOPED_TRACE(fall.Feld);
        // A fresh responder for each case means the message count covers only that case.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        Satz = TFassadenSatz();
        // Presets the dialog before each case.
        Dialog.Vorbelegen(6.0, 6.0, 5, 2);
        QString fokus;
        bool offen = false;
        Dialog.SetDatensatz(&Satz);
        responder.QueueModalAction([&](QDialog& dialog) {
            Activate(dialog);
            // Count fields are spin boxes and need Anzahl; the size fields take typed text.
            if (QString::fromLatin1(fall.Feld).startsWith(u"anz")) {
                Anzahl(dialog, fall.Feld, 0);
            } else {
                Type(dialog, fall.Feld, QString::fromLatin1(fall.Wert));
            }
            Press(dialog, "Bok");
            // Visibility and focus are read inside the action, while the refused dialog is still
            // open and before Abort closes it.
            offen = dialog.isVisible();
            fokus = QApplication::focusWidget()->objectName();
            Press(dialog, "Babort");
        });
        EXPECT_EQ(TDialogSeam::ExecModal(Dialog), TModalResult::Abort);
        EXPECT_TRUE(offen);
        ASSERT_EQ(responder.Messages().size(), 1u);
        EXPECT_EQ(responder.Messages().front().Identifier, QStringLiteral("strWertGrosserNull"));
        // The spin field's own line edit has the focus inside it.
        EXPECT_TRUE(fokus == QString::fromLatin1(fall.Feld) ||
                    QApplication::focusWidget()->parent() ==
                        Dialog.findChild<QWidget*>(QString::fromLatin1(fall.Feld)))
            << fokus.toStdString();
        // A refused value builds no elements.
        EXPECT_EQ(Satz.Elemente.Count(), 0);
    }
}

TEST_F(WidthsDialog, CancelResetsTheCountsAndWritesNothing) {
    const TModalResult ergebnis = Zeige([](QDialog& dialog) {
        Activate(dialog);
        Anzahl(dialog, "anzPfosten", 7);
        Anzahl(dialog, "anzRiegel", 9);
        Press(dialog, "Babort");
    });
    EXPECT_EQ(ergebnis, TModalResult::Abort);
    // After Abort the counts are back at 5 and 2 although 7 and 9 were typed, and the record keeps
    // no elements and method 0.
    EXPECT_EQ(Dialog.anzPfosten->value(), 5);
    EXPECT_EQ(Dialog.anzRiegel->value(), 2);
    EXPECT_TRUE(Dialog.anzPfosten->isEnabled());
    EXPECT_EQ(Satz.Elemente.Count(), 0);
    EXPECT_EQ(Satz.Fenstertyp, 0);
}

} // namespace
} // namespace vitrano
