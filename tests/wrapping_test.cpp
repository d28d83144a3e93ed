/*
 * Tests WrappingStreambuf, which passes text on to another stream buffer and breaks any line wider
 * than a width read from a callback. It breaks at the last blank before the edge, and cuts a word
 * at the edge when there is no blank. A string stream stands in for the screen. A table of cases
 * covers break points, blanks, tabs, long words, a multi-byte letter and width zero. Other tests
 * check flushes in mid-line, StartLine, a width that changes, and a destination that refuses to
 * write.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <ternorbis/console/WrappingStreambuf.h>

using namespace ternorbis;

namespace {

// A terminal of a given width, seen through what reaches it.
struct Terminal {
    explicit Terminal(std::size_t width) : width(width) {}

    // Flushing first pushes on the part of a line the wrapper may still hold, so the screen shows
    // everything written so far.
    std::string Screen() {
        out.flush();
        return screen.str();
    }

    std::size_t width;
    std::ostringstream screen;
    // Members are built in order of declaration, so screen exists before the wrapper takes its
    // buffer, and the wrapper exists before out. The lambda reads width on each call, so a test
    // can change it in the middle of the output.
    WrappingStreambuf wrapper{screen.rdbuf(), [this] { return width; }};
    std::ostream out{&wrapper};
};

struct WrapCase {
    std::string name;
    std::size_t width;
    std::string text;
    std::string shown;
};

// In "a word wider than the line", "abcdefghijkl" at width 5 has no blank to break at. It is cut
// every 5 columns, and its last part "kl" keeps " cd" on the same line. The accented letter takes
// two bytes but counts as one column, so "perché" fills the 6 columns exactly. A width of 0 turns
// wrapping off.
TEST(WrappingStreambuf, BreaksLinesWiderThanTheTerminalAtTheLastBlankBeforeTheEdge) {
    const std::vector<WrapCase> cases = {
        {"text that fits", 20, "Sei nello studio.\nVedo un libro.\n",
         "Sei nello studio.\nVedo un libro.\n"},
        {"a line exactly as wide", 17, "Sei nello studio.\n", "Sei nello studio.\n"},
        {"one break", 12, "Sei nello studio.\n", "Sei nello\nstudio.\n"},
        {"several breaks", 10, "aaaa bbbb cccc dddd eeee\n", "aaaa bbbb\ncccc dddd\neeee\n"},
        {"the blanks at the break go", 9, "Sei nello   studio.\n", "Sei nello\nstudio.\n"},
        {"blanks at the edge before a line break go", 4, "abcd  \nx\n", "abcd\nx\n"},
        {"existing line breaks start the count again", 10, "aaaa bbbb\ncccc dddd cc\n",
         "aaaa bbbb\ncccc dddd\ncc\n"},
        {"empty lines stay", 5, "\n\naaa bbb\n\n", "\n\naaa\nbbb\n\n"},
        {"indentation of a line that fits stays", 12, "  1 - Inizia\n", "  1 - Inizia\n"},
        {"a word wider than the line is cut at the edge", 5, "ab abcdefghijkl cd\n",
         "ab\nabcde\nfghij\nkl cd\n"},
        {"a long word at the start of a line", 4, "abcdefghij\n", "abcd\nefgh\nij\n"},
        {"an accented letter is one column", 6, "perch\xc3\xa9 no\n", "perch\xc3\xa9\nno\n"},
        {"a tab reaches the next stop", 12, "\tGNU IS NOT UNIX\n", "\tGNU\nIS NOT UNIX\n"},
        // A tab that would carry the line past the edge breaks it instead.
        {"a tab past the edge", 10, "abcdefghi\tj\n", "abcdefghi\nj\n"},
        {"a tab wider than the line", 5, "\tab\n", "\nab\n"},
        {"a tab at the edge of a word cut there", 6, "abcdef\tg\n", "abcdef\ng\n"},
        {"no width known: nothing changes", 0, std::string(300, 'a') + " b\n",
         std::string(300, 'a') + " b\n"},
        {"a last line without a line break", 8, "uno due tre", "uno due\ntre"},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Terminal for each case, so no column count carries over from the case before.
        Terminal terminal(c.width);
        terminal.out << c.text;
        EXPECT_EQ(terminal.Screen(), c.shown);
    }
}

// Every line fits, and only blanks became line breaks: the words are those of the text.
TEST(WrappingStreambuf, AtEveryWidthKeepsTheWordsAndFitsEveryLine) {
    const std::string text =
        "L'atrio della villa e' veramente immenso. Le pareti sono coperte di affreschi "
        "sbiaditi, e in un angolo troneggia una splendida pianta di ficus.\n"
        "Vedo un ficus.\n";
    std::istringstream expected(text);
    std::vector<std::string> words;
    for (std::string word; expected >> word;) {
        words.push_back(word);
    }
    // Even at width 13 every word of the text fits, since the longest is 9 characters. So any
    // difference in words would come from a wrong break, not from a cut word.
    for (std::size_t width : {13, 20, 40, 60, 80, 200}) {
        SCOPED_TRACE("width " + std::to_string(width));
        Terminal terminal(width);
        terminal.out << text;
        const std::string shown = terminal.Screen();
        std::istringstream lines(shown);
        // line.size() counts bytes, which is the same as columns here because the text has only
        // plain ASCII.
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), width) << line;
            EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.back() != ' ')) << line;
        }
        std::istringstream shownWords(shown);
        std::vector<std::string> found;
        for (std::string word; shownWords >> word;) {
            found.push_back(word);
        }
        EXPECT_EQ(found, words);
    }
}

TEST(WrappingStreambuf, AFlushPassesOnThePromptAndTheLineKeepsCounting) {
    Terminal terminal(20);
    // After the flush the prompt reaches the screen, and CurrentLine still holds " > " as the
    // start of the line being counted.
    terminal.out << "Cosa devo fare?\n > " << std::flush;
    EXPECT_EQ(terminal.screen.str(), "Cosa devo fare?\n > ");
    EXPECT_EQ(terminal.wrapper.CurrentLine(), " > ");

    // Output flushed in the middle of a line goes on from where it stopped.
    terminal.wrapper.StartLine();
    terminal.out << "Un momento..." << std::flush << " cos'era quel rumore?\n";
    EXPECT_EQ(terminal.Screen(), "Cosa devo fare?\n > Un momento...\ncos'era quel rumore?\n");
    EXPECT_EQ(terminal.wrapper.CurrentLine(), "");
}

TEST(WrappingStreambuf, AFlushInTheMiddleOfAWordCutsItOnlyAtTheEdge) {
    Terminal terminal(8);
    // "ab cdef" is already on the screen when "ghij" arrives, so the blank before "cdef" can no
    // longer become a break. The word is cut at column 8 instead.
    terminal.out << "ab cdef" << std::flush << "ghij kl\n";
    EXPECT_EQ(terminal.Screen(), "ab cdefg\nhij kl\n");
}

TEST(WrappingStreambuf, FollowsTheWidthFromTheNextLineOn) {
    Terminal terminal(40);
    terminal.out << "uno due tre quattro";
    // The line under way keeps the old width: "uno due tre quattro cinque" is 26 columns and is
    // not broken at 8.
    terminal.width = 8;
    terminal.out << " cinque\nuno due tre\n";
    EXPECT_EQ(terminal.Screen(), "uno due tre quattro cinque\nuno due\ntre\n");

    // A line typed by the player ends with the echo of Enter: the next line is measured anew.
    terminal.out << "abc" << std::flush;
    terminal.width = 4;
    // StartLine restarts the count after "abc", so "abcuno" stays on one line past 4 columns. Only
    // " due" is broken off.
    terminal.wrapper.StartLine();
    terminal.out << "uno due\n";
    EXPECT_EQ(terminal.Screen(), "uno due tre quattro cinque\nuno due\ntre\nabcuno\ndue\n");
}

// A destination that accepts nothing, like a closed terminal.
struct Refusing : std::streambuf {
    // Reports a failure for every character, so no output can ever be passed on.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(WrappingStreambuf, AWriteErrorOfTheTerminalFailsTheStream) {
    Refusing refusing;
    WrappingStreambuf wrapper(&refusing, [] { return std::size_t{80}; });
    std::ostream out(&wrapper);
    // The wrapper's failure to pass on the line reaches the ostream as badbit.
    out << "Ciao!\n";
    EXPECT_TRUE(out.bad());
}

}  // namespace
