/*
 * Tests ConsoleIOManager on string streams and on hand-written stream buffers, and
 * ScriptedIOManager on given lines. The tests cover how each read skips, trims, cleans and counts
 * lines and prompts, and how long lines are cut and their rest thrown away. They check that
 * buffered output reaches the stream only before a read or pause and at destruction, that
 * InputEnded is thrown once the input runs out, and that OutputLost is thrown before any input is
 * taken when the output refuses bytes. Pause is checked against the real clock and against an
 * injected PauseClock that wakes early. Console bundles the prepared input, an output string and a
 * manager bound to both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/console/ConsoleIOManager.h>
#include <ternorbis/console/PauseClock.h>
#include <ternorbis/console/ScriptedIOManager.h>
#include <ternorbis/util/InputUtils.h>

using namespace ternorbis;

namespace {

// The prompt before each line a read asks for; expected outputs count it to tell how many lines
// were asked for.
const std::string PROMPT = " > ";

// A console on prepared input whose output can be inspected.
struct Console {
    explicit Console(const std::string& typed) : in(typed) {}

    // The input not read yet.
    std::string Unread() {
        // Streaming rdbuf moves out everything left in the input, so this is meant for the end of
        // a test.
        std::ostringstream rest;
        rest << in.rdbuf();
        return rest.str();
    }

    std::istringstream in;
    std::ostringstream out;
    // Declared after in and out, so those streams are built before the manager that binds to them,
    // since members are initialized in declaration order.
    ConsoleIOManager io{in, out};
};

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// prompts is both the number of prompts expected in the output and the expected ReadCount.
struct CommandCase {
    std::string name;
    std::string typed;
    std::string line;
    int prompts;
};

// A line counts only if it has a letter or a digit; each line that does not is prompted for again.
// For example, "\n!!\n  .  \nnord\n" takes four prompts. Escape sequences such as arrow keys and
// colours are dropped, and the rest of the line is kept as typed.
TEST(ConsoleReadCommand, ReturnsTheFirstLineWithALetterOrDigitWithoutEscapesOrAccents) {
    const std::vector<CommandCase> cases = {
        {"punctuation and case stay for the parser", "Prendi la CHIAVE!\n", "Prendi la CHIAVE!", 1},
        {"blanks and tabs stay", " n\tcane \n", " n\tcane ", 1},
        {"several commands are one line", "n. apri, s; poi e\n", "n. apri, s; poi e", 1},
        {"empty and punctuation-only lines prompt again", "\n!!\n  .  \nnord\n", "nord", 4},
        {"a question mark is kept for the parser", " ? \n", " ? ", 1},
        {"a carriage return before the line feed is the line end", "sud\r\n", "sud", 1},
        {"a line of only a carriage return prompts again", "\r\nest\r\n", "est", 2},
        {"punctuation and a carriage return prompt again", "!.\r\novest\n", "ovest", 2},
        {"other white space alone prompts again", "\v\f \t\nsu\n", "su", 2},
        {"a last line without a line break", "giu", "giu", 1},
        {"arrow keys are not words", "\x1b[A\nguarda il cane\x1b[D\n", "guarda il cane", 2},
        {"a colour code is not a word", "\x1b[1;31mnord\x1b[0m\n", "nord", 1},
        {"accented letters are the vowel and an apostrophe",
         "perch\xc3\xa9 cos\xe2\x80\x99\xc3\xa8\n", "perche' cos'e'", 1},
        {"other bytes above 127 stay as typed", "caff\xe8 \xc3\xb1u\n", "caff\xe8 \xc3\xb1u", 1},
        {"a line of bytes above 127 alone prompts again", "\xe8\xe8\nn\n", "n", 2},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Console console(c.typed);
        // Preset so that a result appended to the old value, and not put in its place, would show.
        std::string line = "old line";
        console.io.ReadCommand(line);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(console.out.str(), Repeat(PROMPT, c.prompts));
        EXPECT_EQ(console.io.ReadCount(), static_cast<unsigned long>(c.prompts));
    }
}

// The echoed command looks like a typed line at a prompt but is not a read, so ReadCount stays 0;
// Flush is needed because output is otherwise held back.
TEST(ConsoleEchoCommand, ShowsALaterCommandOfTheLineAsIfTypedAtThePrompt) {
    Console console("");
    console.io.Print("Cosa devo fare?\n");
    console.io.EchoCommand("apri l'armadio");
    console.io.Flush();
    EXPECT_EQ(console.out.str(), "Cosa devo fare?\n" + PROMPT + "apri l'armadio\n");
    EXPECT_EQ(console.io.ReadCount(), 0u);
}

// Each empty line skipped costs a prompt, three in all, and the line after the answer stays
// unread.
TEST(ConsoleReadLine, ReturnsTheFirstNonEmptyLineAsTyped) {
    Console console("\n\n  Partita Uno! \nnext\n");
    std::string line;
    console.io.ReadLine(line);
    EXPECT_EQ(line, "  Partita Uno! ");
    EXPECT_EQ(console.out.str(), Repeat(PROMPT, 3));
    EXPECT_EQ(console.Unread(), "next\n");
}

// The first 510 characters are kept and the rest of the line is thrown away up to its line break,
// so the next read gets "nord".
TEST(ConsoleReadLine, AnOverLongLineKeepsItsFirst510CharactersAndLosesTheRest) {
    const std::string kept(510, 'a');
    Console console(kept + std::string(2000, 'b') + "\nnord\n");
    std::string line;
    console.io.ReadLine(line);
    EXPECT_EQ(line, kept);
    console.io.ReadCommand(line);
    EXPECT_EQ(line, "nord");
}

TEST(ConsoleAskFileName, AnnouncesTheOperationOnItsOwnLineAndKeepsTheNameAsTyped) {
    Console loading("partita uno\n");
    std::string name;
    loading.io.AskFileName(name, true);
    EXPECT_EQ(name, "partita uno");
    EXPECT_EQ(loading.out.str(), "Nome della partita da caricare:\n" + PROMPT);

    Console saving(" Salva.TXT\n");
    saving.io.AskFileName(name, false);
    EXPECT_EQ(name, " Salva.TXT");
    EXPECT_EQ(saving.out.str(), "Dai un nome alla partita da salvare:\n" + PROMPT);
}

// A name of exactly MAX_PATH_LENGTH characters comes back whole. A longer line comes back one
// character past the limit, so the caller can see it is too long, and the rest of that line is
// thrown away.
TEST(ConsoleAskFileName, KeepsNamesAsLongAsAPathAndShowsALongerLineAsTooLong) {
    const std::string longest(Ludo::MAX_PATH_LENGTH, 'p');
    Console console(longest + "\n" + longest + std::string(3000, 'q') + "\nnord\n");
    std::string name;
    console.io.AskFileName(name, false);
    EXPECT_EQ(name, longest);
    console.io.AskFileName(name, false);
    EXPECT_EQ(name, longest + "q");
    EXPECT_GT(name.size(), Ludo::MAX_PATH_LENGTH);
    EXPECT_EQ(console.Unread(), "nord\n");
}

// The caller decides what no name means, so an empty line is an answer, not asked again.
TEST(ConsoleAskFileName, AnEmptyLineGivesAnEmptyName) {
    Console console("\npartita\n");
    std::string name = "prima";
    console.io.AskFileName(name, false);
    EXPECT_EQ(name, "");
    EXPECT_EQ(console.out.str(), "Dai un nome alla partita da salvare:\n" + PROMPT);
    EXPECT_EQ(console.Unread(), "partita\n");
}

// The question is written once and no prompt follows. An empty line is a valid answer, and only
// one line is taken.
TEST(ConsoleAskLine, WritesTheQuestionOnceAndReturnsOneLineAsTyped) {
    for (const std::string typed : {"", " Annulla! ", "s"}) {
        SCOPED_TRACE(typed);
        Console console(typed + "\nseguito\n");
        std::string answer = "prima";
        console.io.AskLine("Allora? ", answer);
        EXPECT_EQ(answer, typed);
        EXPECT_EQ(console.out.str(), "Allora? ");
        EXPECT_EQ(console.Unread(), "seguito\n");
    }
}

struct IntCase {
    std::string name;
    std::string typed;
    int value;
    bool read;
};

// Each case fills value with -99 first, so a failed read is seen to leave it unchanged. For
// example, "2147483648", one past INT_MAX, reads as no number. Blank lines are skipped under the
// single prompt, and the rest of the answering line is consumed.
TEST(ConsoleReadInt, ReadsTheNumberAtTheStartOfALine) {
    const std::vector<IntCase> cases = {
        {"a plain number", "2\n", 2, true},
        {"letters after the number are discarded", "3abc\n", 3, true},
        {"blanks around the number", "  42  \n", 42, true},
        {"a negative number", "-12\n", -12, true},
        {"the largest int", "2147483647\n", INT_MAX, true},
        {"letters are no number", "abc\n", -99, false},
        {"a number too large is none", "2147483648\n", -99, false},
        {"blank lines are skipped without a prompt", "\n\n \t\n5\n", 5, true},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        Console console(c.typed + "next\n");
        int value = -99;
        EXPECT_EQ(console.io.ReadInt(value), c.read);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(console.out.str(), PROMPT);
        EXPECT_EQ(console.Unread(), "next\n");
    }
}

// The 4 is thrown away with the rest of its line, so the second read gets 5.
TEST(ConsoleReadInt, EachNumberConsumesItsWholeLine) {
    Console console("3 4\n5\n");
    int first = 0;
    int second = 0;
    console.io.ReadInt(first);
    console.io.ReadInt(second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 5);
}

// "x" fails and uses up one prompt. The empty line is skipped without a prompt, so three calls
// print three prompts: "2.5km" gives 2.5 and "1e3" gives 1000.
TEST(ConsoleReadDouble, ReadsARealNumberLikeReadInt) {
    Console console("x\n\n2.5km\n1e3\n");
    double value = 0;
    EXPECT_FALSE(console.io.ReadDouble(value));
    EXPECT_TRUE(console.io.ReadDouble(value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_TRUE(console.io.ReadDouble(value));
    EXPECT_DOUBLE_EQ(value, 1000.0);
    EXPECT_EQ(console.out.str(), Repeat(PROMPT, 3));
}

struct YesNoCase {
    std::string typed;
    bool answer;
    int questions;
};

// A first character of s or S means yes and n or N means no. Any other line repeats the question,
// including a leading blank, so "\nforse\n si\n?\nN\n" asks five times.
TEST(ConsoleAskYesNo, OnlyTheFirstCharacterDecides) {
    const std::vector<YesNoCase> cases = {
        {"si\n", true, 1},         {"Si\n", true, 1},
        {"SI\n", true, 1},         {"sopra la panca\n", true, 1},
        {"no\n", false, 1},        {"n\n", false, 1},
        {"No grazie\n", false, 1}, {"\nforse\n si\n?\nN\n", false, 5},
        {"\r\ns\n", true, 2},
    };
    const std::string question = "Vuoi giocare ancora? (S/N) ";
    for (const YesNoCase& c : cases) {
        SCOPED_TRACE("typed: \"" + c.typed + "\"");
        Console console(c.typed);
        EXPECT_EQ(console.io.AskYesNo(question), c.answer);
        EXPECT_EQ(console.out.str(), Repeat(question, c.questions));
        EXPECT_EQ(console.Unread(), "");
    }
}

// The whole 3000-character line is consumed, so the next read starts at "nord".
TEST(ConsoleWaitForEnter, ShowsTheContinuePromptAndConsumesOneWholeLine) {
    Console console("qualcosa" + std::string(3000, 'x') + "\nnord\n");
    console.io.WaitForEnter();
    EXPECT_EQ(console.out.str(), "Premi <INVIO> per continuare.\n");
    EXPECT_EQ(console.Unread(), "nord\n");
}

TEST(ConsolePrint, WritesExactlyTheValueWithoutALineBreak) {
    Console console("");
    console.io.Print(std::string("Sei nella cucina."));
    console.io.Print("|");
    console.io.Print(-7);
    console.io.Print("|");
    console.io.Print(3.14159265);
    console.io.Print("|");
    console.io.Print(2.0);
    console.io.Print("|");
    console.io.Print(1e20);
    console.io.NewLine();
    // Printed text reaches the stream at the next read or pause.
    console.io.Pause(0);
    EXPECT_EQ(console.out.str(), "Sei nella cucina.|-7|3.14159|2|1e+20\n");
}

// Output that remembers what had been flushed.
class ScreenBuffer : public std::stringbuf {
public:
    std::string shown;

protected:
    int sync() override {
        shown = str();
        return 0;
    }
};

// Input handed out one character at a time, noting what the screen showed whenever the
// reading of a new line begins.
class WatchedInput : public std::streambuf {
public:
    WatchedInput(std::string typed, const ScreenBuffer& screen)
        : typed(std::move(typed)), screen(screen) {}

    std::vector<std::string> shownAtLineStart;

protected:
    // The get area is set to a single character, so the stream must call back for each character.
    // This lets the buffer record what had been flushed at the moment each new line begins to be
    // read.
    int_type underflow() override {
        if (next == typed.size()) {
            return traits_type::eof();
        }
        if (next == 0 || typed[next - 1] == '\n') {
            shownAtLineStart.push_back(screen.shown);
        }
        char* const c = &typed[next++];
        setg(c, c, c + 1);
        return traits_type::to_int_type(*c);
    }

private:
    std::string typed;
    std::size_t next = 0;
    const ScreenBuffer& screen;
};

// Output waits in the buffer, so that a turn reaches the screen in one write, but everything
// printed is on the screen before each read or pause begins and once the console is gone.
TEST(ConsoleOutput, PrintedTextIsFlushedBeforeEveryReadOrPauseAndAtTheEndOnly) {
    // The typed lines: an empty line that ReadCommand prompts again for, "nord", "forse" that
    // AskYesNo asks again for, "si", and the empty line for WaitForEnter.
    ScreenBuffer screen;
    WatchedInput typed("\nnord\nforse\nsi\n\n", screen);
    std::istream in(&typed);
    std::ostream out(&screen);
    {
        ConsoleIOManager io(in, out);

        io.Print("Cosa devo fare?\n");
        io.NewLine();
        // Printed text is still held in the buffer.
        EXPECT_EQ(screen.shown, "");
        std::string line;
        io.ReadCommand(line);
        io.AskYesNo("Sicuro? ");
        io.Print("Fine.");
        io.WaitForEnter();
        io.Print("Agli ordini!");
        io.Pause(0);
        // Pause flushes even though it reads nothing.
        EXPECT_EQ(screen.shown.substr(screen.shown.size() - 12), "Agli ordini!");
        io.Print("Ciao!");
        io.NewLine();
        // Text printed after the last read or pause stays unflushed while the manager lives; the
        // checks after the block show that destruction flushes it.
        EXPECT_EQ(screen.shown.find("Ciao!"), std::string::npos);
    }
    const std::string command = "Cosa devo fare?\n\n" + PROMPT;
    // One entry for each of the five typed lines, showing that each read began only after all
    // earlier output, its own prompt or question included, had been flushed.
    EXPECT_EQ(typed.shownAtLineStart,
              (std::vector<std::string>{
                  command, command + PROMPT, command + PROMPT + "Sicuro? ",
                  command + PROMPT + "Sicuro? Sicuro? ",
                  command + PROMPT + "Sicuro? Sicuro? Fine.Premi <INVIO> per continuare.\n"}));
    EXPECT_EQ(screen.shown, screen.str());
    EXPECT_EQ(screen.shown.substr(screen.shown.size() - 18), "Agli ordini!Ciao!\n");
}

struct ReadCall {
    std::string read;
    std::function<void(IOManager&)> call;
    std::string unanswered;  // lines this read does not accept as an answer
};

// Every operation that waits for the player's input.
std::vector<ReadCall> EveryRead() {
    // For each read, unanswered is input that the read skips without returning, so running out
    // after it must still end in InputEnded.
    return {
        {"ReadLine",
         [](IOManager& io) {
             std::string line;
             io.ReadLine(line);
         },
         "\n\n"},
        {"ReadCommand",
         [](IOManager& io) {
             std::string line;
             io.ReadCommand(line);
         },
         "\n!\n \r\n. ,"},
        {"ReadInt",
         [](IOManager& io) {
             int value = 0;
             io.ReadInt(value);
         },
         "\n \n\n"},
        {"ReadDouble",
         [](IOManager& io) {
             double value = 0;
             io.ReadDouble(value);
         },
         "\n"},
        {"AskYesNo", [](IOManager& io) { io.AskYesNo("? "); }, "\nforse\n si"},
        {"AskFileName",
         [](IOManager& io) {
             std::string name;
             io.AskFileName(name, true);
         },
         ""},
        {"AskLine",
         [](IOManager& io) {
             std::string answer;
             io.AskLine("? ", answer);
         },
         ""},
        {"WaitForEnter", [](IOManager& io) { io.WaitForEnter(); }, ""},
    };
}

// Each read is called twice to show that InputEnded is thrown again, not only once.
TEST(ConsoleEndOfInput, EveryReadThrowsInputEndedOnceTheLinesRunOut) {
    for (const ReadCall& c : EveryRead()) {
        for (const std::string& typed : {std::string(), c.unanswered}) {
            SCOPED_TRACE(c.read + " on \"" + typed + "\"");
            Console console(typed);
            EXPECT_THROW(c.call(console.io), InputEnded);
            EXPECT_THROW(c.call(console.io), InputEnded);
        }
    }
}

// Output that takes nothing, as a full device, a closed descriptor or an unread pipe.
class DeadEnd : public std::streambuf {
protected:
    // Every write and every flush fails, so the stream goes bad as soon as the manager tries to
    // flush.
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }
};

// Print only fills the buffer. The failure shows at the flush each read, pause or Flush does
// first, so OutputLost is thrown with the input position still at 0 and before any wait; even
// Pause(5) ends within a second.
TEST(ConsoleLostOutput, ReadsPausesAndFlushesStopWithoutTakingAnyInput) {
    std::vector<ReadCall> calls = EveryRead();
    calls.push_back({"Pause", [](IOManager& io) { io.Pause(5); }, ""});
    calls.push_back({"Flush", [](IOManager& io) { io.Flush(); }, ""});
    for (const ReadCall& c : calls) {
        SCOPED_TRACE(c.read);
        DeadEnd dead;
        std::ostream out(&dead);
        std::istringstream in("si\n2\nnord\n");
        ConsoleIOManager io(in, out);
        io.Print("Cosa devo fare?\n");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(c.call(io), OutputLost);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(in.tellg(), 0);
    }
}

// A pause of zero or less neither flushes, sleeps nor reads.
TEST(ConsolePause, ZeroOrLessReturnsAtOnceAndNothingIsReadOrWritten) {
    Console console("nord\n");
    const auto start = std::chrono::steady_clock::now();
    console.io.Pause(0);
    console.io.Pause(-3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(console.out.str(), "");
    EXPECT_EQ(console.Unread(), "nord\n");
}

// Wall time of at least 1 s and at most 1.3 s, with under 0.2 s of processor time, shows the pause
// sleeps instead of spinning.
TEST(ConsolePause, SleepsTheSecondsAskedWhileUsingLittleProcessorTime) {
    Console console("nord\n");
    const std::clock_t processorBefore = std::clock();
    const auto wallBefore = std::chrono::steady_clock::now();
    console.io.Pause(1);
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    const double processorSeconds =
        static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC;

    EXPECT_GE(wall, std::chrono::seconds(1));
    EXPECT_LE(wall, std::chrono::milliseconds(1300));
    EXPECT_LT(processorSeconds, 0.2);
    EXPECT_EQ(console.out.str(), "");
    EXPECT_EQ(console.Unread(), "nord\n");
}

// A clock that moves only while slept on, and by at most `longestSleep` each time, as sleeps
// cut short by signals would. It starts at an odd moment, far from any calendar second.
class StepClock : public PauseClock {
public:
    explicit StepClock(std::chrono::milliseconds longestSleep) : longestSleep(longestSleep) {}

    TimePoint Now() override { return now; }
    void SleepUntil(TimePoint deadline) override {
        deadlines.push_back(deadline);
        // Each sleep advances by at most longestSleep, cut off at the deadline. For example, a 2 s
        // pause with 800 ms steps moves to 800, 1600 and then 2000 ms, three sleeps.
        now = std::min(deadline, now + longestSleep);
    }

    const TimePoint start = TimePoint(std::chrono::milliseconds(987654321));
    TimePoint now = start;
    std::chrono::milliseconds longestSleep;
    std::vector<TimePoint> deadlines;
};

struct ClockedPause {
    std::string name;
    int seconds;
    std::chrono::milliseconds longestSleep;
    std::size_t sleeps;
};

// Every sleep is asked for the same deadline, so the pause keeps one fixed deadline and sleeps
// toward it again after an early wake-up, and it sleeps no more once the deadline is reached. Zero
// and negative pauses never sleep, so the clock stays at its start.
TEST(ConsolePause, SleepsUntilTheDeadlineOnItsClockAgainAfterEachEarlyWakeUp) {
    using std::chrono::milliseconds;
    const std::vector<ClockedPause> cases = {
        {"one sleep to the deadline", 2, milliseconds(5000), 1},
        {"woken early twice", 2, milliseconds(800), 3},
        {"a sleep of exactly the pause", 1, milliseconds(1000), 1},
        {"nothing to wait for", 0, milliseconds(5000), 0},
        {"less than nothing", -1, milliseconds(5000), 0},
    };
    for (const ClockedPause& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<StepClock>(c.longestSleep);
        // The manager owns the clock once it is moved in; this reference stays usable because io
        // lives until the end of the iteration.
        StepClock& clock = *owned;
        std::istringstream in("nord\n");
        std::ostringstream out;
        ConsoleIOManager io(in, out, std::move(owned));
        io.Pause(c.seconds);
        const auto deadline = clock.start + std::chrono::seconds(std::max(c.seconds, 0));
        EXPECT_EQ(clock.now, deadline);
        EXPECT_EQ(clock.deadlines, std::vector<PauseClock::TimePoint>(c.sleeps, deadline));
        EXPECT_EQ(in.tellg(), 0);
    }
}

// Lines given up front come before the one added later. ReadCommand skips the empty line with a
// second prompt, and ReadLine cuts 600 characters to 510 while LinesRead keeps the line whole.
// Pauses are recorded rather than slept, and WaitForEnter prints its prompt and then throws once
// the lines are gone. ReadMarks holds the output length at each line read, moving 3 for each
// prompt and 8 for "Sicuro? ".
TEST(ScriptedConsole, AnswersReadsFromItsLinesAndRecordsWhatHappened) {
    ScriptedIOManager io({"", "Prendi la chiave!", std::string(600, 'z')});
    io.AddLine("si");
    io.Print("Cosa devo fare?\n");
    std::string line;
    io.ReadCommand(line);
    EXPECT_EQ(line, "Prendi la chiave!");
    io.ReadLine(line);
    EXPECT_EQ(line, std::string(510, 'z'));
    io.Pause(2);
    io.Pause(1);
    EXPECT_TRUE(io.AskYesNo("Sicuro? "));
    EXPECT_THROW(io.WaitForEnter(), InputEnded);

    const std::string beforeCommand = "Cosa devo fare?\n" + PROMPT;
    EXPECT_EQ(io.Output(),
              beforeCommand + PROMPT + PROMPT + "Sicuro? " + "Premi <INVIO> per continuare.\n");
    EXPECT_EQ(io.LinesRead(),
              (std::vector<std::string>{"", "Prendi la chiave!", std::string(600, 'z'), "si"}));
    EXPECT_EQ(io.ReadMarks(),
              (std::vector<std::size_t>{beforeCommand.size(), beforeCommand.size() + 3,
                                        beforeCommand.size() + 6, beforeCommand.size() + 14}));
    EXPECT_EQ(io.Pauses(), (std::vector<int>{2, 1}));
}

}  // namespace
