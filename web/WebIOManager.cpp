#include "web/WebIOManager.h"

#include <emscripten.h>

#include <ternorbis/util/InputUtils.h>
#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

namespace {

// The page's side of the console, Module.page, is defined in page.js.

EM_JS(void, ShowOnPage, (const char* text), { Module.page.show(UTF8ToString(text)); });

EM_JS(void, ShowPlaceOnPage, (const char* place), { Module.page.showPlace(UTF8ToString(place)); });

// Writes the next typed line into `buffer` as UTF-8, cut at a character boundary to fit
// `size` bytes with the terminating NUL, and returns its length in bytes. `reading` is one of
// WebIOManager::Reading.
EM_ASYNC_JS(int, ReadPageLine, (char* buffer, int size, int reading), {
    const line = await Module.page.readLine(reading);
    return stringToUTF8(line, buffer, size);
});

EM_ASYNC_JS(void, StoreSavedGames, (), { await Module.page.storeSavedGames(); });

EM_ASYNC_JS(void, AwaitStorage, (), { await Module.page.savedGamesLoaded(); });

// Whether a saved game's name stays inside the folder of saved games, as a file of the player's.
bool InsideSavesFolder(const std::string& name) {
    const std::string trimmed = Ludo::Trim(name);
    return trimmed.find('/') == std::string::npos && (trimmed.empty() || trimmed[0] != '.');
}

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

void WebIOManager::AwaitSavedGames() {
    ShowOutput();
    AwaitStorage();
}

bool WebIOManager::ShowPlace(const std::string& shortText) {
    place = shortText;
    placeShown = false;
    return true;
}

void WebIOManager::ShowOutput() {
    ConsoleIOManager::Flush();
    const std::string text = output.str();
    if (!text.empty()) {
        ShowOnPage(text.c_str());
        output.str({});
    }
    if (!placeShown) {
        ShowPlaceOnPage(place.c_str());
        placeShown = true;
    }
}

void WebIOManager::NextLine(std::string& line) {
    // Room for one character of UTF-8 beyond what is kept, so that a longer line is cut here,
    // by bytes, exactly as the console cuts it, and a file name cut short is seen as such.
    char buffer[Ludo::MAX_KEPT_LINE_LENGTH + 5];
    const int length = ReadPageLine(buffer, sizeof buffer, static_cast<int>(reading));
    line.assign(buffer, static_cast<std::size_t>(length));
    if (line.size() > Ludo::MAX_KEPT_LINE_LENGTH) {
        line.resize(Ludo::MAX_KEPT_LINE_LENGTH);
    }
}

void WebIOManager::ReadCommand(std::string& line) {
    reading = Reading::Command;
    ConsoleIOManager::ReadCommand(line);
    reading = Reading::Line;
}

void WebIOManager::AskFileName(std::string& name, bool forLoading) {
    reading = forLoading ? Reading::LoadName : Reading::Line;
    ConsoleIOManager::AskFileName(name, forLoading);
    reading = Reading::Line;
    if (!InsideSavesFolder(name)) {
        Print(forLoading ? "Impossibile caricare la partita: "
                         : "Errore, impossibile salvare la partita: ");
        Print("il nome non puo' contenere \"/\" ne' cominciare con un punto.\n");
        name.clear();
    }
}

void WebIOManager::WaitForEnter() {
    reading = Reading::Continue;
    ConsoleIOManager::WaitForEnter();
    reading = Reading::Line;
}

void WebIOManager::Pause(int seconds) {
    Flush();
    if (seconds > 0) {
        emscripten_sleep(static_cast<unsigned>(seconds) * 1000);
    }
}

}  // namespace ternorbis
