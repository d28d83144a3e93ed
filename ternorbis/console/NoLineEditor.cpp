#include <ternorbis/console/LineEditor.h>

namespace ternorbis {

// Built without a line editing library: the terminal's own line input serves.
std::unique_ptr<LineEditor> MakeLineEditor(const std::string&) {
    return nullptr;
}

}  // namespace ternorbis
