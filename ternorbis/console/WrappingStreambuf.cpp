#include <ternorbis/console/WrappingStreambuf.h>

#include <utility>

namespace ternorbis {

namespace {

constexpr std::size_t TAB_STOP = 8;

// A UTF-8 continuation byte shares the column of the byte that began its character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t ColumnAfter(std::size_t column, char c) {
    if (c == '\t') {
        return (column / TAB_STOP + 1) * TAB_STOP;
    }
    return IsContinuationByte(c) ? column : column + 1;
}

std::size_t ColumnAfter(std::size_t column, const std::string& text) {
    for (char c : text) {
        column = ColumnAfter(column, c);
    }
    return column;
}

}  // namespace

WrappingStreambuf::WrappingStreambuf(std::streambuf* destination,
                                     std::function<std::size_t()> width)
    : destination(destination), width(std::move(width)) {
    StartLine();
}

void WrappingStreambuf::StartLine() {
    line.clear();
    column = 0;
    columns = width();
}

bool WrappingStreambuf::Emit(char c) {
    if (destination->sputc(c) == traits_type::eof()) {
        return false;
    }
    if (c == '\n') {
        StartLine();
    } else {
        line.push_back(c);
        column = ColumnAfter(column, c);
    }
    return true;
}

bool WrappingStreambuf::PlaceWord() {
    std::string pendingBlanks = std::exchange(blanks, std::string());
    const std::string pendingWord = std::exchange(word, std::string());
    const bool fits = columns == 0 || ColumnAfter(column, pendingBlanks + pendingWord) <= columns;
    // Without blanks before it, the word goes on one already on the line (the output was
    // flushed in its middle): it cannot be moved, only cut.
    const bool continuesAWord = pendingBlanks.empty() && !line.empty() && line.back() != ' ';
    if (!fits && !continuesAWord) {
        // The line break takes the place of the blanks, so the next line starts at the margin.
        pendingBlanks.clear();
        if (!pendingWord.empty() && column > 0 && !Emit('\n')) {
            return false;
        }
    }
    for (char c : pendingBlanks + pendingWord) {
        // A tab that would reach past the edge ends the line instead, as a blank there would.
        if (c == '\t' && columns != 0 && ColumnAfter(column, c) > columns) {
            if (!Emit('\n')) {
                return false;
            }
            continue;
        }
        if (columns != 0 && column >= columns && !IsContinuationByte(c) && !Emit('\n')) {
            return false;
        }
        if (!Emit(c)) {
            return false;
        }
    }
    return true;
}

bool WrappingStreambuf::Put(char c) {
    if (c == '\n') {
        return PlaceWord() && Emit('\n');
    }
    if (c == ' ') {
        if (!word.empty() && !PlaceWord()) {
            return false;
        }
        blanks.push_back(c);
        return true;
    }
    word.push_back(c);
    return true;
}

WrappingStreambuf::int_type WrappingStreambuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    return Put(traits_type::to_char_type(c)) ? c : traits_type::eof();
}

std::streamsize WrappingStreambuf::xsputn(const char* text, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        if (!Put(text[i])) {
            return i;
        }
    }
    return count;
}

int WrappingStreambuf::sync() {
    return PlaceWord() && destination->pubsync() == 0 ? 0 : -1;
}

}  // namespace ternorbis
