// Writes the fuzzer's bytes through the wrapping filter of the terminal, at a width and with
// flushes the input chooses. Findings, besides crashes and sanitizer reports: text lost or
// added (the filter may only turn blanks into line breaks, drop the blanks at a break and
// break lines), a line of the input run into another, a line wider than the width it was
// started at, and a current line that is not what the screen shows.
//
// Input: the first byte gives the width (1 to 256) and the second how much it changes from
// one line to the next, so every width from 1 up is tried, steady and changing; in the rest,
// a NUL byte is a flush, and the text between flushes is written alternately whole and byte
// by byte.
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include <ternorbis/console/WrappingStreambuf.h>
#include "fuzz/FuzzConsole.h"

using namespace ternorbis;

namespace {

constexpr char FLUSH = '\0';

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The columns a line of the screen takes: a column per character of UTF-8 text, tab stops
// every eight.
std::size_t Columns(const std::string& line) {
    std::size_t column = 0;
    for (char c : line) {
        if (c == '\t') {
            column = (column / 8 + 1) * 8;
        } else if (!IsContinuationByte(c)) {
            ++column;
        }
    }
    return column;
}

// For each byte of `text` that is neither blank nor a line break, the byte and the number of
// the line it is on.
std::vector<std::pair<char, std::size_t>> Printed(const std::string& text) {
    std::vector<std::pair<char, std::size_t>> printed;
    std::size_t line = 0;
    for (char c : text) {
        if (c == '\n') {
            ++line;
        } else if (!IsBlank(c)) {
            printed.emplace_back(c, line);
        }
    }
    return printed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t first = data[0];
    const std::size_t change = data[1];
    // The width each line of the screen was started at, in order.
    std::vector<std::size_t> widths;
    std::ostringstream screen;
    WrappingStreambuf wrapper(screen.rdbuf(), [&] {
        widths.push_back(1 + (first + change * widths.size()) % 256);
        return widths.back();
    });

    std::string text;
    bool whole = true;
    std::size_t start = 2;
    for (std::size_t i = 2; i <= size; ++i) {
        if (i < size && data[i] != static_cast<unsigned char>(FLUSH)) {
            continue;
        }
        const std::string chunk(reinterpret_cast<const char*>(data) + start, i - start);
        if (whole) {
            Check(wrapper.sputn(chunk.data(), static_cast<std::streamsize>(chunk.size())) ==
                  static_cast<std::streamsize>(chunk.size()));
        } else {
            for (char c : chunk) {
                Check(wrapper.sputc(c) == static_cast<unsigned char>(c));
            }
        }
        whole = !whole;
        text += chunk;
        start = i + 1;
        Check(wrapper.pubsync() == 0);
        // Everything written so far is on the screen, and the filter knows its last line.
        const std::string shown = screen.str();
        const std::size_t lastBreak = shown.rfind('\n');
        Check(wrapper.CurrentLine() ==
              (lastBreak == std::string::npos ? shown : shown.substr(lastBreak + 1)));
    }

    const std::string shown = screen.str();
    const auto written = Printed(text);
    const auto seen = Printed(shown);
    Check(written.size() == seen.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        Check(written[i].first == seen[i].first);
        // A line break of the text is one on the screen: two printed bytes on one line of the
        // screen come from one line of the text.
        if (i > 0 && seen[i].second == seen[i - 1].second) {
            Check(written[i].second == written[i - 1].second);
        }
    }
    // The screen breaks lines only where the text or the filter put a line break, and every
    // line fits the width it was started at.
    Check(std::count(shown.begin(), shown.end(), '\n') >=
          std::count(text.begin(), text.end(), '\n'));
    std::istringstream lines(shown);
    std::size_t number = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        Check(number < widths.size() && Columns(line) <= widths[number]);
    }
    return 0;
}
