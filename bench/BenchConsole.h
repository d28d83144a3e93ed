#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/console/ConsoleIOManager.h>

namespace ternorbis {

namespace bench_detail {

// An output buffer that forgets what is written, so that output costs what it would cost
// into a real stream buffer without growing a string.
class DiscardingBuffer : public std::streambuf {
public:
    DiscardingBuffer() { setp(buffer, buffer + sizeof buffer); }

protected:
    int_type overflow(int_type c) override {
        setp(buffer, buffer + sizeof buffer);
        return traits_type::not_eof(c);
    }

private:
    char buffer[4096];
};

struct BenchStreams {
    DiscardingBuffer discarding;
    std::istringstream unusedInput;
    std::ostream output{&discarding};
};

}  // namespace bench_detail

// A console for benchmarks: it answers the reads with `setup` once, then with `commands` in a
// cycle, each command one iteration of `state`; when the state's iterations are done, the
// next read ends the input. Pauses return at once.
class BenchConsole : private bench_detail::BenchStreams, public ConsoleIOManager {
public:
    BenchConsole(benchmark::State* state, std::vector<std::string> setup,
                 std::vector<std::string> commands)
        : ConsoleIOManager(unusedInput, output),
          state(state),
          setup(std::move(setup)),
          commands(std::move(commands)) {}

    void Pause(int) override {}

protected:
    void NextLine(std::string& line) override {
        if (nextSetup < setup.size()) {
            line = setup[nextSetup++];
            return;
        }
        if (state == nullptr || commands.empty() || !state->KeepRunning()) {
            throw InputEnded();
        }
        line = commands[nextCommand++ % commands.size()];
    }

private:
    benchmark::State* state;
    std::vector<std::string> setup;
    std::vector<std::string> commands;
    std::size_t nextSetup = 0;
    std::size_t nextCommand = 0;
};

// A new game past the prologue's continue stops.
inline std::vector<std::string> NewGameLines() {
    return {"1", "", "", "", "", ""};
}

}  // namespace ternorbis
