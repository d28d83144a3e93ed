/*
 * Measures writing and reading a saved Bitmancer game in the middle of play, on one game built
 * before each loop.
 */
#include <memory>
#include <sstream>
#include <string>

#include "bench/BenchConsole.h"
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

// A game in the middle of play: the world built, a few moves made and the input ended.
std::unique_ptr<Bitmancer> GameInPlay() {
    std::vector<std::string> lines = NewGameLines();
    lines.insert(lines.end(), {"n", "apri armadio", "prendi pollo", "s", "s"});
    // With a null state and no commands, NextLine throws InputEnded after the eleven setup lines
    // (six from NewGameLines, five moves), which ends Run.
    auto game = std::make_unique<Bitmancer>(
        std::make_unique<BenchConsole>(nullptr, lines, std::vector<std::string>{}));
    game->Run();
    return game;
}

void BM_WriteState(benchmark::State& state) {
    const auto game = GameInPlay();
    for (auto _ : state) {
        std::ostringstream out;
        game->WriteState(out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WriteState);

void BM_ReadState(benchmark::State& state) {
    const auto game = GameInPlay();
    std::ostringstream saved;
    game->WriteState(saved);
    const std::string text = saved.str();
    for (auto _ : state) {
        // A fresh stream for each iteration, since reading uses up the one before.
        std::istringstream in(text);
        game->ReadState(in);
    }
}
BENCHMARK(BM_ReadState);

}  // namespace
