#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>

#include "game/Bitmancer.h"
#include "web/WebIOManager.h"

namespace {

// Tells the page that the run is over and waits until the player asks for another.
EM_ASYNC_JS(void, AwaitNewRun, (), { await Module.page.awaitNewRun(); });

}  // namespace

int main() {
    for (;;) {
        try {
            Bitmancer game(std::make_unique<WebIOManager>());
            game.Run();
        } catch (const std::exception& error) {
            // A defect in the game's data: report it rather than end without a word.
            std::cerr << error.what() << '\n';
            return 1;
        }
        AwaitNewRun();
    }
}
