#include "../common/PrivateUserFolders.h"
#include "ui/common/EnterPressesButton.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    vitrano::test::UsePrivateUserFolders();
    // Widget tests never need a display, also when the test list is collected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // As the program does: Enter presses the push button that has the focus.
    vitrano::EnterPressesFocusedButton(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
