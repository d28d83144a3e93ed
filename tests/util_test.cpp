/*
 * Checks the text, number and input helpers against fixed tables or against the standard stream
 * behaviour they must match: trimming, cleaning, case folding and word splitting by table, integer
 * parsing and number writing against the stream extractor and inserter, and line reading from
 * streams, file descriptors and a growing text buffer. Descriptor tests fill a TestPipe and close
 * its write end before reading, so the reader meets end of input instead of waiting. The exception
 * is the non-blocking test, which feeds the pipe from a second thread. LinesUntilTheEnd gathers a
 * reader's lines and checks that the end is reported twice, each time with an emptied line.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <iostream>
#include <list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <ternorbis/util/Conversion.h>
#include <ternorbis/util/InputUtils.h>
#include <ternorbis/util/TextBuffer.h>
#include <ternorbis/util/TextUtils.h>
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

// One input, with the result that each of Trim, TrimLeft and TrimRight must give for it.
struct TrimCase {
    std::string text;
    std::string both;
    std::string left;
    std::string right;
};

TEST(LudoTrim, RemovesOnlyBlanksTabsAndLineFeedsAtTheEnds) {
    // Only blank, tab and line feed are trimmed. Carriage return, vertical tab and form feed count
    // as content, so in the case with a carriage return inside blanks only the outer blanks go.
    const std::vector<TrimCase> cases = {
        {"  prendi la chiave \t", "prendi la chiave", "prendi la chiave \t", "  prendi la chiave"},
        {"prendi  la   chiave", "prendi  la   chiave", "prendi  la   chiave",
         "prendi  la   chiave"},
        {" \t\n", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
        {"\n a \n", "a", "a \n", "\n a"},
        {"nord\r", "nord\r", "nord\r", "nord\r"},
        {" \rnord\r ", "\rnord\r", "\rnord\r ", " \rnord\r"},
        {"\v\fx\f", "\v\fx\f", "\v\fx\f", "\v\fx\f"},
    };
    for (const TrimCase& c : cases) {
        // The trace names the input of a failing case, since all cases share one test.
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(Ludo::Trim(c.text), c.both);
        EXPECT_EQ(Ludo::TrimLeft(c.text), c.left);
        EXPECT_EQ(Ludo::TrimRight(c.text), c.right);
    }
}

TEST(LudoCleanText, ReplacesEveryCharacterButAsciiLettersDigitsAndWhiteSpaceByABlank) {
    // The punctuation cases use the characters just outside each accepted range: '@' and '['
    // around A-Z, '`' and '{' around a-z, '/' and ':' around 0-9. In the accented case each byte
    // above 127 becomes its own blank, so three such bytes give three blanks and the length stays
    // 8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"l'atrio", "l atrio"},
        {"prendi la chiave!", "prendi la chiave "},
        {"?!.,;:", "      "},
        {"n 2", "n 2"},
        {"AZaz09", "AZaz09"},
        {"a\tb\r\n\v\f", "a\tb\r\n\v\f"},
        {"@[`{/:", "      "},
        {"caff\xe8 \xc3\xa8", "caff    "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.first + "\"");
        // The output starts longer than any input, so the size check shows that CleanText replaces
        // its contents rather than writing over a prefix.
        std::string out = "old content, longer than any case here";
        Ludo::CleanText(c.first, out);
        EXPECT_EQ(out, c.second);
        EXPECT_EQ(out.size(), c.first.size());
    }
}

// A typed line goes through the escape and accent filters only when this says it must.
TEST(LudoIsPlainAscii, RefusesTheEscapeCharacterAndBytesAbove127Only) {
    // DEL (0x7f) and '~' are the highest plain bytes and must pass. Only the escape and bytes
    // above 127 are refused.
    for (const char* text : {"l'atrio", "?!.,;:", "a\tb\r\n\v\f", "@[`{/:~\x7f", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ludo::IsPlainAscii(text));
    }
    for (const char* text : {"nord\x1b[A", "caff\xe8", "\xc3\xa8 su", "\x1b"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Ludo::IsPlainAscii(text));
    }
}

// The function looks at eight bytes at a time, then byte by byte at the tail: a refused byte
// is found wherever it sits in a block or in the tail, and the bytes next to the escape pass.
TEST(LudoIsPlainAscii, FindsARefusedByteInEveryPositionOfABlockAndOfTheTail) {
    // The NUL is appended separately because a C string literal would end at it. 0x1a and 0x1c are
    // the escape's neighbours, and 0x7f is the highest plain byte.
    const std::string plainBytes = std::string("a\x1a\x1c\x0b\x3b\x5b\x7f") + '\0';
    // Lengths 9 to 31 cover one to three whole eight-byte blocks, each followed by a tail of 0 to
    // 7 bytes: 9 is one block plus 1, 16 is two blocks with no tail, and 31 is three blocks plus
    // 7.
    for (std::size_t length = 9; length <= 8 * 3 + 7; ++length) {
        std::string plain(length, ' ');
        for (std::size_t i = 0; i < length; ++i) {
            // The eight plain bytes repeat, so every block holds each of them.
            plain[i] = plainBytes[i % plainBytes.size()];
        }
        SCOPED_TRACE("length " + std::to_string(length));
        EXPECT_TRUE(Ludo::IsPlainAscii(plain));
        for (std::size_t position = 0; position < length; ++position) {
            // The escape, the lowest and highest bytes above 127, and two between are each put at
            // every position in turn.
            for (const char refused : {'\x1b', '\x80', '\x9b', '\xc3', '\xff'}) {
                // The cast to unsigned char makes bytes above 127 print as 128 to 255 instead of
                // negative numbers.
                SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(refused)) +
                             " at " + std::to_string(position));
                std::string line = plain;
                line[position] = refused;
                EXPECT_FALSE(Ludo::IsPlainAscii(line));
            }
        }
    }
}

TEST(LudoIsPlainAscii, TakesPlainLinesOfEveryShortLength) {
    // Lengths 0 to 20 include the empty line, tails alone, and lines on both sides of one and two
    // whole blocks.
    for (std::size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        for (const char filler : {'n', '\0', '\x1a', '\x1c', '\x7f'}) {
            EXPECT_TRUE(Ludo::IsPlainAscii(std::string(length, filler)));
        }
        std::string everyPlainByte(length, ' ');
        for (std::size_t i = 0; i < length; ++i) {
            // Every byte from 0 to 127 but the escape, in turn.
            const int byte = static_cast<int>((i * 7) % 127);
            everyPlainByte[i] = static_cast<char>(byte < 27 ? byte : byte + 1);
        }
        EXPECT_TRUE(Ludo::IsPlainAscii(everyPlainByte));
    }
}

TEST(LudoHasLetterOrDigit, FindsAnAsciiLetterOrDigitAnywhere) {
    // The literal is split so the hex escape does not take the following 'a' as another hex digit.
    // The byte above 127 must not hide the letter after it.
    for (const char* text : {"n", "...9", "  Z!",
                             "\xe8"
                             "a"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ludo::HasLetterOrDigit(text));
    }
    // White space, punctuation and bytes above 127 alone give false, and so does the empty string.
    for (const char* text : {"", " \r\v\f", "?!.,;:'", "\xe8\xc3\xa8"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Ludo::HasLetterOrDigit(text));
    }
}

TEST(LudoToUpper, ChangesOnlyTheLettersAToZ) {
    // '@', '[', '`' and '{' sit next to the letter ranges and must not change; a byte above 127
    // stays as it is.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"n 2!", "N 2!"},
        {"prendi La CHIAVE", "PRENDI LA CHIAVE"},
        {"az@[`{", "AZ@[`{"},
        {"caff\xe8", "CAFF\xe8"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.first + "\"");
        std::string inPlace = c.first;
        Ludo::ToUpper(inPlace);
        EXPECT_EQ(inPlace, c.second);

        // As with CleanText, longer old content shows that the copying form replaces the output
        // whole.
        std::string out = "old content, longer than any case here";
        Ludo::ToUpper(c.first, out);
        EXPECT_EQ(out, c.second);
    }
}

TEST(LudoSplitWords, SplitsAtRunsOfWhiteSpaceIntoAnEmptiedList) {
    // A 3000-character word checks that a word is kept whole however long it is.
    const std::string longWord(3000, 'W');
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"  NORD  ", {"NORD"}},
        {"PRENDI\tCHIAVE", {"PRENDI", "CHIAVE"}},
        {"a\r\nb\vc\fd  e", {"a", "b", "c", "d", "e"}},
        {"l'atrio Nord", {"l'atrio", "Nord"}},
        {"POLLO POLLO", {"POLLO", "POLLO"}},
        {"", {}},
        {" \t\n", {}},
        {"x " + longWord + " y", {"x", longWord, "y"}},
        {"caff\xe8 \xa0x", {"caff\xe8", "\xa0x"}},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters are traced, so the long-word case stays readable.
        SCOPED_TRACE("text: \"" + c.first.substr(0, 40) + "\"");
        const std::list<std::string> expectedList(c.second.begin(), c.second.end());

        // Each of the four overloads, taking a string or C string into a vector or list, starts
        // with "old" in its output, so each check also shows that the output is emptied first.
        std::vector<std::string> vectorFromString = {"old"};
        Ludo::SplitWords(c.first, vectorFromString);
        EXPECT_EQ(vectorFromString, c.second);

        std::vector<std::string> vectorFromChars = {"old"};
        Ludo::SplitWords(c.first.c_str(), vectorFromChars);
        EXPECT_EQ(vectorFromChars, c.second);

        std::list<std::string> listFromString = {"old"};
        Ludo::SplitWords(c.first, listFromString);
        EXPECT_EQ(listFromString, expectedList);

        std::list<std::string> listFromChars = {"old"};
        Ludo::SplitWords(c.first.c_str(), listFromChars);
        EXPECT_EQ(listFromChars, expectedList);
    }
}

// A saved state written before numbers were parsed by hand must read back the same, so the
// parser answers exactly as the stream extractor does, and for a second number after the first.
TEST(LudoParseInteger, ReadsWhatTheStreamExtractorReads) {
    // The texts cover signs, leading white space, trailing text, values just past the int and long
    // long limits, and forms where the extractor stops early: an exponent, a hex prefix and a
    // decimal point.
    const std::vector<std::string> texts = {
        "0",
        "613",
        "-4",
        "+7",
        " \t42",
        "\v\f\r9",
        "12 34",
        "5x",
        "007",
        "-0",
        "",
        " ",
        "x1",
        "+",
        "-",
        "+-3",
        "-+3",
        "++3",
        "--3",
        "+ 3",
        "- 3",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "9223372036854775807",
        "9223372036854775808",
        "1e3",
        "0x10",
        "3.5",
        "\xe8 1",
        "99999999999999999999999",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE("text: \"" + text + "\"");
        std::istringstream stream(text);
        // -77 marks a value never written, so a failed parse can be told from one that stored
        // something.
        int streamFirst = -77;
        int streamSecond = -77;
        const bool streamReadFirst = static_cast<bool>(stream >> streamFirst);
        // A second number is read only after a first succeeds, as the parser's second call
        // continues from where the first stopped.
        const bool streamReadSecond = streamReadFirst && static_cast<bool>(stream >> streamSecond);

        std::size_t position = 0;
        int first = -77;
        int second = -77;
        // position starts at 0 and, on success, moves past the first number for the second call.
        const bool readFirst = Ludo::ParseInteger(text, position, first);
        EXPECT_EQ(readFirst, streamReadFirst);
        if (readFirst) {
            EXPECT_EQ(first, streamFirst);
            EXPECT_EQ(Ludo::ParseInteger(text, position, second), streamReadSecond);
            if (streamReadSecond) {
                EXPECT_EQ(second, streamSecond);
            }
        } else {
            // On failure the parser must leave both position and target as they were. The
            // extractor instead stores 0, or the limit on overflow, so values are compared only
            // after success.
            EXPECT_EQ(position, 0u);
            EXPECT_EQ(first, -77);
        }

        // The same texts go through the long long overload and a long long extractor, where the
        // int limits no longer overflow but the long long ones do.
        std::istringstream wide(text);
        long long streamWide = 0;
        const bool streamReadWide = static_cast<bool>(wide >> streamWide);
        std::size_t widePosition = 0;
        long long parsedWide = 0;
        EXPECT_EQ(Ludo::ParseInteger(text, widePosition, parsedWide), streamReadWide);
        if (streamReadWide) {
            EXPECT_EQ(parsedWide, streamWide);
        }
    }
}

TEST(LudoWriteNumberLine, WritesWhatTheStreamInserterWritesOnOneLine) {
    const auto check = [](std::initializer_list<long long> numbers) {
        // The expected text inserts each number with one blank between neighbours and a final line
        // feed.
        std::ostringstream expected;
        const char* separator = "";
        for (const long long number : numbers) {
            expected << separator << number;
            separator = " ";
        }
        expected << '\n';
        std::ostringstream written;
        Ludo::WriteNumberLine(written, numbers);
        EXPECT_EQ(written.str(), expected.str());
    };
    check({0});
    check({-4});
    check({613, 1});
    check({INT_MIN, INT_MAX, -1});
    // LLONG_MIN is the one value whose magnitude does not fit in a long long, so writing it cannot
    // start by negating it.
    check({LLONG_MIN});
    check({LLONG_MAX, 0, 7, -7});
}

TEST(LudoConvertToString, WritesWhatTheStreamWrites) {
    EXPECT_EQ(Ludo::ConvertToString(0), "0");
    EXPECT_EQ(Ludo::ConvertToString(-4), "-4");
    EXPECT_EQ(Ludo::ConvertToString(613), "613");
    EXPECT_EQ(Ludo::ConvertToString(INT_MIN), "-2147483648");
    EXPECT_EQ(Ludo::ConvertToString(std::string("due parole")), "due parole");
    // 2.5 must come out as the stream's default formatting writes it.
    EXPECT_EQ(Ludo::ConvertToString(2.5), "2.5");
}

// A value whose output always fails.
struct Unwritable {};
// Sets failbit without writing anything, so the conversion sees a failed insertion.
std::ostream& operator<<(std::ostream& out, const Unwritable&) {
    out.setstate(std::ios::failbit);
    return out;
}

TEST(LudoConvertToString, AFailedInsertionThrowsBadConversionNamingTheType) {
    // typeid's spelling of a type name depends on the compiler, so the expected message is built
    // the same way rather than written out.
    const std::string expected = std::string("ConvertToString(") + typeid(Unwritable).name() + ")";
    EXPECT_EQ(ThrownMessage<Ludo::BadConversion>([] { Ludo::ConvertToString(Unwritable{}); }),
              expected);
    // The same failure, taken as its standard base type, must carry the same message.
    EXPECT_EQ(ThrownMessage<std::runtime_error>([] { Ludo::ConvertToString(Unwritable{}); }),
              expected);
}

// One input stream and the lines it yields.
struct GetLineCase {
    std::string name;
    std::string input;
    std::vector<std::string> lines;  // every line GetLine gives before it reports the end
};

// 510 and 511 characters sit on either side of the limit. Past it a line is cut to 510 and the
// rest up to its line break is dropped, so the next call starts at "next" even after 5000 extra
// characters.
TEST(LudoGetLine, ReadsWholeLinesKeepingAtMost510Characters) {
    const std::string keep(510, 'k');
    const std::vector<GetLineCase> cases = {
        {"two lines", "abc\ndef\n", {"abc", "def"}},
        {"an empty line", "\n\nx\n", {"", "", "x"}},
        {"no input", "", {}},
        {"a last line without a line break", "abc\nlast", {"abc", "last"}},
        {"blanks are kept", "  a b  \n", {"  a b  "}},
        {"a carriage return is kept", "a\r\n", {"a\r"}},
        {"exactly 510 characters", keep + "\nnext\n", {keep, "next"}},
        {"511 characters", keep + "X\nnext\n", {keep, "next"}},
        {"a line longer than the discarding limit",
         keep + std::string(5000, 'X') + "\nnext\n",
         {keep, "next"}},
        {"an over-long last line", keep + std::string(100, 'X'), {keep}},
    };
    for (const GetLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        // "old" shows that each call replaces the line instead of appending to it.
        std::string line = "old";
        for (const std::string& expected : c.lines) {
            ASSERT_TRUE(Ludo::GetLine(in, line));
            EXPECT_EQ(line, expected);
        }
        // After the last line the end must be reported on every further call, each emptying the
        // line.
        for (int attempt = 0; attempt < 2; ++attempt) {
            line = "old";
            EXPECT_FALSE(Ludo::GetLine(in, line));
            EXPECT_EQ(line, "");
        }
    }
}

// A pipe whose open ends close with it. In packet mode, where the system has it, every write
// is taken by a read of its own, so a test decides where the reader's reads end.
class TestPipe {
public:
    // packets asks for pipe2 with O_DIRECT first and, if that fails, falls back to a plain pipe.
    // If both fail the ends stay -1 and IsOpen is false.
    explicit TestPipe(bool packets = false) {
        int ends[2];
        if ((packets && ::pipe2(ends, O_DIRECT) == 0) || ::pipe(ends) == 0) {
            readEnd = ends[0];
            writeEnd = ends[1];
        }
    }
    ~TestPipe() {
        CloseReadEnd();
        CloseWriteEnd();
    }
    // Copying is refused so that two objects never close the same descriptors.
    TestPipe(const TestPipe&) = delete;
    TestPipe& operator=(const TestPipe&) = delete;

    bool IsOpen() const { return readEnd >= 0 && writeEnd >= 0; }
    int ReadEnd() const { return readEnd; }
    int WriteEnd() const { return writeEnd; }

    // Writes all of `text`; false if the pipe took less.
    bool Write(const std::string& text) {
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t count = ::write(writeEnd, text.data() + written, text.size() - written);
            // A write cut short by a signal is retried from where it stopped.
            if (count < 0 && errno == EINTR) {
                continue;
            }
            // A write of nothing, or an error other than EINTR, ends the attempt.
            if (count <= 0) {
                return false;
            }
            written += static_cast<std::size_t>(count);
        }
        return true;
    }
    void CloseReadEnd() { Close(readEnd); }
    void CloseWriteEnd() { Close(writeEnd); }

private:
    // Setting the end to -1 makes a second close, such as the destructor's after CloseWriteEnd, do
    // nothing.
    static void Close(int& end) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }

    int readEnd = -1;
    int writeEnd = -1;
};

// Every line a reader gives before it reports the end, which it must report again after.
std::vector<std::string> LinesUntilTheEnd(Ludo::DescriptorLineReader& reader,
                                          std::size_t maxLength) {
    std::vector<std::string> lines;
    std::string line = "old";
    while (reader.GetLine(line, maxLength)) {
        lines.push_back(line);
        line = "old";
    }
    // The call that ended the loop must already have emptied the line.
    EXPECT_EQ(line, "");
    line = "old";
    EXPECT_FALSE(reader.GetLine(line, maxLength));
    EXPECT_EQ(line, "");
    return lines;
}

// The text written to a pipe, the limit passed to GetLine, and the lines expected.
struct DescriptorCase {
    std::string name;
    std::vector<std::string> writes;  // each written at once, and read apart in packet mode
    std::size_t maxLength;
    std::vector<std::string> lines;
};

// The lines are GetLine's, wherever the writes, and so the reads, cut the text: a line is whole
// once its line break comes, however many blocks it took.
TEST(LudoDescriptorLineReader, ReadsLinesAsGetLineDoesWhereverTheWritesEnd) {
    // Letters in turn, so that a line cut in the wrong place shows.
    std::string longLine(5000, ' ');
    // Letters 'a' to 'z' repeat, so index 2500 holds 'a' + 2500 % 26, which is 'g'.
    for (std::size_t i = 0; i < longLine.size(); ++i) {
        longLine[i] = static_cast<char>('a' + i % 26);
    }
    const std::size_t keep = Ludo::MAX_LINE_LENGTH;
    // The length is given because the literal would end at its NUL.
    const std::string nul("a\0b", 3);
    // A limit of 0 still yields one empty line per line of input, the unterminated last included:
    // three for "abc\n\ndef". In the many-writes case the third write carries the last 500
    // characters and the line break.
    const std::vector<DescriptorCase> cases = {
        {"a line split across two writes",
         {"prendi la ", "chiave\nn\n"},
         keep,
         {"prendi la chiave", "n"}},
        {"a line split across three writes",
         {"pr", "endi", " la chiave\n"},
         keep,
         {"prendi la chiave"}},
        {"several lines in one write",
         {"n\ns\nprendi la chiave\n"},
         keep,
         {"n", "s", "prendi la chiave"}},
        {"a line break written alone", {"nord", "\n", "sud\n"}, keep, {"nord", "sud"}},
        {"empty lines", {"\n", "\n\nx\n", "\n"}, keep, {"", "", "", "x", ""}},
        {"a last line without a line break", {"abc\nla", "st"}, keep, {"abc", "last"}},
        {"no input", {}, keep, {}},
        {"a carriage return is kept", {"a\r\n"}, keep, {"a\r"}},
        {"NUL bytes inside a line",
         {nul + "\n", std::string(1, '\0') + "\n" + nul},
         keep,
         {nul, std::string(1, '\0'), nul}},
        {"a line longer than the block and than the limit",
         {longLine + "\nnext\n"},
         keep,
         {longLine.substr(0, keep), "next"}},
        {"a line longer than the block, within the limit",
         {longLine + "\nnext\n"},
         6000,
         {longLine, "next"}},
        {"a long line in many writes",
         {longLine.substr(0, 1000), longLine.substr(1000, 3500), longLine.substr(4500) + "\n",
          "next"},
         2500,
         {longLine.substr(0, 2500), "next"}},
        {"a line ending at the limit",
         {longLine.substr(0, keep) + "\n", "next\n"},
         keep,
         {longLine.substr(0, keep), "next"}},
        {"an over-long last line", {longLine}, keep, {longLine.substr(0, keep)}},
        {"a limit of nothing", {"abc\n\ndef"}, 0, {"", "", ""}},
    };
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Packet mode makes each write its own read, so the cases control where the reader's
        // blocks end.
        TestPipe pipe(true);
        ASSERT_TRUE(pipe.IsOpen());
        // A few writes, well within what the pipe holds, so none waits for the reader.
        for (const std::string& text : c.writes) {
            ASSERT_TRUE(pipe.Write(text));
        }
        // Closing the write end lets the reader reach end of input rather than wait for more.
        pipe.CloseWriteEnd();
        Ludo::DescriptorLineReader reader(pipe.ReadEnd());
        EXPECT_EQ(LinesUntilTheEnd(reader, c.maxLength), c.lines);
    }
}

TEST(LudoDescriptorLineReader, AReadErrorEndsTheInputAsItsEndDoes) {
    // read() on a directory fails, so the reader must end the input at once, as it does at a true
    // end.
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    {
        SCOPED_TRACE("a directory");
        Ludo::DescriptorLineReader reader(directory);
        EXPECT_TRUE(LinesUntilTheEnd(reader, Ludo::MAX_LINE_LENGTH).empty());
    }
    ::close(directory);

    TestPipe pipe;
    ASSERT_TRUE(pipe.IsOpen());
    // The data is never read through the write end; reading from it fails.
    ASSERT_TRUE(pipe.Write("unread\n"));
    {
        SCOPED_TRACE("the write end of a pipe");
        Ludo::DescriptorLineReader reader(pipe.WriteEnd());
        EXPECT_TRUE(LinesUntilTheEnd(reader, Ludo::MAX_LINE_LENGTH).empty());
    }
    {
        SCOPED_TRACE("a closed descriptor");
        // The number is kept before closing, so the reader gets a descriptor that is no longer
        // open.
        const int closed = pipe.ReadEnd();
        pipe.CloseReadEnd();
        Ludo::DescriptorLineReader reader(closed);
        EXPECT_TRUE(LinesUntilTheEnd(reader, Ludo::MAX_LINE_LENGTH).empty());
    }
}

TEST(LudoDescriptorLineReader, WaitsForANonBlockingPipeThatHasNothingYet) {
    TestPipe pipe;
    ASSERT_TRUE(pipe.IsOpen());
    // The read end is made non-blocking, and an empty read is confirmed to fail with EAGAIN or
    // EWOULDBLOCK, so the reader must wait through that error instead of ending.
    const int flags = ::fcntl(pipe.ReadEnd(), F_GETFL);
    ASSERT_GE(flags, 0);
    ASSERT_EQ(::fcntl(pipe.ReadEnd(), F_SETFL, flags | O_NONBLOCK), 0);
    char unread = 0;
    ASSERT_EQ(::read(pipe.ReadEnd(), &unread, 1), -1);
    ASSERT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);

    // The writer keeps the reader waiting before each piece; a line comes in two.
    bool written = false;
    // written is read only after join, so the thread's writes to it are complete when it is
    // checked.
    std::thread writer([&pipe, &written] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        written = pipe.Write("ta");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        written = written && pipe.Write("rdi\nancora\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Closing the write end gives the end of input that stops LinesUntilTheEnd.
        pipe.CloseWriteEnd();
    });
    Ludo::DescriptorLineReader reader(pipe.ReadEnd());
    const std::vector<std::string> lines = LinesUntilTheEnd(reader, Ludo::MAX_LINE_LENGTH);
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(lines, (std::vector<std::string>{"tardi", "ancora"}));
}

TEST(LudoFlushInput, DiscardsThroughTheLineBreakButAtMost1024Characters) {
    std::istringstream shortLine("rest of the line\nnext\n");
    Ludo::FlushInput(shortLine);
    std::string line;
    ASSERT_TRUE(Ludo::GetLine(shortLine, line));
    EXPECT_EQ(line, "next");

    // After 1024 characters flushing stops without reaching the line break, so "remainder" is the
    // next line read.
    std::istringstream longLine(std::string(1024, 'a') + "remainder\nnext\n");
    Ludo::FlushInput(longLine);
    ASSERT_TRUE(Ludo::GetLine(longLine, line));
    EXPECT_EQ(line, "remainder");
}

TEST(LudoFlushInput, WithoutArgumentReadsStandardInput) {
    std::istringstream typed("ignored\nkept\n");
    // std::cin is given the string stream's buffer and then its own back, so later tests read the
    // real standard input.
    std::streambuf* const saved = std::cin.rdbuf(typed.rdbuf());
    Ludo::FlushInput();
    std::cin.rdbuf(saved);
    std::string line;
    ASSERT_TRUE(Ludo::GetLine(typed, line));
    EXPECT_EQ(line, "kept");
}

TEST(LudoResetInput, RecoversFromAFailedExtractionAndSkipsTheRestOfTheLine) {
    // "abc" makes the extraction fail. ResetInput clears the failure and drops the rest of that
    // line, so 7 comes next; the second reset skips "trailing words".
    std::istringstream in("abc 5\n7 trailing words\n8\n");
    int value = 0;
    EXPECT_FALSE(in >> value);
    Ludo::ResetInput(in);
    ASSERT_TRUE(in >> value);
    EXPECT_EQ(value, 7);
    Ludo::ResetInput(in);
    ASSERT_TRUE(in >> value);
    EXPECT_EQ(value, 8);
}

// A console gathers a whole turn in one buffer, often more than it first holds.
TEST(LudoTextBuffer, AppendsPastTheInitialCapacityKeepEverythingInOrder) {
    Ludo::TextBuffer buffer;
    EXPECT_TRUE(buffer.View().empty());
    std::string expected;
    const auto append = [&](const std::string& text) {
        buffer.Append(text.data(), text.size());
        expected += text;
    };
    const auto appendChar = [&](char c) {
        buffer.Append(c);
        expected += c;
    };
    // Short appends of every length up to a line, and single characters, well past 4096.
    for (int round = 0; expected.size() < 3 * 4096; ++round) {
        std::string text(static_cast<std::size_t>(round % 80), ' ');
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>('a' + (round + i) % 26);
        }
        append(text);
        appendChar(static_cast<char>('0' + round % 10));
    }
    append("");
    // One append larger than twice what the buffer holds, then one that fills it exactly.
    std::string large(40000, ' ');
    for (std::size_t i = 0; i < large.size(); ++i) {
        // i % 251 puts every byte value from 0 to 250, NUL and bytes above 127 included, into the
        // buffer.
        large[i] = static_cast<char>(i % 251);
    }
    append(large);
    // A NUL and a line feed, passed with an explicit length, must be stored like any other bytes.
    append(std::string("\0\n", 2));
    EXPECT_EQ(buffer.View(), expected);

    // A cleared buffer is reused for a new text, including another large append.
    buffer.Clear();
    EXPECT_TRUE(buffer.View().empty());
    expected.clear();
    append("dopo");
    appendChar('\n');
    append(large);
    EXPECT_EQ(buffer.View(), expected);
}

}  // namespace
