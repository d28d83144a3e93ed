#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <ternorbis/engine/WorldFields.h>
#include <ternorbis/util/TextBuffer.h>

namespace ternorbis {

// The moves of a game that can be taken back, newest last, kept as snapshots of the world in a
// fixed ring whose storage is reused: after Watch, keeping a move allocates nothing.
//
// Each turn NoteWorld records the world before the command runs; Keep makes that the newest
// move, with the command as typed, once the command has turned out to be one, dropping the
// oldest when `depth` moves are held. A noted world that is not kept is simply overwritten by
// the next one.
class UndoHistory {
public:
    static constexpr std::size_t DEFAULT_DEPTH = 100;

    // Holds up to `depth` moves. Throws std::invalid_argument if `depth` is 0.
    explicit UndoHistory(std::size_t depth = DEFAULT_DEPTH);

    // Watches the world of `fields` from now on, with no move to take back.
    void Watch(const WorldFields& fields);
    void NoteWorld() { fields.Capture(slots[next]); }
    void Keep(std::string_view command);
    // Puts the world back as it was before the newest move, which is then forgotten, and gives
    // the command of that move. Returns false, changing nothing, when there is no move to take
    // back.
    bool TakeBack(std::string& command);
    bool Empty() const { return count == 0; }
    // The fields watched, for a snapshot of the world outside the history.
    const WorldFields& Fields() const { return fields; }
    std::size_t Count() const { return count; }
    void Clear() { count = 0; }

private:
    WorldFields fields;
    std::vector<WorldSnapshot> slots;  // one more than the moves held, for the noted world
    // The command of each slot's move, in buffers that copy it cheaply every turn.
    std::vector<Ludo::TextBuffer> commands;
    std::size_t next = 0;  // the slot NoteWorld fills; the newest move is before it
    std::size_t count = 0;
};

}  // namespace ternorbis
