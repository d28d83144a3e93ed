#include <memory>
#include <string>
#include <vector>

#include "bench/BenchConsole.h"
#include "bench/ModelGame.h"
#include "bench/SmallModelGame.h"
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

// One turn of the world-model game of Bitmancer's size per iteration, over the mix bench/run.sh
// plays: it goes round the cottage and leaves it as it found it. None is refused, asks or ends
// the game.
void BM_SmallModelTurn(benchmark::State& state) {
    const std::vector<std::string> mix = {
        "guarda",
        "e",
        "apri la credenza",
        "prendi la chiave di ferro dalla credenza",
        "guarda nella credenza",
        "chiudi la credenza",
        "esamina la stufa",
        "apri la botola con la chiave di ferro",
        "o",
        "apri la porta",
        "o",
        "esamina il libro rosso",
        "guarda sulla scrivania",
        "prendi la lampada dalla scrivania",
        "accendi la lampada",
        "e",
        "chiudi la porta",
        "e",
        "b",
        "guarda",
        "prendi la bottiglia di vino dalla botte",
        "i",
        "metti la bottiglia di vino nella botte",
        "spegni la lampada",
        "guarda",
        "accendi la lampada",
        "a",
        "chiudi la botola con la chiave di ferro",
        "apri la credenza",
        "metti la chiave di ferro nella credenza",
        "chiudi la credenza",
        "o",
        "apri la porta",
        "o",
        "spegni la lampada",
        "metti la lampada sulla scrivania",
        "e",
        "chiudi la porta",
    };
    SmallModelGame game(std::make_unique<BenchConsole>(&state, std::vector<std::string>{"1"}, mix));
    game.Run();
}
BENCHMARK(BM_SmallModelTurn);

// One turn of the world-model game of a larger world per iteration, over the mix bench/run.sh
// plays: it goes round the house and leaves it as it found it. None is refused, asks or ends
// the game.
void BM_ModelTurn(benchmark::State& state) {
    const std::vector<std::string> mix = {
        "guarda",
        "e",
        "apri la credenza",
        "prendi il barattolo dalla credenza",
        "apri il barattolo",
        "guarda nel barattolo",
        "chiudi il barattolo",
        "metti il barattolo nella credenza",
        "chiudi la credenza",
        "prendi la chiave di ferro",
        "o",
        "apri la porta",
        "o",
        "esamina il libro rosso",
        "guarda sulla scrivania",
        "prendi la lampada dalla scrivania",
        "accendi la lampada",
        "e",
        "chiudi la porta",
        "e",
        "apri la botola con la chiave di ferro",
        "b",
        "guarda",
        "prendi la bottiglia di vino dalla botte",
        "i",
        "metti la bottiglia di vino nella botte",
        "spegni la lampada",
        "guarda",
        "accendi la lampada",
        "a",
        "chiudi la botola con la chiave di ferro",
        "metti la chiave di ferro sul tavolo",
        "o",
        "apri la porta",
        "o",
        "spegni la lampada",
        "metti la lampada sulla scrivania",
        "e",
        "chiudi la porta",
    };
    ModelGame game(std::make_unique<BenchConsole>(&state, std::vector<std::string>{"1"}, mix));
    game.Run();
}
BENCHMARK(BM_ModelTurn);

}  // namespace
