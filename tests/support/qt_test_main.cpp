// GoogleTest's main with a Qt application object, for tests that post events or use threads,
// speaking English as the program does when no other language is asked for.
#include "l10n/translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tonewick::l10n::speakEnglish();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
