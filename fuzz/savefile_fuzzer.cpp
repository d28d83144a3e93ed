// Loads the fuzzer's bytes as a saved game at a turn of a game of Bitmancer in progress, then
// plays a few turns in whatever world the load left. Either the load succeeds silently and the
// state it gave survives being written and read back unchanged, or it fails with the "not
// valid" message and leaves the world exactly as it was. Anything else is a finding, as are
// crashes, sanitizer reports and exceptions escaping the run.
//
// The game is built once per process and run again for each input, which plays as a new game
// would (the play fuzzer checks that): building the world costs more than the rest of a run.
#include <cstddef>
#include <string>
#include <vector>

#include "fuzz/FuzzConsole.h"
#include "fuzz/LoadFuzzing.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

// A new game past the prologue's five stops, a move and the wardrobe opened: then the load.
const std::vector<std::string> BEFORE_LOAD = {"1", "", "", "", "", "", "n", "apri armadio"};
// Turns that describe, list, let time pass and move, so that the timers, exits and actions
// meet whatever world the load left.
const std::vector<std::string> AFTER_LOAD = {"i", "g",       "aspetta", "e",    "n",
                                             "o", "aspetta", "s",       "fine", "s"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static LoadingGame<Bitmancer> game(BEFORE_LOAD, AFTER_LOAD);
    game.Play(data, size);
    return 0;
}
