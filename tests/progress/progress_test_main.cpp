// GoogleTest's main with a Qt application object; the program also serves as its own child
// process for the tests that need a second Tonewick or a writer to kill.
#include "child_modes.h"

#include "l10n/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tonewick::l10n::speakEnglish();
    if (const int childExit = tonewick::test::runChildMode(argc, argv); childExit >= 0) {
        return childExit;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
