#include "util/InputUtils.h"

#include <iostream>

namespace Ludo {

void FlushInput(std::istream& in) {
    in.ignore(MAX_DISCARD, '\n');
}

void FlushInput() {
    FlushInput(std::cin);
}

void ResetInput(std::istream& in) {
    in.clear();
    FlushInput(in);
}

bool GetLine(std::istream& in, std::string& line, std::size_t maxLength) {
    line.clear();
    std::istream::sentry ready(in, true);
    if (!ready) {
        return false;
    }
    std::streambuf* buffer = in.rdbuf();
    for (bool readAny = false;; readAny = true) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A final line without a line break is still a line; the next call reports the end.
            in.setstate(readAny ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return readAny;
        }
        if (c == '\n') {
            return true;
        }
        if (line.size() < maxLength) {
            line.push_back(static_cast<char>(c));
        }
    }
}

}  // namespace Ludo
