#include "web/WebIOManager.h"

#include <emscripten.h>

#include <ternorbis/util/InputUtils.h>

namespace ternorbis {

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
    // A run cut short by a defect in the game still shows what it printed.
    ShowOutput();
}

void WebIOManager::Flush() {
    // Every read and pause flushes first, and a saved game must be in the browser's storage
    // before the reply to the save is shown.
    StoreSavedGames();
    ShowOutput();
}

void WebIOManager::ShowOutput() {
    ConsoleIOManager::Flush();
    const std::string text = output.str();
    if (!text.empty()) {
        ShowOnPage(text.c_str());
        output.str({});
    }
}

void WebIOManager::NextLine(std::string& line) {
    // Room for one character of UTF-8 beyond what is kept, so that a longer line is cut here,
    // by bytes, exactly as the console cuts it, and a file name cut short is seen as such.
    char buffer[Ludo::MAX_KEPT_LINE_LENGTH + 5];
    const int length = ReadPageLine(buffer, sizeof buffer, readingCommand);
    line.assign(buffer, static_cast<std::size_t>(length));
    if (line.size() > Ludo::MAX_KEPT_LINE_LENGTH) {
        line.resize(Ludo::MAX_KEPT_LINE_LENGTH);
    }
}

void WebIOManager::ReadCommand(std::string& line) {
    readingCommand = true;
    ConsoleIOManager::ReadCommand(line);
    readingCommand = false;
}

void WebIOManager::Pause(int seconds) {
    Flush();
    if (seconds > 0) {
        emscripten_sleep(static_cast<unsigned>(seconds) * 1000);
    }
}

}  // namespace ternorbis
