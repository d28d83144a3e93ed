/*
 * Reads a text file into its lines; a file that cannot be opened gives none, because getline fails
 * at once.
 */
#include "tests/Transcript.h"

#include <fstream>

namespace ternorbis {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace ternorbis
