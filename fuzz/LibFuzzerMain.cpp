// libFuzzer entry: the target named by KELVANE_FUZZ_TARGET, so one program serves every target.
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Set once in LLVMFuzzerInitialize, which libFuzzer calls before any input, so
// LLVMFuzzerTestOneInput never sees it null.
kelvane::fuzz::TargetFunction chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *name = std::getenv("KELVANE_FUZZ_TARGET");
    const kelvane::fuzz::Target *target = name ? kelvane::fuzz::FindTarget(name) : nullptr;
    if (!target) {
        std::fprintf(stderr, "KELVANE_FUZZ_TARGET must name a target (kelvane-fuzz-replay --list)\n");
        // Exit code 2 marks a usage error, matching the replay program's usage errors.
        std::exit(2);
    }
    chosen = target->run;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    chosen(data, size);
    return 0;
}
