#pragma once

#include <string>

namespace ternorbis {

namespace Ludo {

// What a keyboard sends besides plain ASCII, reduced to what the command reader understands.
// Both functions work on bytes and leave everything they do not recognise as it was.

// Returns `line` without its terminal escape sequences: ESC [ with its parameter bytes and its
// final byte (arrows, function keys, colour codes), ESC O and the one byte after it, ESC [ [
// and the one byte after it (function keys of the Linux console), the strings ESC ] (operating
// system commands), ESC P, ESC _, ESC ^ and ESC X up to and with their BEL or ESC \, and any
// other ESC on its own. A sequence cut short by the end of the line is removed as far as it goes.
std::string RemoveEscapeSequences(const std::string& line);

// Returns `line` with the UTF-8 accented vowels a e i o u (grave; acute on e, i, o, u), small
// or capital, written as the plain vowel followed by an apostrophe, and the right single
// quotation mark (U+2019) written as an apostrophe. Invalid UTF-8 is left unchanged.
std::string FoldAccents(const std::string& line);

}  // namespace Ludo

}  // namespace ternorbis
