#include <memory>
#include <string>
#include <vector>

#include "bench/BenchConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

// One turn per iteration over a mix of what players type: moving, looking, examining,
// taking, the inventory, talking, and words the game does not know. None pauses or asks.
void BM_Turn(benchmark::State& state) {
    const std::vector<std::string> mix = {
        "guarda",
        "n",
        "guarda l'armadio",
        "prendi la chiave",
        "s",
        "s",
        "guarda",
        "i",
        "n",
        "a",
        "guarda la porta",
        "apri la porta",
        "b",
        "parla con il cane",
        "prendi il ficus",
        "o",
        "insulta il cane",
        "ballo",
        "accarezza",
        "uccidi il cane",
    };
    Bitmancer game(std::make_unique<BenchConsole>(&state, NewGameLines(), mix));
    game.Run();
}
BENCHMARK(BM_Turn);

}  // namespace
