#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ternorbis {

// What OrbisGame::Run throws, before it prints anything, when the world a game built does not
// hold together: an exit, an object's place or an action that names an id the world lacks, an
// object no term names, a word of two terms, a word no typed word can match. The message lists
// every error found, one a line, each naming the ids, words and tables involved.
class WorldError : public std::invalid_argument {
public:
    explicit WorldError(const std::vector<std::string>& errors);
};

}  // namespace ternorbis
