#pragma once

#include <array>
#include <string>
#include <string_view>

#include <ternorbis/engine/Messages.h>

namespace ternorbis {

// The text of every message, the default unless the game replaced it; indexed by id, so that
// a reply costs no search.
class MessageTable {
public:
    MessageTable();

    // Throws std::invalid_argument, naming the message, for an id that is none, an empty text
    // or one whose placeholders differ from the default's.
    void Replace(messages::Id id, std::string text);

    const std::string& Text(messages::Id id) const { return texts[id]; }
    // The text with `part` in the place of its placeholder; a text without one as it is, so
    // that a caller choosing among several messages need not know which are templates.
    std::string Format(messages::Id id, std::string_view part) const;
    // The same into `out`, whose storage is reused.
    void FormatTo(messages::Id id, std::string_view part, std::string& out) const;

private:
    std::array<std::string, messages::COUNT> texts;
};

}  // namespace ternorbis
