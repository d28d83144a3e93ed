#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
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

// Appends the contents of the open file `file` to `text`, stopping once it holds more than
// `limit` characters. Returns false on a read error.
bool ReadUpTo(int file, std::size_t limit, std::string& text) {
    char block[4096];
    while (text.size() <= limit) {
        const ssize_t count = ::read(file, block, sizeof block);
        if (count > 0) {
            text.append(block, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// The longest text a load reads, for a world whose state is `state`: twice the longest state
// it can write, in which every line would be a record of full length ending in a carriage
// return and a line feed. Anything longer is no saved game of this world, and reading no
// further keeps a huge file from stalling the game.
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
    // Reading writes straight into the live world, so keep what it was to undo a bad file.
    std::ostringstream before;
    WriteState(before);
    const std::string kept = before.str();
    // Only a regular file is looked at: a directory may open only to fail at the first read,
    // a device such as /dev/zero reads on without end, and a named pipe blocks the open itself.
    std::error_code ignored;
    const int file = std::filesystem::is_regular_file(name, ignored)
                         ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC)
                         : -1;
    if (file < 0) {
        io->Print("Impossibile caricare la partita.\n");
        return false;
    }
    const std::size_t limit = LoadLimit(kept);
    std::string text;
    const bool readWhole = ReadUpTo(file, limit, text);
    ::close(file);
    bool loaded = false;
    if (readWhole && text.size() <= limit) {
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
