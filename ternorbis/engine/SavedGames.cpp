#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/UndoHistory.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/util/FileReplacement.h>
#include <ternorbis/util/InputUtils.h>
#include <ternorbis/util/StateFiles.h>
#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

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

// Why `name` may not name a saved game, if it may not. Checked before the file system sees the
// name: a NUL would cut it short there and other control characters are no part of a name.
std::optional<messages::Id> NameProblem(const std::string& name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) {
            return messages::NAME_HAS_CONTROL_CHARACTERS;
        }
    }
    if (name.size() > Ludo::MAX_PATH_LENGTH) {
        return messages::NAME_TOO_LONG;
    }
    return std::nullopt;
}

// Why a save failed, from the errno it left, in the player's words.
messages::Id SaveProblem(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return messages::FOLDER_MISSING;
        case EACCES:
        case EPERM:
            return messages::NO_PERMISSION_TO_WRITE;
        case EROFS:
            return messages::DISK_READ_ONLY;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return messages::DISK_FULL;
        case EISDIR:
            return messages::FOLDER_IN_THE_WAY;
        case EINVAL:
            return messages::SPECIAL_FILE_IN_THE_WAY;
        case ENAMETOOLONG:
            return messages::NAME_TOO_LONG;
        case ELOOP:
            return messages::TOO_MANY_LINKS;
        default:
            return messages::WRITE_ERROR;
    }
}

// Why `name` cannot be opened as a saved game, if it cannot: a reason that may name the file.
std::optional<messages::Id> OpenProblem(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? messages::FILE_MISSING
               : errno == EACCES                   ? messages::NO_PERMISSION_TO_READ
                                                   : messages::FILE_UNREADABLE;
    }
    if (S_ISDIR(status.st_mode)) {
        return messages::FILE_IS_FOLDER;
    }
    if (!S_ISREG(status.st_mode)) {
        return messages::FILE_NOT_REGULAR;
    }
    return std::nullopt;
}

// The saved games shown at the load question: the newest that load, out of a bounded number
// of files looked at, so that a directory of thousands of files costs no more than a moment.
constexpr std::size_t SAVES_SHOWN = 10;
constexpr std::size_t FILES_LOOKED_AT = 2000;
constexpr std::size_t FILES_READ = 40;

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

// Reads at most `limit` characters and one more of the file `name` into `text`; false when it
// cannot be opened or read. Not blocking: a file swapped for a named pipe since it was looked at
// must not stall.
bool ReadFileUpTo(const std::string& name, std::size_t limit, std::string& text) {
    const int file = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return false;
    }
    const bool read = ReadUpTo(file, limit, text);
    ::close(file);
    return read;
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
    out << worldTables->strings << worldTables->ints << worldTables->objects
        << worldTables->locations << worldTables->timers;
    if (worldTables->layer) {
        worldTables->layer->WriteState(out);
    }
}

void OrbisGame::ReadState(std::istream& in) {
    currentLocation = ReadLocationLine(in);
    previousLocation = ReadLocationLine(in);
    in >> worldTables->strings >> worldTables->ints >> worldTables->objects >>
        worldTables->locations >> worldTables->timers;
    if (worldTables->layer) {
        worldTables->layer->ReadState(in);
    }
}

void OrbisGame::StoreInitialState() {
    initialState = StateText();
    loadLimit = LoadLimit(initialState);
}

std::string OrbisGame::StateText() const {
    std::ostringstream state;
    WriteState(state);
    return state.str();
}

void OrbisGame::ReturnToState(const std::string& state) {
    std::istringstream in(state);
    ReadState(in);
}

bool OrbisGame::PlayerPlacementValid() const {
    return worldTables->locations.Contains(currentLocation) &&
           (previousLocation == 0 || worldTables->locations.Contains(previousLocation));
}

bool OrbisGame::AskFileNameOrCancel(std::string& name, bool forLoading) {
    gameIO->AskFileName(name, forLoading);
    // A name cut at the length limit keeps its length, so that it is still refused as too long.
    if (name.size() <= Ludo::MAX_PATH_LENGTH) {
        name = Ludo::Trim(name);
    }
    if (name.empty()) {
        gameIO->Print(Message(forLoading ? messages::LOAD_CANCELLED : messages::SAVE_CANCELLED));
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
    if (const auto problem = NameProblem(name)) {
        gameIO->Print(Message(messages::CANNOT_SAVE, Message(*problem)));
        return;
    }
    if (!Ludo::LinksMayBeFollowed(name)) {
        gameIO->Print(Message(messages::CANNOT_SAVE, Message(messages::PLANTED_LINK)));
        return;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(name, ignored) &&
        !gameIO->AskYesNo(Message(messages::REPLACE_FILE_QUESTION, name))) {
        gameIO->Print(Message(messages::NOT_SAVED));
        return;
    }
    if (!Ludo::ReplaceFile(name, StateText())) {
        gameIO->Print(Message(messages::CANNOT_SAVE, Message(SaveProblem(errno))));
        return;
    }
    gameIO->Print(Message(messages::SAVED, name));
}

bool OrbisGame::TakeState(const std::string& text) {
    // Putting the world back from a snapshot costs a copy, not a parse of `kept`.
    WorldSnapshot before;
    undoHistory->Fields().Capture(before);
    bool taken = false;
    if (text.size() <= loadLimit) {
        try {
            std::istringstream state(text);
            ReadState(state);
            taken = PlayerPlacementValid();
        } catch (...) {
            taken = false;
        }
    }
    if (!taken) {
        undoHistory->Fields().Restore(before);
    }
    return taken;
}

void OrbisGame::ListSavedGames() {
    const std::size_t limit = loadLimit;
    // Regular files small enough to be a saved game, newest first; hidden ones are no saves.
    std::vector<std::pair<std::pair<long long, long long>, std::string>> candidates;
    std::error_code error;
    std::filesystem::directory_iterator entry(".", error);
    for (std::size_t looked = 0;
         !error && entry != std::filesystem::directory_iterator() && looked < FILES_LOOKED_AT;
         entry.increment(error), ++looked) {
        const std::string name = entry->path().filename().string();
        struct stat status {};
        if (name.empty() || name[0] == '.' || !Ludo::LinksMayBeFollowed(name) ||
            ::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            static_cast<std::size_t>(status.st_size) > limit) {
            continue;
        }
        candidates.push_back({{-static_cast<long long>(status.st_mtim.tv_sec),
                               -static_cast<long long>(status.st_mtim.tv_nsec)},
                              name});
    }
    std::sort(candidates.begin(), candidates.end());
    WorldSnapshot before;
    undoHistory->Fields().Capture(before);
    std::string shown;
    std::size_t found = 0;
    for (std::size_t i = 0; i < candidates.size() && i < FILES_READ && found < SAVES_SHOWN; ++i) {
        const std::string& name = candidates[i].second;
        std::string text;
        if (ReadFileUpTo(name, limit, text) && TakeState(text)) {
            undoHistory->Fields().Restore(before);
            shown += (found++ == 0 ? "" : ", ") + name;
        }
    }
    if (found > 0) {
        gameIO->Print(Message(messages::SAVED_GAMES_HERE, shown));
    }
}

bool OrbisGame::LoadGame() {
    SkipTimerTick();
    std::string name;
    if (!AskFileNameOrCancel(name, true)) {
        return false;
    }
    if (const auto problem = NameProblem(name)) {
        gameIO->Print(Message(messages::CANNOT_LOAD, Message(*problem)));
        return false;
    }
    if (!Ludo::LinksMayBeFollowed(name)) {
        gameIO->Print(Message(messages::CANNOT_LOAD, Message(messages::PLANTED_LINK)));
        return false;
    }
    // Only a regular file is looked at: a directory may open only to fail at the first read,
    // a device such as /dev/zero reads on without end, and a named pipe blocks the open itself.
    if (const auto problem = OpenProblem(name)) {
        gameIO->Print(Message(messages::CANNOT_LOAD, Message(*problem, name)));
        return false;
    }
    const int file = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        gameIO->Print(
            Message(messages::CANNOT_LOAD, Message(errno == EACCES ? messages::NO_PERMISSION_TO_READ
                                                                   : messages::FILE_UNREADABLE)));
        return false;
    }
    std::string text;
    const bool readWhole = ReadUpTo(file, loadLimit, text);
    ::close(file);
    if (!readWhole) {
        gameIO->Print(Message(messages::CANNOT_LOAD, Message(messages::READ_ERROR)));
        return false;
    }
    if (!TakeState(text)) {
        gameIO->Print(Message(messages::CANNOT_LOAD, Message(messages::NOT_A_SAVED_GAME)));
        return false;
    }
    undoHistory->Clear();
    gameIO->Print(Message(messages::LOADED, name));
    return true;
}

void OrbisGame::LoadGameCommand() {
    ListSavedGames();
    LoadGame();
}

bool OrbisGame::OfferKeptGame() {
    if (keptGameFile.empty()) {
        return false;
    }
    const std::string kept = StateText();
    std::string text;
    // A file that would not load is not offered, and waits for the next game kept to replace it.
    if (!ReadFileUpTo(keptGameFile, loadLimit, text) || !TakeState(text)) {
        return false;
    }
    if (!gameIO->AskYesNo(Message(messages::KEPT_GAME_QUESTION))) {
        ReturnToState(kept);
        gameIO->NewLine();
        return false;
    }
    undoHistory->Clear();
    ForgetCommands();
    return true;
}

void OrbisGame::KeepUnfinishedGame() {
    if (keptGameFile.empty() || playState != PlayState::Playing) {
        return;
    }
    const std::size_t slash = keptGameFile.rfind('/');
    bool kept = slash == std::string::npos || slash == 0 ||
                Ludo::MakePrivateDirectories(keptGameFile.substr(0, slash));
    if (kept) {
        // Made private before anything is written to it; the replacement keeps its bits.
        const int file =
            ::open(keptGameFile.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        kept = file >= 0 && ::fchmod(file, 0600) == 0;
        if (file >= 0) {
            ::close(file);
        }
    }
    kept = kept && Ludo::ReplaceFile(keptGameFile, StateText());
    const std::string said = kept ? Message(messages::GAME_KEPT)
                                  : Message(messages::CANNOT_KEEP, Message(SaveProblem(errno)));
    // The terminal may be gone already, with the connection that was lost.
    try {
        gameIO->Print(said);
        gameIO->Flush();
    } catch (const OutputLost&) {
    }
}

void OrbisGame::ForgetKeptGame() {
    if (!keptGameFile.empty()) {
        ::unlink(keptGameFile.c_str());
    }
}

}  // namespace ternorbis
