#include "web/WebIOManager.h"

#include <emscripten.h>

#include "util/InputUtils.h"

namespace {

// The page's side of the console, Module.page, is defined in page.js.

EM_JS(void, ShowOnPage, (const char* text), { Module.page.show(UTF8ToString(text)); });

// Writes the next typed line into `buffer` as UTF-8, cut at a character boundary to fit
// `size` bytes with the terminating NUL, and returns its length in bytes.
EM_ASYNC_JS(int, ReadPageLine, (char* buffer, int size, bool isCommand), {
    const line = await Module.page.readLine(isCommand);
    return stringToUTF8(line, buffer, size);
});

EM_ASYNC_JS(void, StoreSavedGames, (), { await Module.page.storeSavedGames(); });

}  // namespace

WebIOManager::WebIOManager() : ConsoleIOManager(unusedInput, output) {}

WebIOManager::~WebIOManager() {
    ShowOutput();
}

void WebIOManager::ShowOutput() {
    const std::string text = output.str();
    if (!text.empty()) {
        ShowOnPage(text.c_str());
        output.str({});
    }
}

std::string WebIOManager::NextLine() {
    // Every read follows the command that may have saved a game; storing first means the
    // reply to a save is shown only once the game is safely kept.
    StoreSavedGames();
    ShowOutput();
    char line[Ludo::MAX_LINE_LENGTH + 1];
    const int length = ReadPageLine(line, sizeof line, readingCommand);
    return std::string(line, static_cast<std::size_t>(length));
}

void WebIOManager::ReadCommand(std::vector<std::string>& words) {
    readingCommand = true;
    ConsoleIOManager::ReadCommand(words);
    readingCommand = false;
}

void WebIOManager::Pause(int seconds) {
    ShowOutput();
    if (seconds > 0) {
        emscripten_sleep(static_cast<unsigned>(seconds) * 1000);
    }
}
