#include <ternorbis/engine/UndoHistory.h>

#include <stdexcept>

namespace ternorbis {

UndoHistory::UndoHistory(std::size_t depth) : slots(depth + 1) {
    if (depth == 0) {
        throw std::invalid_argument("UndoHistory: depth must be at least 1");
    }
    // Room for a command of ordinary length; a longer one makes its buffer grow.
    constexpr std::size_t COMMAND_ROOM = 32;
    commands.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        commands.emplace_back(COMMAND_ROOM);
    }
}

void UndoHistory::Watch(const WorldFields& watched) {
    fields = watched;
    // Every slot gets the world's shape now, so that later snapshots reuse their storage.
    for (auto& slot : slots) {
        fields.Capture(slot);
    }
    next = 0;
    count = 0;
}

void UndoHistory::Keep(std::string_view command) {
    commands[next].Clear();
    commands[next].Append(command.data(), command.size());
    next = (next + 1) % slots.size();
    if (count + 1 < slots.size()) {
        ++count;
    }
}

bool UndoHistory::TakeBack(std::string& command) {
    if (count == 0) {
        return false;
    }
    --count;
    next = (next + slots.size() - 1) % slots.size();
    fields.Restore(slots[next]);
    command = std::string(commands[next].View());
    return true;
}

}  // namespace ternorbis
