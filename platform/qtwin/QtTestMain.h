#pragma once
// main() for a Qt Test executable of the program: offscreen, the C locale
// and the DejaVu font whatever the machine has, so pictures and number
// texts are the same everywhere. (pw_qtest sets the environment too.)

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QtTest>

#include <clocale>

#define PW_QTEST_MAIN(TestClass)                                        \
    int main(int argc, char** argv) {                                   \
        qputenv("QT_QPA_PLATFORM", "offscreen");                        \
        QApplication app(argc, argv);                                   \
        std::setlocale(LC_ALL, "C");                                    \
        QLocale::setDefault(QLocale::c());                              \
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); \
        TestClass tc;                                                   \
        return QTest::qExec(&tc, argc, argv);                           \
    }
