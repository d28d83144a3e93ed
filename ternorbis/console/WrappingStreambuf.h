#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>

namespace ternorbis {

// An output filter for a terminal: passes text on to `destination`, breaking a line that is
// wider than the terminal at the last blank before the edge (the blanks there give way to the
// line break) so that no word is split across two lines. A word wider than the whole line is
// cut at the edge. Text that fits reaches the destination byte for byte. A flush passes on
// everything written so far, so a prompt stays where it was printed.
//
// Columns are counted in characters of UTF-8 text, with tab stops every eight columns.
class WrappingStreambuf : public std::streambuf {
public:
    // `width` tells the terminal's current width in columns, 0 when unknown (lines are then
    // passed on as they are); it is asked again at the start of every line, so a resized
    // window is followed from the next line on. `destination` must outlive the filter, which
    // owns neither; a write error of the destination is reported as the filter's own.
    WrappingStreambuf(std::streambuf* destination, std::function<std::size_t()> width);

    // What has reached the destination since the last line break: the start of the line on
    // screen, such as a prompt.
    const std::string& CurrentLine() const { return line; }
    // Tells the filter that the cursor went to the start of a new line without it, as when
    // the terminal echoes the Enter key of a line typed by the player.
    void StartLine();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool Put(char c);
    // Places the pending blanks and word on the current line or, when they do not fit, the
    // word at the start of the next one. Returns false on a write error.
    bool PlaceWord();
    bool Emit(char c);

    std::streambuf* destination;
    std::function<std::size_t()> width;
    std::size_t columns = 0;  // the width of the current line; 0 for no limit
    std::string line;         // what the current line on screen holds
    std::size_t column = 0;   // where the cursor stands on that line
    std::string blanks;       // blanks written and not yet passed on
    std::string word;         // the word written after them, not yet passed on
};

}  // namespace ternorbis
