#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <ostream>
#include <string>
#include <vector>

namespace ternorbis {

namespace Ludo {

// All classification here is plain ASCII, whatever the locale.

// Upper-cases the letters a to z in place; every other character is unchanged.
void ToUpper(std::string& text);
// Makes `out` the upper-case form of `in`.
void ToUpper(const std::string& in, std::string& out);

// Makes `out` a copy of `in` in which every character that is not an ASCII letter, digit or
// white space is a blank. The length never changes.
void CleanText(const std::string& in, std::string& out);

// Whether `text` is plain ASCII without an escape character (27): no byte above 127.
bool IsPlainAscii(const std::string& text);
// Whether `text` holds an ASCII letter or digit.
bool HasLetterOrDigit(const std::string& text);

// Removes blanks, tabs and line feeds (only those three) from both ends, the left or the right.
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);

// Empties `words`, then appends each white-space-separated word of `text` in order.
void SplitWords(const char* text, std::list<std::string>& words);
void SplitWords(const std::string& text, std::list<std::string>& words);
void SplitWords(const char* text, std::vector<std::string>& words);
void SplitWords(const std::string& text, std::vector<std::string>& words);

// Reads a whole number from `text` at `position` as the stream extractor does in the classic
// locale: white space skipped, an optional sign, then decimal digits. On success stores it in
// `value`, moves `position` past it and returns true; returns false, changing neither, when
// there is no number there or it does not fit the type.
bool ParseInteger(const std::string& text, std::size_t& position, int& value);
bool ParseInteger(const std::string& text, std::size_t& position, long long& value);

// Writes `numbers` as the stream inserter does in the classic locale, separated by blanks and
// followed by a line break; cheaper than the inserter, for saved states.
void WriteNumberLine(std::ostream& out, std::initializer_list<long long> numbers);

}  // namespace Ludo

}  // namespace ternorbis
