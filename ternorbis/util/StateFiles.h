#pragma once

#include <string>

namespace ternorbis {

namespace Ludo {

// Where a program keeps what lasts between its runs for the user: $XDG_STATE_HOME/<program>,
// or ~/.local/state/<program> when that is not set to an absolute path. Empty when neither can
// be told (no home). Nothing is created.
std::string StateDirectory(const std::string& program);

// Creates the directory `path` and any missing parent, each new one private to the user
// (0700). Returns whether the directory is there afterwards.
bool MakePrivateDirectories(const std::string& path);

}  // namespace Ludo

}  // namespace ternorbis
