#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <iostream>
#include <list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/Thrown.h"
#include "util/Conversion.h"
#include "util/InputUtils.h"
#include "util/TextUtils.h"

namespace {

struct TrimCase {
    std::string text;
    std::string both;
    std::string left;
    std::string right;
};

TEST(LudoTrim, RemovesOnlyBlanksTabsAndLineFeedsAtTheEnds) {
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
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(Ludo::Trim(c.text), c.both);
        EXPECT_EQ(Ludo::TrimLeft(c.text), c.left);
        EXPECT_EQ(Ludo::TrimRight(c.text), c.right);
    }
}

TEST(LudoCleanText, ReplacesEveryCharacterButAsciiLettersDigitsAndWhiteSpaceByABlank) {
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
        std::string out = "old content, longer than any case here";
        Ludo::CleanText(c.first, out);
        EXPECT_EQ(out, c.second);
        EXPECT_EQ(out.size(), c.first.size());
    }
}

// A typed line goes through the escape and accent filters only when this says it must.
TEST(LudoIsPlainAscii, RefusesTheEscapeCharacterAndBytesAbove127Only) {
    for (const char* text : {"l'atrio", "?!.,;:", "a\tb\r\n\v\f", "@[`{/:~\x7f", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ludo::IsPlainAscii(text));
    }
    for (const char* text : {"nord\x1b[A", "caff\xe8", "\xc3\xa8 su", "\x1b"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Ludo::IsPlainAscii(text));
    }
}

TEST(LudoHasLetterOrDigit, FindsAnAsciiLetterOrDigitAnywhere) {
    for (const char* text : {"n", "...9", "  Z!",
                             "\xe8"
                             "a"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Ludo::HasLetterOrDigit(text));
    }
    for (const char* text : {"", " \r\v\f", "?!.,;:'", "\xe8\xc3\xa8"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Ludo::HasLetterOrDigit(text));
    }
}

TEST(LudoToUpper, ChangesOnlyTheLettersAToZ) {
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

        std::string out = "old content, longer than any case here";
        Ludo::ToUpper(c.first, out);
        EXPECT_EQ(out, c.second);
    }
}

TEST(LudoSplitWords, SplitsAtRunsOfWhiteSpaceIntoAnEmptiedList) {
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
        SCOPED_TRACE("text: \"" + c.first.substr(0, 40) + "\"");
        const std::list<std::string> expectedList(c.second.begin(), c.second.end());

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
        int streamFirst = -77;
        int streamSecond = -77;
        const bool streamReadFirst = static_cast<bool>(stream >> streamFirst);
        const bool streamReadSecond = streamReadFirst && static_cast<bool>(stream >> streamSecond);

        std::size_t position = 0;
        int first = -77;
        int second = -77;
        const bool readFirst = Ludo::ParseInteger(text, position, first);
        EXPECT_EQ(readFirst, streamReadFirst);
        if (readFirst) {
            EXPECT_EQ(first, streamFirst);
            EXPECT_EQ(Ludo::ParseInteger(text, position, second), streamReadSecond);
            if (streamReadSecond) {
                EXPECT_EQ(second, streamSecond);
            }
        } else {
            EXPECT_EQ(position, 0u);
            EXPECT_EQ(first, -77);
        }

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
    check({LLONG_MIN});
    check({LLONG_MAX, 0, 7, -7});
}

TEST(LudoConvertToString, WritesWhatTheStreamWrites) {
    EXPECT_EQ(Ludo::ConvertToString(0), "0");
    EXPECT_EQ(Ludo::ConvertToString(-4), "-4");
    EXPECT_EQ(Ludo::ConvertToString(613), "613");
    EXPECT_EQ(Ludo::ConvertToString(INT_MIN), "-2147483648");
    EXPECT_EQ(Ludo::ConvertToString(std::string("due parole")), "due parole");
    EXPECT_EQ(Ludo::ConvertToString(2.5), "2.5");
}

// A value whose output always fails.
struct Unwritable {};
std::ostream& operator<<(std::ostream& out, const Unwritable&) {
    out.setstate(std::ios::failbit);
    return out;
}

TEST(LudoConvertToString, AFailedInsertionThrowsBadConversionNamingTheType) {
    const std::string expected = std::string("ConvertToString(") + typeid(Unwritable).name() + ")";
    EXPECT_EQ(ThrownMessage<Ludo::BadConversion>([] { Ludo::ConvertToString(Unwritable{}); }),
              expected);
    EXPECT_EQ(ThrownMessage<std::runtime_error>([] { Ludo::ConvertToString(Unwritable{}); }),
              expected);
}

struct GetLineCase {
    std::string name;
    std::string input;
    std::vector<std::string> lines;  // every line GetLine gives before it reports the end
};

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
        std::string line = "old";
        for (const std::string& expected : c.lines) {
            ASSERT_TRUE(Ludo::GetLine(in, line));
            EXPECT_EQ(line, expected);
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            line = "old";
            EXPECT_FALSE(Ludo::GetLine(in, line));
            EXPECT_EQ(line, "");
        }
    }
}

TEST(LudoFlushInput, DiscardsThroughTheLineBreakButAtMost1024Characters) {
    std::istringstream shortLine("rest of the line\nnext\n");
    Ludo::FlushInput(shortLine);
    std::string line;
    ASSERT_TRUE(Ludo::GetLine(shortLine, line));
    EXPECT_EQ(line, "next");

    std::istringstream longLine(std::string(1024, 'a') + "remainder\nnext\n");
    Ludo::FlushInput(longLine);
    ASSERT_TRUE(Ludo::GetLine(longLine, line));
    EXPECT_EQ(line, "remainder");
}

TEST(LudoFlushInput, WithoutArgumentReadsStandardInput) {
    std::istringstream typed("ignored\nkept\n");
    std::streambuf* const saved = std::cin.rdbuf(typed.rdbuf());
    Ludo::FlushInput();
    std::cin.rdbuf(saved);
    std::string line;
    ASSERT_TRUE(Ludo::GetLine(typed, line));
    EXPECT_EQ(line, "kept");
}

TEST(LudoResetInput, RecoversFromAFailedExtractionAndSkipsTheRestOfTheLine) {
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

}  // namespace
