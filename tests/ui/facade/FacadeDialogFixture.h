#pragma once

// The facade dialogs on the shipped German facade tables, every message and modal show
// answered from a script.

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "refdata/PsiTabellenLaden.h"
#include "shell/DialogDriving.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/ScriptedDialogResponder.h"

#include <gtest/gtest.h>

namespace vitrano::test {

class FacadeDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGlobalSettings();
        ResetPictureColours();
        ResetSatzdaten();
        ASSERT_TRUE(PsiTabellenLaden(true, QStringLiteral(VITRANO_DATA_DIR "/de/")));
    }

    void TearDown() override {
        ResetGlobalSettings();
        ResetPictureColours();
        ResetSatzdaten();
    }

    // A new facade of the method, as the widths dialog leaves it.
    static TFassadenSatz NeueFassade(int methode, int spalten, int zeilen) {
        TFassadenSatz satz;
        satz.Fassade = true;
        satz.SetFassadenTyp(methode, spalten, zeilen, 6.0, 6.0);
        return satz;
    }

    // The identifiers of the messages shown so far.
    QStringList Meldungen() const { return MessageIds(Responder); }

    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
};

} // namespace vitrano::test
