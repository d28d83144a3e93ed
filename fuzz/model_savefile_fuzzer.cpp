// Loads the fuzzer's bytes as a saved game of the world-model test world at a turn of a game in
// progress, then plays a few turns in whatever world the load left, as the savefile fuzzer does
// for Bitmancer: the load either succeeds and the state reads back unchanged, or fails saying
// so with the world, the model's doors, locks, lights, holders and exits among it, untouched.
#include <cstddef>
#include <string>
#include <vector>

#include "fuzz/FuzzConsole.h"
#include "fuzz/LoadFuzzing.h"
#include "tests/ModelTestWorld.h"

using namespace ternorbis;

namespace {

// A new game with the cabinet unlocked and open, a coin taken out of it and the lamp lit, so
// that a load refused must put back more than the world as built: then the load.
const std::vector<std::string> BEFORE_LOAD = {"1",
                                              "e",
                                              "prendi la chiave",
                                              "apri l'armadietto con la chiave",
                                              "prendi la moneta",
                                              "accendi la lampada"};
// Turns that list and look into holders, move through the door and the dark, take and drop
// everything in reach, so that the model's rules meet whatever world the load left.
const std::vector<std::string> AFTER_LOAD = {"i",
                                             "guarda nell'armadietto",
                                             "guarda sul tavolo",
                                             "prendi tutto",
                                             "o",
                                             "n",
                                             "guarda nella cassetta",
                                             "lascia tutto",
                                             "s",
                                             "e",
                                             "fine",
                                             "s"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static LoadingGame<ModelTestWorld> game(BEFORE_LOAD, AFTER_LOAD);
    game.Play(data, size);
    return 0;
}
