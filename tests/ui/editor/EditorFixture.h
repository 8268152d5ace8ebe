#pragma once

// Records and dialogs for the editor's tests: windows and facades with frames, so that their
// pictures have an area, and the three window dialogs the editor borrows.

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "refdata/PsiTabellenLaden.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vitrano::test {

inline void GibRahmen(TElement& element, double breite, double uf) {
    for (TSeite seite : AlleSeiten) {
        element.Rahmen.Rahmenbreite[seite] = breite;
        element.Rahmen.UWerte[seite] = uf;
        element.Rahmen.PSIInnen[seite] = 0.06;
        element.Rahmen.Material[seite] = 1;
        element.Rahmen.Bezeichnung[seite] = QStringLiteral("Holz IV 68");
    }
    element.Rahmen.Abstandshalter = 1;
    element.Fuellung.Bezeichnung = QStringLiteral("Zweifach");
    element.Fuellung.UWert = 1.1;
    element.Fuellung.Material = 1;
}

// A window of the given type at its usual size, frames 0.1 m and Uf 1.3.
inline TFassadenSatz Fenster(int typ = 1, double breite = 1.23, double hoehe = 1.48) {
    TFassadenSatz satz;
    satz.SetFenstertyp(typ);
    for (TElement& element : satz.Elemente) {
        GibRahmen(element, 0.05, 1.3);
    }
    satz.SetzeFensterlaengen(breite, hoehe, 0.4, typ);
    satz.Rechne();
    return satz;
}

// A facade of the given method, columns and rows.
inline TFassadenSatz Fassade(int methode, int spalten, int zeilen, double breite = 6.0,
                             double hoehe = 6.0) {
    TFassadenSatz satz;
    satz.Fassade = true;
    satz.SetFassadenTyp(methode, spalten, zeilen, breite, hoehe);
    for (TElement& element : satz.Elemente) {
        GibRahmen(element, 0.025, 2.0);
    }
    satz.Rechne();
    return satz;
}

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGlobalSettings();
        ResetPictureColours();
        ASSERT_TRUE(PsiTabellenLaden(false, QStringLiteral(VITRANO_DATA_DIR "/de/")));
        FassGlas = std::make_unique<TFassGlas>();
        Rahmen = std::make_unique<TFRfensterrahmen>();
        Psi = std::make_unique<TFRfensterPsi>();
        Editor = std::make_unique<TfrmEditor>(*FassGlas, *Rahmen, *Psi);
        TEditorHooks hooks;
        hooks.Geaendert = [this] { ++Aenderungen; };
        Editor->SetHooks(hooks);
    }

    void TearDown() override {
        Editor.reset();
        Psi.reset();
        Rahmen.reset();
        FassGlas.reset();
        ResetGlobalSettings();
    }

    // The editor shown on the record, as the main window shows it (without blocking).
    void Zeige(TFassadenSatz& satz) {
        Editor->SetDatensatz(&satz);
        Editor->resize(900, 600);
        Editor->show();
    }

    // The marks of every field, row by row.
    static std::vector<bool> Markiert(TFassadenSatz& satz) {
        std::vector<bool> markiert;
        for (int zeile = 1; zeile <= satz.AnzahlVertikal; ++zeile) {
            for (int spalte = 1; spalte <= satz.AnzahlHorizontal; ++spalte) {
                markiert.push_back(satz.GetElement(zeile, spalte)->Checked);
            }
        }
        return markiert;
    }

    // A click in the middle of the canvas cell (0-based row and column).
    void KlickAuf(int zeile, int spalte, Qt::KeyboardModifiers modifiers = {}) {
        TEditorCanvas* canvas = Editor->Canvas();
        const QSize zelle = canvas->ZellenGroesse();
        ASSERT_FALSE(zelle.isEmpty());
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, modifiers,
                          QPoint(spalte * zelle.width() + zelle.width() / 2,
                                 zeile * zelle.height() + zelle.height() / 2));
    }

    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
    std::unique_ptr<TFassGlas> FassGlas;
    std::unique_ptr<TFRfensterrahmen> Rahmen;
    std::unique_ptr<TFRfensterPsi> Psi;
    std::unique_ptr<TfrmEditor> Editor;
    int Aenderungen = 0;
};

} // namespace vitrano::test
