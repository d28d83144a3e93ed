// Plays the world-model test world on the fuzzer's bytes, one typed line per line after the
// menu's new game, until the input ends: doors, locks and keys, containers and supporters,
// light and darkness, and names of shared words, with the question that reads the next line.
// Findings are those of the play fuzzer (a crash, a sanitizer report, an exception escaping
// the run, a run that outlives its input or stops before it while no game is over, a state that
// saving and loading would not give back, a save that replaces a non-game or leaves a file
// behind, a game run again that plays otherwise than a new one) and those of the undo fuzzer:
// a move taken back to anything but the world before it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzConsole.h"
#include "fuzz/PlayFuzzing.h"
#include "tests/ModelTestWorld.h"

using namespace ternorbis;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    MakeNonGames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::vector<std::string> lines = SplitLines(data, size);
    lines.insert(lines.begin(), "1");
    PlayOnKeptGame<ModelTestWorld>(std::move(lines), true);
    return 0;
}
