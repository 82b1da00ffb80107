/*
 * Keeps a name-to-entry table filled by static registrations, and main runs the entry named by the
 * first argument with the remaining arguments.
 */
#include "support/TestMain.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace kelvane::testing {

namespace {

std::map<std::string, TestEntry> &Entries()
{
    // A function-local static is built on first use, so static registrations in other files find
    // it ready; emplace keeps the first entry of a repeated name.
    static std::map<std::string, TestEntry> entries;
    return entries;
}

}  // namespace

TestRegistration::TestRegistration(const char *name, TestEntry entry)
{
    Entries().emplace(name, entry);
}

}  // namespace kelvane::testing

int main(int argc, char *argv[])
{
    const auto &entries = kelvane::testing::Entries();
    const auto found = argc > 1 ? entries.find(argv[1]) : entries.end();
    if (found == entries.end()) {
        std::fprintf(stderr, "usage: %s TEST_CLASS [QTest options]\ntest classes:\n", argv[0]);
        for (const auto &[name, entry] : entries)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The class name goes; QTest sees the program name and its own options.
    argv[1] = argv[0];
    // For example, prog ShareCodeToolTest -functions reaches the entry as argc 2 and argv {prog,
    // -functions}.
    return found->second(argc - 1, argv + 1);
}
