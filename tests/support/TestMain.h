#pragma once

// Every test class of a family is compiled into one program; the program's first argument names the class to
// run and the rest goes to QTest as usual (`kelvane_tests_tools_effects ShareCodeToolTest -functions`). Each
// class stays a ctest entry of its own, so a failure names its test.

#include "support/TestMain.h"
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace kelvane::testing {

using TestEntry = int (*)(int argc, char *argv[]);

// Registers a class's entry under its name while the program starts.
struct TestRegistration {
    TestRegistration(const char *name, TestEntry entry);
};

enum class TestApplication { None, Core, Widgets };

// What QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN would run for the class.
template <class TestClass, TestApplication application>
int RunTestClass(int argc, char *argv[])
{
    if constexpr (application == TestApplication::Widgets) {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestClass test;
        return QTest::qExec(&test, argc, argv);
    } else if constexpr (application == TestApplication::Core) {
        QCoreApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestClass test;
        return QTest::qExec(&test, argc, argv);
    } else {
        TestClass test;
        return QTest::qExec(&test, argc, argv);
    }
}

}  // namespace kelvane::testing

#define KELVANE_TEST_ENTRY(Name, entry) \
    static const ::kelvane::testing::TestRegistration kelvaneTestRegistration_##Name(#Name, entry);
#define KELVANE_TEST_MAIN(Class) \
    KELVANE_TEST_ENTRY(Class, (&::kelvane::testing::RunTestClass<Class, ::kelvane::testing::TestApplication::Widgets>))
#define KELVANE_TEST_GUILESS_MAIN(Class) \
    KELVANE_TEST_ENTRY(Class, (&::kelvane::testing::RunTestClass<Class, ::kelvane::testing::TestApplication::Core>))
#define KELVANE_TEST_APPLESS_MAIN(Class) \
    KELVANE_TEST_ENTRY(Class, (&::kelvane::testing::RunTestClass<Class, ::kelvane::testing::TestApplication::None>))
