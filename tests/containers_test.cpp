/*
 * Checks the keyed containers by what they do. IntegerMap takes each key once, throws on lookups
 * of absent keys and visits items in ascending key order. Its text form is a count line followed
 * by one line per item value, also in key order. Reading only overwrites the values of keys
 * already present, requires the count to match and leaves the stream just past what it used;
 * NextLine checks that position. StringMap and StringSet are checked for exact, case-sensitive
 * keys and for duplicate messages that name the item.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/util/InputUtils.h>
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

// Returns the next line, or a marker text when nothing more can be read, so an expectation about
// the following line fails with a readable value rather than an empty one.
std::string NextLine(std::istream& in) {
    std::string line;
    return Ludo::GetLine(in, line) ? line : "<end of input>";
}

TEST(IntegerMap, AKeyIsAddedOnceAndOnlyAPresentKeyCanBeGot) {
    IntegerMap<std::string> map;
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { map.Get(5); }), "no item 5");
    map.Add(5, "primo");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { map.Add(5, "secondo"); }),
              "item 5 already present");
    EXPECT_EQ(map.Get(5), "primo");
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.Contains(5));
    EXPECT_FALSE(map.Contains(6));
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { map.Get(6); }), "no item 6");

    // Get on a non-const map returns a reference, so appending here changes the stored item
    // itself.
    map.Get(5) += " cambiato";
    EXPECT_EQ(map.Get(5), "primo cambiato");
    const IntegerMap<std::string>& constant = map;
    EXPECT_EQ(constant.Get(5), "primo cambiato");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { constant.Get(7); }), "no item 7");

    // The container leaves the meaning of keys to its users.
    map.Add(0, "zero");
    map.Add(-3, "negativo");
    EXPECT_EQ(map.Get(-3), "negativo");
}

TEST(IntegerMap, VisitsAndWritesItemsInAscendingKeyOrder) {
    IntegerMap<int> map;
    map.Add(607, 1);
    map.Add(201, 2);
    map.Add(-4, 3);
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    EXPECT_EQ(keys, (std::vector<int>{-4, 201, 607}));
    std::ostringstream out;
    out << map;
    EXPECT_EQ(out.str(), "3\n3\n2\n1\n");
}

TEST(IntegerMap, IntegersAndTextsReadBackWhatWasWritten) {
    IntegerMap<int> ints;
    ints.Add(1, -4);
    ints.Add(2, 0);
    ints.Add(3, 2147483647);
    IntegerMap<std::string> texts;
    texts.Add(1, "due parole");
    texts.Add(2, "");
    texts.Add(3, "  blanks kept\t");
    texts.Add(4, std::string(511, 't'));

    std::stringstream saved;
    saved << ints << texts << "after\n";
    // The maps are written back to back with no separator: "3\n-4\n0\n2147483647\n" is 18
    // characters, and the text map's count line "4\n" follows at once.
    EXPECT_EQ(saved.str().substr(0, 24), "3\n-4\n0\n2147483647\n4\ndue ");

    IntegerMap<int> intsRead;
    IntegerMap<std::string> textsRead;
    // Reading fills keys that already exist, so each target gets the same keys first, with
    // placeholder values that the read must replace.
    for (int id = 1; id <= 3; ++id) {
        intsRead.Add(id, 99);
    }
    for (int id = 1; id <= 4; ++id) {
        textsRead.Add(id, "old");
    }
    saved >> intsRead >> textsRead;
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(intsRead.Get(id), ints.Get(id)) << "int " << id;
    }
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(textsRead.Get(id), texts.Get(id)) << "text " << id;
    }
    EXPECT_EQ(NextLine(saved), "after");
}

TEST(IntegerMap, AnEmptyMapIsTheLineZeroAndReadsNothingMore) {
    IntegerMap<std::string> empty;
    std::ostringstream out;
    out << empty;
    EXPECT_EQ(out.str(), "0\n");

    std::istringstream in("0\nnext\n");
    in >> empty;
    EXPECT_EQ(NextLine(in), "next");
}

TEST(IntegerMap, EachItemIsOneLineAndCarriageReturnsAreAccepted) {
    // The line "5 6" reads as 5, with the rest of the line dropped, and each "\r" before "\n" is
    // stripped, so exactly one line is consumed per item.
    std::istringstream in("2\r\n5 6\r\n7\r\n1\r\nciao\r\nnext\n");
    IntegerMap<int> ints;
    ints.Add(1, 0);
    ints.Add(2, 0);
    IntegerMap<std::string> texts;
    texts.Add(9, "");
    in >> ints >> texts;
    EXPECT_EQ(ints.Get(1), 5);
    EXPECT_EQ(ints.Get(2), 7);
    EXPECT_EQ(texts.Get(9), "ciao");
    EXPECT_EQ(NextLine(in), "next");
}

TEST(IntegerMap, ATextLineKeepsAtMost511Characters) {
    const std::string full(511, 't');
    // The first item is exactly 511 characters. The second has 514, is cut to 511 and loses "XYZ"
    // with the rest of its line. The third item is therefore the line "next".
    std::istringstream in("3\n" + full + "\r\n" + full + "XYZ\nnext\n");
    IntegerMap<std::string> texts;
    for (int id = 1; id <= 3; ++id) {
        texts.Add(id, "");
    }
    in >> texts;
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(texts.Get(id), id == 3 ? "next" : full) << "text " << id;
    }
}

TEST(IntegerMap, ACountThatDiffersOrCannotBeReadThrowsAndConsumesOnlyItsLine) {
    // These are too many, too few, zero, negative, empty, non-numeric and overflowing counts. Each
    // must give the same message quoting the line, leave the values untouched and consume only the
    // count line.
    const std::vector<std::string> counts = {
        "3", "1", "0", "-2", "", "due", "99999999999999999999"};
    for (const std::string& count : counts) {
        SCOPED_TRACE("count line \"" + count + "\"");
        IntegerMap<int> map;
        map.Add(1, 10);
        map.Add(2, 20);
        std::istringstream in(count + "\n30\n40\n");
        EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { in >> map; }),
                  "Saved state: a count of 2 items expected, \"" + count + "\" read");
        EXPECT_EQ(map.Get(1), 10);
        EXPECT_EQ(map.Get(2), 20);
        EXPECT_EQ(NextLine(in), "30");
    }
    IntegerMap<int> map;
    // An empty stream fails even for an empty map, whose expected count is 0, because no count
    // line can be read at all.
    std::istringstream nothing("");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { nothing >> map; }),
              "Saved state: a count of 0 items expected, \"\" read");
}

TEST(IntegerMap, AnUnreadableOrMissingIntegerLineThrows) {
    // The cases are a non-numeric value, a blank value and a missing value. The last item must
    // keep its old value in each.
    for (const std::string saved : {"2\n5\nmolti\n", "2\n5\n\n", "2\n5\n"}) {
        SCOPED_TRACE(saved);
        IntegerMap<int> map;
        map.Add(1, 10);
        map.Add(2, 20);
        std::istringstream in(saved);
        EXPECT_THROW(in >> map, std::invalid_argument);
        EXPECT_EQ(map.Get(2), 20);
    }
    IntegerMap<std::string> texts;
    texts.Add(1, "old");
    std::istringstream noText("1\n");
    EXPECT_THROW(noText >> texts, std::invalid_argument);
}

TEST(StringMap, KeysAreExactStringsAddedOnce) {
    StringMap<int> map;
    map.Add("NORD", 1);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { map.Add("NORD", 2); }),
              "Item already present in StringMap: NORD");
    EXPECT_EQ(map.Get("NORD"), 1);
    EXPECT_FALSE(map.Contains("nord"));
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { map.Get("nord"); }),
              "Item does not exist in StringMap: nord");
    map.Add("nord", 3);
    map.Get("nord") = 4;
    EXPECT_EQ(map.Get("nord"), 4);
    EXPECT_EQ(map.Get("NORD"), 1);
}

TEST(StringSet, ADuplicateIsNamedInTheMessage) {
    StringSet set;
    set.Add("IL");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { set.Add("IL"); }),
              "Item already present in StringSet: IL");
    EXPECT_TRUE(set.Contains("IL"));
    EXPECT_FALSE(set.Contains("il"));
    EXPECT_EQ(set.size(), 1u);
}

// AddAll adds in order and throws at the first duplicate: "LO" and "LA" stay, and "GLI", after the
// second "LO", is never added.
TEST(StringSet, AddAllKeepsTheItemsBeforeTheFirstDuplicate) {
    StringSet set;
    const std::list<std::string> words = {"LO", "LA", "LO", "GLI"};
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { set.AddAll(words); }),
              "Item already present in StringSet: LO");
    EXPECT_TRUE(set.Contains("LO"));
    EXPECT_TRUE(set.Contains("LA"));
    EXPECT_FALSE(set.Contains("GLI"));
    EXPECT_EQ(set.size(), 2u);

    set.AddAll(std::vector<std::string>{"GLI", "UN"});
    EXPECT_EQ(set.size(), 4u);
}

}  // namespace
