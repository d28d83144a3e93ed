#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/OrbisGame.h"

namespace {

// The whole first line of the state as a number; anything else makes the state unreadable.
int ReadLocationLine(std::istream& in) {
    int value = 0;
    if (!(std::istringstream(ReadRecord(in)) >> value)) {
        throw std::invalid_argument("Invalid location in saved state");
    }
    return value;
}

// A file name beside `target` that nothing uses yet, to write the new save into first.
std::string FreshNameBeside(const std::string& target) {
    std::error_code ignored;
    for (int attempt = 0;; ++attempt) {
        std::string candidate = target + ".tmp" + std::to_string(attempt);
        if (!std::filesystem::exists(candidate, ignored)) {
            return candidate;
        }
    }
}

// Writes `text` to `target` so that either the whole text is there or the old file is left
// exactly as it was. Returns whether the whole text was written.
bool ReplaceFile(const std::string& target, const std::string& text) {
    // Only a saved game, a regular file, may be replaced: renaming onto a device or a named
    // pipe would succeed and destroy it.
    std::error_code ignored;
    const auto existing = std::filesystem::status(target, ignored).type();
    if (existing != std::filesystem::file_type::not_found &&
        existing != std::filesystem::file_type::regular) {
        return false;
    }
    const std::string temporary = FreshNameBeside(target);
    std::ofstream out(temporary);
    if (!out) {
        return false;
    }
    out << text;
    out.close();
    if (!out || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

void OrbisGame::WriteState(std::ostream& out) const {
    out << currentLocation << '\n' << previousLocation << '\n';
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

void OrbisGame::SaveGame() {
    SkipTimerTick();
    std::string name;
    io->AskFileName(name, false);
    std::ostringstream state;
    WriteState(state);
    if (!ReplaceFile(name, state.str())) {
        io->Print("Errore, impossibile salvare la partita.\n");
    }
}

bool OrbisGame::LoadGame() {
    SkipTimerTick();
    std::string name;
    io->AskFileName(name, true);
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
    bool loaded = false;
    try {
        ReadState(file);
        loaded = PlayerPlacementValid();
    } catch (...) {
        loaded = false;
    }
    if (!loaded) {
        std::istringstream undo(before.str());
        ReadState(undo);
        io->Print("Errore nel caricamento: file non valido.\n");
    }
    return loaded;
}

void OrbisGame::LoadGameCommand() {
    LoadGame();
}
