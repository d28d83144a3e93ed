#include <ternorbis/util/TextUtils.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace ternorbis {

namespace Ludo {

namespace {

const char* const TRIMMED = " \t\n";

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
constexpr char UpperOf(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// For each byte, whether it ends a word: white space and the terminating NUL.
struct WordEndTable {
    bool of[256];
};
constexpr WordEndTable MakeWordEndTable() {
    WordEndTable table{};
    for (int c = 0; c < 256; ++c) {
        table.of[c] = c == 0 || IsAsciiSpace(static_cast<char>(c));
    }
    return table;
}
constexpr WordEndTable WORD_END = MakeWordEndTable();

bool EndsWord(char c) {
    return WORD_END.of[static_cast<unsigned char>(c)];
}

template <typename Words>
void SplitInto(const char* text, Words& words) {
    words.clear();
    for (const char* c = text; *c != '\0';) {
        if (EndsWord(*c)) {
            ++c;
            continue;
        }
        const char* const start = c;
        while (!EndsWord(*c)) {
            ++c;
        }
        words.emplace_back(start, c);
    }
}

// Hands `text` straight to the stream's buffer, without the sentry that a saved state, written
// line by line, would pay for on every line; a short write marks the stream bad.
void PutText(std::ostream& out, const char* text, std::streamsize length) {
    if (!out || out.rdbuf()->sputn(text, length) != length) {
        out.setstate(std::ios::badbit);
    }
}

template <typename Integer>
bool ParseIntegerAt(const std::string& text, std::size_t& position, Integer& value) {
    const char* c = text.data() + std::min(position, text.size());
    const char* const end = text.data() + text.size();
    while (c != end && IsAsciiSpace(*c)) {
        ++c;
    }
    // from_chars takes a minus sign but not a plus sign, which must be followed by a digit.
    if (c != end && *c == '+') {
        ++c;
        if (c == end || !IsAsciiDigit(*c)) {
            return false;
        }
    }
    Integer read{};
    const auto result = std::from_chars(c, end, read);
    if (result.ec != std::errc()) {
        return false;
    }
    value = read;
    position = static_cast<std::size_t>(result.ptr - text.data());
    return true;
}

}  // namespace

void ToUpper(std::string& text) {
    for (char& c : text) {
        c = UpperOf(c);
    }
}

void ToUpper(const std::string& in, std::string& out) {
    out.resize(in.size());
    for (std::string::size_type i = 0; i < in.size(); ++i) {
        out[i] = UpperOf(in[i]);
    }
}

void CleanText(const std::string& in, std::string& out) {
    out.assign(in);
    for (char& c : out) {
        if (!IsAsciiLetter(c) && !IsAsciiSpace(c) && !IsAsciiDigit(c)) {
            c = ' ';
        }
    }
}

bool IsPlainAscii(const std::string& text) {
    // Eight bytes at a time: a byte above 127 has its top bit set, and an escape character
    // turns into a zero byte when XORed with a word of escape characters.
    constexpr std::uint64_t ONES = 0x0101010101010101u;
    constexpr std::uint64_t TOPS = 0x8080808080808080u;
    constexpr std::uint64_t ESCAPES = 0x1b * ONES;
    const char* c = text.data();
    const char* const end = c + text.size();
    for (; end - c >= 8; c += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, c, sizeof word);
        const std::uint64_t escapes = word ^ ESCAPES;
        if (((word | ((escapes - ONES) & ~escapes)) & TOPS) != 0) {
            return false;
        }
    }
    for (; c != end; ++c) {
        if (*c == '\x1b' || static_cast<unsigned char>(*c) > 127) {
            return false;
        }
    }
    return true;
}

bool HasLetterOrDigit(const std::string& text) {
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
            return true;
        }
    }
    return false;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(TRIMMED);
    if (first == std::string::npos) {
        return std::string();
    }
    const auto last = text.find_last_not_of(TRIMMED);
    return text.substr(first, last - first + 1);
}

std::string TrimLeft(const std::string& text) {
    const auto first = text.find_first_not_of(TRIMMED);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text) {
    const auto last = text.find_last_not_of(TRIMMED);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void SplitWords(const char* text, std::list<std::string>& words) {
    SplitInto(text, words);
}
void SplitWords(const std::string& text, std::list<std::string>& words) {
    SplitWords(text.c_str(), words);
}
void SplitWords(const char* text, std::vector<std::string>& words) {
    SplitInto(text, words);
}
void SplitWords(const std::string& text, std::vector<std::string>& words) {
    SplitWords(text.c_str(), words);
}

void WriteNumberLine(std::ostream& out, std::initializer_list<long long> numbers) {
    // The line is written in one piece when two numbers fit, as in every saved record.
    constexpr std::size_t LONGEST_NUMBER = 20;
    char line[2 * (LONGEST_NUMBER + 1)];
    char* end = line;
    std::size_t left = numbers.size();
    for (const long long number : numbers) {
        if (static_cast<std::size_t>(line + sizeof line - end) < LONGEST_NUMBER + 1) {
            PutText(out, line, end - line);
            end = line;
        }
        end = std::to_chars(end, line + sizeof line, number).ptr;
        *end++ = --left == 0 ? '\n' : ' ';
    }
    PutText(out, line, end - line);
}

bool ParseInteger(const std::string& text, std::size_t& position, int& value) {
    return ParseIntegerAt(text, position, value);
}
bool ParseInteger(const std::string& text, std::size_t& position, long long& value) {
    return ParseIntegerAt(text, position, value);
}

}  // namespace Ludo

}  // namespace ternorbis
