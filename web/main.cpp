#include <emscripten.h>

#include <exception>
#include <memory>

#include "game/Bitmancer.h"
#include "web/WebIOManager.h"

using namespace ternorbis;

namespace {

// Tells the page that the run is over and waits until the player asks for another.
EM_ASYNC_JS(void, AwaitNewRun, (), { await Module.page.awaitNewRun(); });

EM_JS(void, ReportFailure, (const char* reason), { Module.page.fail(UTF8ToString(reason)); });

}  // namespace

int main() {
    for (;;) {
        try {
            Bitmancer game(std::make_unique<WebIOManager>());
            game.Run();
        } catch (const std::exception& error) {
            // A defect in the game's data: report it rather than end without a word.
            ReportFailure(error.what());
            return 1;
        }
        AwaitNewRun();
    }
}
