/*
 * Checks that InstallQtTranslations reports whether it loaded Qt's translation from a folder and
 * that the standard Yes button then shows that language; "en/" and "" load nothing and leave
 * "Yes". The cases run in order, so each call must undo the one before.
 */
#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// The caption Qt gives the standard Yes button of a message box.
QString YesCaption() {
    QMessageBox box;
    // The accelerator mark is removed so that only the caption text is compared.
    return box.addButton(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

TEST(QtTranslations, StandardButtonsSpeakTheLanguageOfTheInterface) {
    struct TCase {
        const char* Folder;
        bool Loaded;
        const char* Yes;
    };
    const TCase cases[] = {
        {"de/", true, "Ja"},
        {"fr/", true, "Oui"},
        {"en/", false, "Yes"},
        {"", false, "Yes"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Folder);
        EXPECT_EQ(InstallQtTranslations(QString::fromLatin1(c.Folder)), c.Loaded);
        EXPECT_EQ(YesCaption(), QString::fromLatin1(c.Yes));
    }
}

} // namespace
} // namespace vitrano
