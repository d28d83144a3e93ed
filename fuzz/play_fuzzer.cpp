// Plays Bitmancer on the fuzzer's bytes, one typed line per line, until the input ends.
// A crash, a sanitizer report, an exception escaping the run or a run that outlives its input
// is a finding.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Saved games land in a private directory.
    char pattern[] = "/tmp/bitmancer-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    auto console = std::make_unique<FuzzConsole>(SplitLines(data, size));
    Bitmancer game(std::move(console));
    game.Run();
    return 0;
}
