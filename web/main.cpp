#include <emscripten.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <ternorbis/util/FileReplacement.h>
#include "game/Bitmancer.h"
#include "web/WebIOManager.h"

using namespace ternorbis;

namespace {

// Among the saved games, hidden from the player's names (WebIOManager refuses those that begin
// with a dot), so that the browser's storage keeps it with them.
const char* const KEPT_GAME = "/partite/.partita-in-corso";

// Tells the page that the run is over and waits until the player asks for another.
EM_ASYNC_JS(void, AwaitNewRun, (), { await Module.page.awaitNewRun(); });

EM_JS(void, ReportFailure, (const char* reason), { Module.page.fail(UTF8ToString(reason)); });

// The game as the page plays it. A page can be closed or reloaded at any moment, with no end
// of input to notice, so the game in progress is kept at every turn rather than when the input
// ends; the next visit offers it as the terminal offers a game left unfinished, and a game
// that ends removes it.
class PageGame : public Bitmancer {
public:
    explicit PageGame(std::unique_ptr<WebIOManager> console)
        : Bitmancer(std::move(console)), page(static_cast<WebIOManager&>(*GetIO())) {
        KeepUnfinishedGameIn(KEPT_GAME);
    }

protected:
    void ShowTitle() override {
        Bitmancer::ShowTitle();
        // The game left unfinished is offered right after the title, so it must have come from
        // the storage by then; the title is already on the page while it comes.
        page.AwaitSavedGames();
    }

    void AfterDescription() override {
        Bitmancer::AfterDescription();
        std::ostringstream state;
        WriteState(state);
        // A turn that changed nothing leaves the storage alone.
        if (state.str() != keptState || ::access(KEPT_GAME, F_OK) != 0) {
            keptState = Ludo::ReplaceFile(KEPT_GAME, state.str()) ? state.str() : std::string();
        }
    }

private:
    WebIOManager& page;
    std::string keptState;
};

}  // namespace

int main() {
    for (;;) {
        try {
            PageGame game(std::make_unique<WebIOManager>());
            game.Run();
        } catch (const std::exception& error) {
            // A defect in the game's data: report it rather than end without a word.
            ReportFailure(error.what());
            return 1;
        }
        AwaitNewRun();
    }
}
