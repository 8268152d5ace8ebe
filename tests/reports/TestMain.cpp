#include "../common/PrivateUserFolders.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Fonts and PDF output need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    vitrano::test::UsePrivateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
