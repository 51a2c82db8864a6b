#pragma once

#include "forms/error_display.h"
#include "l10n/translations.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, so that exceptions thrown
// by commands reach the standard error display as they do in the program.
#define TONEWICK_WIDGET_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char** argv) {                                                              \
        tonewick::forms::TonewickApplication application(argc, argv);                              \
        QApplication::setApplicationName(QString::fromLatin1(tonewick::forms::kApplicationTitle)); \
        tonewick::l10n::speakEnglish();                                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
