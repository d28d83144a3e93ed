#include <memory>

#include "bench/BenchConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

// The banner, building the world and its dictionary, the initial snapshot, and the menu up to
// its first read, where the input ends.
void BM_StartUpToTheFirstPrompt(benchmark::State& state) {
    for (auto _ : state) {
        Bitmancer game(std::make_unique<BenchConsole>(nullptr, std::vector<std::string>{},
                                                      std::vector<std::string>{}));
        game.Run();
    }
}
BENCHMARK(BM_StartUpToTheFirstPrompt);

}  // namespace
