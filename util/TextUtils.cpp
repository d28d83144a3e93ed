/*
 * Gives ASCII-only text helpers that ignore the locale: upper-casing, blanking punctuation,
 * trimming and splitting into words. The trim functions share TRIMMED, which is narrower than
 * IsAsciiSpace. Every SplitWords overload ends in one template that reads words from a stream.
 */
#include "util/TextUtils.h"

#include <sstream>

namespace Ludo {

namespace {

// Carriage returns stay, so "a\r " trims to "a\r".
const char* const TRIMMED = " \t\n";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
char UpperOf(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

template <typename Words>
void SplitInto(const char* text, Words& words) {
    // Clearing first drops any words left from an earlier call.
    words.clear();
    std::istringstream in(text);
    std::string word;
    // Extraction skips any run of white space, so "  a  b " gives two words and an empty text
    // gives none.
    while (in >> word) {
        words.push_back(word);
    }
}

}  // namespace

void ToUpper(std::string& text) {
    for (char& c : text) {
        c = UpperOf(c);
    }
}

void ToUpper(const std::string& in, std::string& out) {
    // Resizing keeps out exactly as long as in, whatever out held before.
    out.resize(in.size());
    for (std::string::size_type i = 0; i < in.size(); ++i) {
        out[i] = UpperOf(in[i]);
    }
}

void CleanText(const std::string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (char c : in) {
        // Replacing instead of dropping keeps the length, so "a-b" becomes "a b".
        out.push_back(IsAsciiLetter(c) || IsAsciiSpace(c) || IsAsciiDigit(c) ? c : ' ');
    }
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(TRIMMED);
    if (first == std::string::npos) {
        return std::string();
    }
    const auto last = text.find_last_not_of(TRIMMED);
    // For "  ab ", first is 2 and last is 3, giving substr(2, 2) = "ab".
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
    // The text ends at its first embedded NUL, since only c_str is passed on.
    SplitWords(text.c_str(), words);
}
void SplitWords(const char* text, std::vector<std::string>& words) {
    SplitInto(text, words);
}
void SplitWords(const std::string& text, std::vector<std::string>& words) {
    SplitWords(text.c_str(), words);
}

}  // namespace Ludo
