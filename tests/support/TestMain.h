#pragma once

// Included by exactly one source file of each test executable: its QML modules and its main().
#include "KioskPlugins.h"
#include "TestSupport.h"

// Like QTEST_MAIN, with the kiosk's process setup and its QML modules.
#define KIOSK_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        KioskTest::prepareTestProcess();                                                                     \
        KioskTest::TestApplication app(argc, argv);                                                          \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
