#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/OrbisGame.h"
#include "util/FileReplacement.h"
#include "util/InputUtils.h"
#include "util/TextUtils.h"

namespace {

// The whole first line of the state as a number; anything else makes the state unreadable.
int ReadLocationLine(std::istream& in) {
    int value = 0;
    std::size_t position = 0;
    if (!Ludo::ParseInteger(ReadRecord(in), position, value)) {
        throw std::invalid_argument("Invalid location in saved state");
    }
    return value;
}

// Whether `name` may name a saved game; if not, says why. Checked before the file system sees
// the name: a NUL would cut it short there and other control characters are no part of a name.
bool NameUsable(const std::string& name, IOManager& io) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) {
            io.Print("Il nome non puo' contenere caratteri di controllo.\n");
            return false;
        }
    }
    if (name.size() > Ludo::MAX_PATH_LENGTH) {
        io.Print("Il nome e' troppo lungo.\n");
        return false;
    }
    return true;
}

// The longest text a load reads: twice the longest state this world can write, in which every
// line would be a record of full length ending in a carriage return and a line feed. Anything
// longer is no saved game of this world, and reading no further keeps a huge file from
// stalling the game.
std::size_t LoadLimit(const std::string& state) {
    const auto lines = static_cast<std::size_t>(std::count(state.begin(), state.end(), '\n'));
    return 2 * lines * (MAX_RECORD_LENGTH + 2);
}

}  // namespace

void OrbisGame::WriteState(std::ostream& out) const {
    Ludo::WriteNumberLine(out, {currentLocation});
    Ludo::WriteNumberLine(out, {previousLocation});
    out << strings << ints << objects << locations << timers;
}

void OrbisGame::ReadState(std::istream& in) {
    currentLocation = ReadLocationLine(in);
    previousLocation = ReadLocationLine(in);
    in >> strings >> ints >> objects >> locations >> timers;
}

bool OrbisGame::PlayerPlacementValid() const {
    return locations.Contains(currentLocation) &&
           (previousLocation == 0 || locations.Contains(previousLocation));
}

bool OrbisGame::AskFileNameOrCancel(std::string& name, bool forLoading) {
    io->AskFileName(name, forLoading);
    // A name cut at the length limit keeps its length, so that it is still refused as too long.
    if (name.size() <= Ludo::MAX_PATH_LENGTH) {
        name = Ludo::Trim(name);
    }
    if (name.empty()) {
        io->Print(forLoading ? "Caricamento annullato.\n" : "Salvataggio annullato.\n");
        return false;
    }
    return true;
}

void OrbisGame::SaveGame() {
    SkipTimerTick();
    std::string name;
    if (!AskFileNameOrCancel(name, false)) {
        return;
    }
    if (!NameUsable(name, *io)) {
        io->Print("Errore, impossibile salvare la partita.\n");
        return;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(name, ignored) &&
        !io->AskYesNo("Il file \"" + name + "\" esiste gia'. Vuoi sostituirlo? (S/N) ")) {
        io->Print("La partita non e' stata salvata.\n");
        return;
    }
    std::ostringstream state;
    WriteState(state);
    if (!Ludo::ReplaceFile(name, state.str())) {
        io->Print("Errore, impossibile salvare la partita.\n");
        return;
    }
    io->Print("Partita salvata nel file \"" + name + "\".\n");
}

bool OrbisGame::LoadGame() {
    SkipTimerTick();
    std::string name;
    if (!AskFileNameOrCancel(name, true)) {
        return false;
    }
    if (!NameUsable(name, *io)) {
        io->Print("Impossibile caricare la partita.\n");
        return false;
    }
    // Only a regular file is looked at: a directory may open only to fail at the first read,
    // a device such as /dev/zero reads on without end, and a named pipe blocks the open itself.
    std::error_code ignored;
    std::ifstream file;
    if (std::filesystem::is_regular_file(name, ignored)) {
        file.open(name);
    }
    if (!file.is_open()) {
        io->Print("Impossibile caricare la partita.\n");
        return false;
    }
    // Reading writes straight into the live world, so keep what it was to undo a bad file.
    std::ostringstream before;
    WriteState(before);
    const std::string kept = before.str();
    const std::size_t limit = LoadLimit(kept);
    std::string text(limit + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    bool loaded = false;
    if (text.size() <= limit && !file.bad()) {
        try {
            std::istringstream state(text);
            ReadState(state);
            loaded = PlayerPlacementValid();
        } catch (...) {
            loaded = false;
        }
    }
    if (!loaded) {
        std::istringstream undo(kept);
        ReadState(undo);
        io->Print("Errore nel caricamento: file non valido.\n");
        return false;
    }
    undoHistory.Clear();
    return true;
}

void OrbisGame::LoadGameCommand() {
    LoadGame();
}
