#include <ternorbis/util/InputUtils.h>

#include <ternorbis/util/EndingSignals.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace ternorbis {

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

bool DescriptorLineReader::GetLine(std::string& line, std::size_t maxLength) {
    line.clear();
    for (bool readAny = false;; readAny = true) {
        if (start == end && !Fill()) {
            // A final line without a line break is still a line; the next call reports the end.
            return readAny;
        }
        const char* const from = block + start;
        const std::size_t available = end - start;
        const auto* const lineBreak = static_cast<const char*>(std::memchr(from, '\n', available));
        const std::size_t length =
            lineBreak == nullptr ? available : static_cast<std::size_t>(lineBreak - from);
        line.append(from, std::min(length, maxLength - std::min(maxLength, line.size())));
        start += length;
        if (lineBreak != nullptr) {
            ++start;
            return true;
        }
    }
}

bool DescriptorLineReader::Fill() {
    while (!ended) {
        const ssize_t count = ::read(descriptor, block, sizeof block);
        if (count > 0) {
            start = 0;
            end = static_cast<std::size_t>(count);
            return true;
        }
        // A signal that ends the program ends its input too, so that it can keep what it must.
        if (count < 0 && errno == EINTR && EndingSignal() == 0) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{descriptor, POLLIN, 0};
            if (::poll(&ready, 1, -1) >= 0 || (errno == EINTR && EndingSignal() == 0)) {
                continue;
            }
        }
        // Only a read that failed for a reason of its own is an error; a signal ends the input.
        failed = count < 0 && errno != EINTR;
        ended = true;
    }
    return false;
}

}  // namespace Ludo

}  // namespace ternorbis
