// Plays Bitmancer on the fuzzer's bytes, one typed line per line, until the input ends.
// Findings: a crash, a sanitizer report, an exception escaping the run, a run that outlives
// its input (libFuzzer's -timeout), a run that stops while the player still has lines to type
// and no game is over, a state of the world that saving and loading would not give back, a
// save that replaces something other than a saved game or leaves a temporary file behind, and
// a game run again that plays otherwise than a new one.
#include <cstddef>

#include "fuzz/FuzzChecks.h"
#include "fuzz/FuzzConsole.h"
#include "fuzz/PlayFuzzing.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    MakeNonGames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    PlayOnKeptGame<Bitmancer>(SplitLines(data, size), false);
    return 0;
}
