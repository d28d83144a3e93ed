#include <ternorbis/util/TypedText.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ternorbis {

namespace Ludo {

namespace {

constexpr char ESC = '\x1b';

bool IsInRange(char c, unsigned low, unsigned high) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

// The second bytes, after 0xC3, of the UTF-8 vowels that are folded: À È É Ì Í Ò Ó Ù Ú, then
// the same in small letters; and the plain vowel each one stands for.
constexpr std::string_view ACCENTED =
    "\x80\x88\x89\x8C\x8D\x92\x93\x99\x9A\xA0\xA8\xA9\xAC\xAD\xB2\xB3\xB9\xBA";
constexpr std::string_view PLAIN = "AEEIIOOUUaeeiioouu";
constexpr std::string_view RIGHT_QUOTE = "\xE2\x80\x99";

}  // namespace

std::string RemoveEscapeSequences(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    const std::size_t size = line.size();
    std::size_t i = 0;
    while (i < size) {
        if (line[i] != ESC) {
            out.push_back(line[i++]);
            continue;
        }
        ++i;
        if (i + 1 < size && line[i] == '[' && line[i + 1] == '[') {
            // The Linux console's F1 to F5: ESC [ [ and a letter.
            i = std::min(i + 3, size);
        } else if (i < size && line[i] == '[') {
            ++i;
            // Parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, then one final byte.
            while (i < size && IsInRange(line[i], 0x20, 0x3F)) {
                ++i;
            }
            if (i < size && IsInRange(line[i], 0x40, 0x7E)) {
                ++i;
            }
        } else if (i < size && line[i] == 'O') {
            i += (i + 1 < size) ? 2 : 1;
        } else if (i < size && (line[i] == ']' || line[i] == 'P' || line[i] == '_' ||
                                line[i] == '^' || line[i] == 'X')) {
            // A string: an operating system command (a window title, a colour), a device
            // control string, a privacy message or an application command. It runs to BEL or to
            // the string terminator ESC \, and all of it goes, its text included.
            ++i;
            while (i < size && line[i] != '\a' && line[i] != ESC) {
                ++i;
            }
            if (i < size && line[i] == '\a') {
                ++i;
            } else if (i + 1 < size && line[i + 1] == '\\') {
                i += 2;
            }
        }
    }
    return out;
}

std::string FoldAccents(const std::string& line) {
    std::string out;
    out.reserve(line.size() + line.size() / 2);
    const std::size_t size = line.size();
    std::size_t i = 0;
    while (i < size) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte == 0xC3 && i + 1 < size) {
            const auto accented = ACCENTED.find(line[i + 1]);
            if (accented != std::string_view::npos) {
                out.push_back(PLAIN[accented]);
                out.push_back('\'');
                i += 2;
                continue;
            }
        }
        if (std::string_view(line).substr(i, RIGHT_QUOTE.size()) == RIGHT_QUOTE) {
            out.push_back('\'');
            i += RIGHT_QUOTE.size();
            continue;
        }
        out.push_back(line[i++]);
    }
    return out;
}

}  // namespace Ludo

}  // namespace ternorbis
