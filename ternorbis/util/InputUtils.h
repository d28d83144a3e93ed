#pragma once

#include <climits>
#include <cstddef>
#include <istream>
#include <string>

namespace ternorbis {

namespace Ludo {

// Longest line GetLine keeps; the rest of a longer line is discarded.
constexpr std::size_t MAX_LINE_LENGTH = 510;
// Longest path the file system accepts, without its terminating null.
constexpr std::size_t MAX_PATH_LENGTH = PATH_MAX - 1;
// Longest line the console keeps: one character more than any path, so that a file name too
// long to be one is seen as such instead of being used cut.
constexpr std::size_t MAX_KEPT_LINE_LENGTH = MAX_PATH_LENGTH + 1;
// Most characters the discarding functions throw away in one call.
constexpr std::streamsize MAX_DISCARD = 1024;

// Discards input up to and including the next line break, at most MAX_DISCARD characters.
void FlushInput(std::istream& in);
// The same on standard input.
void FlushInput();

// Clears the error flags of `in`, then discards the rest of the line as FlushInput does.
// The recovery after a failed extraction, and the skip to the next line after a good one.
void ResetInput(std::istream& in);

// Reads one line into `line` (replacing it), consuming the line break without storing it.
// Keeps the first MAX_LINE_LENGTH characters of a longer line and discards the rest of it,
// so the next read starts on the next line. A last line without a line break counts as a
// line. Returns false, with `line` empty, only when the input had already ended. Saved games
// pass a longer `maxLength` for their text lines.
bool GetLine(std::istream& in, std::string& line, std::size_t maxLength = MAX_LINE_LENGTH);

// Reads lines as GetLine does, straight from a file descriptor through a block of its own,
// where a stream costs several times more for each short line typed. The descriptor stays
// open and must not be read by anything else meanwhile. A read error ends the input as its end
// does, and so does a signal noted by Ludo::CatchEndingSignals; a descriptor with nothing to
// read yet is waited for, even a non-blocking one.
class DescriptorLineReader {
public:
    explicit DescriptorLineReader(int fd) : descriptor(fd) {}
    DescriptorLineReader(const DescriptorLineReader&) = delete;
    DescriptorLineReader& operator=(const DescriptorLineReader&) = delete;

    bool GetLine(std::string& line, std::size_t maxLength = MAX_LINE_LENGTH);
    // Whether the input ended by an error rather than at its end.
    bool Failed() const { return failed; }

private:
    // Refills the block; false once the input has ended.
    bool Fill();

    int descriptor;
    char block[4096];
    std::size_t start = 0;
    std::size_t end = 0;
    bool ended = false;
    bool failed = false;
};

}  // namespace Ludo

}  // namespace ternorbis
