#pragma once
// Shared by the ui tests: the one QApplication of the test program.

#include <QApplication>

inline void EnsureQApplication() {
    static int argc = 1;
    static char name[] = "pw_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}
