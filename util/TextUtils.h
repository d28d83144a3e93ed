#pragma once

#include <list>
#include <string>
#include <vector>

namespace Ludo {

// All classification here is plain ASCII, whatever the locale.

// Upper-cases the letters a to z in place; every other character is unchanged.
void ToUpper(std::string& text);
// Makes `out` the upper-case form of `in`.
void ToUpper(const std::string& in, std::string& out);

// Makes `out` a copy of `in` in which every character that is not an ASCII letter, digit or
// white space is a blank. The length never changes.
void CleanText(const std::string& in, std::string& out);

// Removes blanks, tabs and line feeds (only those three) from both ends, the left or the right.
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);

// Empties `words`, then appends each white-space-separated word of `text` in order.
void SplitWords(const char* text, std::list<std::string>& words);
void SplitWords(const std::string& text, std::list<std::string>& words);
void SplitWords(const char* text, std::vector<std::string>& words);
void SplitWords(const std::string& text, std::vector<std::string>& words);

}  // namespace Ludo
