/*
 * Saves and restores the integer and string maps of the world as plain text lines: a count line,
 * then one line per item in ascending key order, with no keys. Reading never adds items. It checks
 * the count against the items already held and overwrites their values in place, so the map must
 * already be built with the same keys before loading. ReadRecord bounds each item to one line of
 * at most MAX_RECORD_LENGTH characters, so a longer saved text reads back cut short.
 */
#include <ternorbis/engine/Containers.h>

#include <stdexcept>

#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

namespace containers_detail {

void WriteCount(std::ostream& out, std::size_t count) {
    Ludo::WriteNumberLine(out, {static_cast<long long>(count)});
}

void ReadCount(std::istream& in, std::size_t expected) {
    std::string line;
    // Starting at -1 makes a missing line fail the check below, just as a negative count does.
    long long count = -1;
    std::size_t position = 0;
    if (Ludo::GetLine(in, line)) {
        Ludo::ParseInteger(line, position, count);
    }
    // The sign is tested first, so only a non-negative count reaches the unsigned comparison with
    // the number of items held.
    if (count < 0 || static_cast<unsigned long long>(count) != expected) {
        throw std::invalid_argument("Saved state: a count of " + std::to_string(expected) +
                                    " items expected, \"" + line + "\" read");
    }
}

}  // namespace containers_detail

std::string ReadRecord(std::istream& in) {
    std::string line;
    // One character more, so that a carriage return after a text of full length is seen.
    if (!Ludo::GetLine(in, line, MAX_RECORD_LENGTH + 1)) {
        throw std::invalid_argument("Missing line in saved state");
    }
    // A file copied from a system that ends lines with CR LF reads like one with LF.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.size() > MAX_RECORD_LENGTH) {
        line.resize(MAX_RECORD_LENGTH);
    }
    return line;
}

std::ostream& operator<<(std::ostream& out, const IntegerMap<int>& map) {
    containers_detail::WriteCount(out, map.size());
    for (const auto& entry : map) {
        Ludo::WriteNumberLine(out, {entry.second});
    }
    return out;
}

std::istream& operator>>(std::istream& in, IntegerMap<int>& map) {
    containers_detail::ReadCount(in, map.size());
    for (auto& entry : map) {
        int value = 0;
        std::size_t position = 0;
        // A failure here throws with the entries before it already overwritten; nothing is rolled
        // back.
        if (!Ludo::ParseInteger(ReadRecord(in), position, value)) {
            throw std::invalid_argument("Invalid number in IntegerMap");
        }
        entry.second = value;
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const IntegerMap<std::string>& map) {
    containers_detail::WriteCount(out, map.size());
    for (const auto& entry : map) {
        out << entry.second << '\n';
    }
    return out;
}

std::istream& operator>>(std::istream& in, IntegerMap<std::string>& map) {
    containers_detail::ReadCount(in, map.size());
    for (auto& entry : map) {
        entry.second = ReadRecord(in);
    }
    return in;
}

}  // namespace ternorbis
