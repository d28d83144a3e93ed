#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <ternorbis/util/TypedText.h>

using namespace ternorbis;

namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(LudoRemoveEscapeSequences, RemovesWhatTerminalKeysAndColourCodesSend) {
    const Cases cases = {
        {"\x1b[A", ""},
        {"guarda il cane\x1b[D", "guarda il cane"},
        {"\x1b[A\x1b[B\x1b[C\x1b[Dn", "n"},
        {"\x1bOA\x1bOPsud", "sud"},              // application-mode arrow, F1
        {"\x1b[15~\x1b[1;5C\x1b[3~est", "est"},  // F5, Ctrl-Right, Delete
        {"\x1b[[A\x1b[[Eovest", "ovest"},        // F1 and F5 of the Linux console
        {"\x1b[1;31mprendi\x1b[0m la chiave", "prendi la chiave"},
        {"\x1b[38;5;208mnord\x1b[m", "nord"},
        {"pre\x1b[Cndi", "prendi"},
        {"nord\x1b", "nord"},  // a lone ESC at the end
        {"\033a", "a"},        // ESC before another key
        {"\x1b\x1b[A", ""},
        {"su\x1b[12", "su"},  // cut short by the end of the line
        {"su\x1bO", "su"},
        // Strings, with all their text: a window title ended by BEL or by ESC \, a colour
        // query, a device control string, one cut short by the end of the line.
        {"\x1b]0;prendi la chiave\anord", "nord"},
        {"\x1b]2;titolo\x1b\\sud", "sud"},
        {"es\x1b]11;?\x1b\\t", "est"},
        {"\x1bPq#0;2;0;0;0\x1b\\ovest", "ovest"},
        {"\x1b_app\x1b\\\x1b^privato\x1b\\\x1bXsos\aa", "a"},
        {"b\x1b]0;senza fine", "b"},
        {"[A O caff\xc3\xa8 \t\r", "[A O caff\xc3\xa8 \t\r"},  // nothing to remove
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: \"" + c.first + "\"");
        EXPECT_EQ(Ludo::RemoveEscapeSequences(c.first), c.second);
    }
}

TEST(LudoFoldAccents, WritesAccentedVowelsAsTheVowelAndAnApostrophe) {
    const Cases cases = {
        {"\xc3\xa0\xc3\xa8\xc3\xa9\xc3\xac\xc3\xad\xc3\xb2\xc3\xb3\xc3\xb9\xc3\xba",
         "a'e'e'i'i'o'o'u'u'"},
        {"\xc3\x80\xc3\x88\xc3\x89\xc3\x8c\xc3\x8d\xc3\x92\xc3\x93\xc3\x99\xc3\x9a",
         "A'E'E'I'I'O'O'U'U'"},
        {"perch\xc3\xa9", "perche'"},
        {"l\342\200\231armadio", "l'armadio"},
        {"cos\xe2\x80\x99\xc3\xa8?", "cos'e'?"},
        {"PERCH\xc3\x89 NO", "PERCHE' NO"},
        // Other letters and invalid UTF-8 stay as they were.
        {"\xc3\xb1\xc3\xa7\xc3\xbc", "\xc3\xb1\xc3\xa7\xc3\xbc"},
        {"caff\xe8", "caff\xe8"},    // Latin-1, not UTF-8
        {"perch\xc3", "perch\xc3"},  // cut short
        {"\303a\250", "\303a\250"},
        {"\xe2\x80\x98x\xe2\x80", "\xe2\x80\x98x\xe2\x80"},  // left quote; cut-short right quote
        {"nord", "nord"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line: \"" + c.first + "\"");
        EXPECT_EQ(Ludo::FoldAccents(c.first), c.second);
    }
}

}  // namespace
