// Loads the fuzzer's bytes as a saved game at a turn of a game in progress. Either the load
// succeeds and the state it gave survives being written and read back unchanged, or it fails
// with the "not valid" message and leaves the world exactly as it was.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz/FuzzConsole.h"
#include "game/Bitmancer.h"

namespace {

const char* const FILE_NAME = "fuzzed";
const char* const NOT_VALID = "Errore nel caricamento: file non valido.\n";

std::string StateOf(const OrbisGame& game) {
    std::ostringstream out;
    game.WriteState(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/bitmancer-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    {
        std::ofstream file(std::string("save-") + FILE_NAME, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A new game, past the prologue's five stops, a move and the wardrobe opened, then a load.
    const std::vector<std::string> lines = {
        "1", "", "", "", "", "", "n", "apri armadio", "carica", FILE_NAME, "guarda"};
    const std::size_t loadLine = 9;  // the file name
    auto console = std::make_unique<FuzzConsole>(lines);
    FuzzConsole* io = console.get();
    Bitmancer game(std::move(console));
    std::string before;
    std::size_t outputBeforeLoad = 0;
    io->beforeRead = [&](std::size_t line) {
        if (line == loadLine) {
            before = StateOf(game);
            outputBeforeLoad = io->Output().size();
        } else if (line == loadLine + 1) {
            const std::string after = StateOf(game);
            if (io->Output().find(NOT_VALID, outputBeforeLoad) != std::string::npos) {
                if (after != before) {
                    std::abort();  // a failed load changed the world
                }
                return;
            }
            std::istringstream again(after);
            game.ReadState(again);
            if (StateOf(game) != after) {
                std::abort();  // a loaded state does not survive a round trip
            }
        }
    };
    game.Run();
    return 0;
}
