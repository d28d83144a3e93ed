/*
 * Checks how words are normalised into terms and how WorldTables fills an empty world. Each Add
 * call stores an entity under its ID, refuses an ID that is taken or not positive with a message
 * naming it, and leaves what was stored untouched. The fixture is itself a World, and its tables
 * write into that world, so the tests read the world's maps directly after each call.
 */
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include <ternorbis/engine/Containers.h>
#include <ternorbis/engine/Entities.h>
#include <ternorbis/engine/ObTerm.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldTables.h>
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

using Words = std::list<std::string>;

TEST(ObTerm, WordsAreCleanedUpperCasedAndSplitLikeATypedCommand) {
    // Punctuation and apostrophes split words like white space. Case and runs of separators
    // disappear.
    const std::vector<std::pair<std::string, Words>> cases = {
        {"n nord", {"N", "NORD"}},
        {"n  nord", {"N", "NORD"}},
        {"corri ", {"CORRI"}},
        {"all'altro", {"ALL", "ALTRO"}},
        {"\tPrendi,La\r\n", {"PRENDI", "LA"}},
        {"porta 2", {"PORTA", "2"}},
        // Accented vowels in UTF-8 fold as typed ones do; any other byte above 127 stays, for the
        // checks of the world to refuse.
        {"caff\xc3\xa8 CITT\xc3\x80", {"CAFFE", "CITTA"}},
        {"caff\xe8", {"CAFF\xe8"}},
        {"pollo pollo", {"POLLO", "POLLO"}},
        {"", {}},
        {"?!", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.first + "\"");
        EXPECT_EQ(NormaliseWords(c.first), c.second);
        // NormaliseWords and the constructor must give the same words for the same text.
        const ObTerm term(32, c.first);
        EXPECT_EQ(term.GetID(), 32);
        EXPECT_EQ(term.GetWords(), c.second);
    }
}

TEST(ObTerm, AddedWordsFollowTheExistingOnesAndCopiesKeepThem) {
    // AddWords appends after the existing words, and an empty text adds none.
    ObTerm term(3, "e est");
    term.AddWords("oriente, levante");
    term.AddWords("");
    // The copy is taken before "dopo" is added, so it keeps only the four earlier words.
    const ObTerm copy = term;
    term.AddWords("dopo");
    EXPECT_EQ(copy.GetID(), 3);
    EXPECT_EQ(copy.GetWords(), (Words{"E", "EST", "ORIENTE", "LEVANTE"}));
    EXPECT_EQ(term.GetWords().back(), "DOPO");
}

TEST(ObTerm, AnIdThatIsNotPositiveIsRefused) {
    // 0 and -1 are both refused, with the same message.
    for (int id : {0, -1}) {
        EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { ObTerm(id, "nord"); }),
                  "Every entity in Ternorbis must have a positive ID");
    }
}

// The tables of a world, empty, and the record that fills them.
class WorldTablesTest : public ::testing::Test, protected World {
protected:
    // Base classes are built before members, so the world exists when its tables are built on it.
    WorldTables tables{*this};
};

// The message every Add call gives for an ID that is not positive.
const std::string POSITIVE_ID = "Every entity in Ternorbis must have a positive ID";

TEST_F(WorldTablesTest, TermsAreStoredByIdWithTheirNormalisedWords) {
    // "pollo" under 201 and 202 shows that one word may belong to several terms.
    tables.AddTerm(41, "Prendi  raccogli");
    tables.AddTerm(201, "pollo");
    tables.AddTerm(202, "pollo");
    tables.AddWords(41, "piglia!");
    EXPECT_EQ(terms.Get(41).GetWords(), (Words{"PRENDI", "RACCOGLI", "PIGLIA"}));
    EXPECT_EQ(terms.Get(202).GetWords(), Words{"POLLO"});

    // A taken ID is refused, and the first words of term 41 stay.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddTerm(41, "altro"); }),
              "term 41 already present");
    EXPECT_EQ(terms.Get(41).GetWords().front(), "PRENDI");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddWords(42, "altro"); }),
              "no term 42");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddTerm(0, "zero"); }),
              POSITIVE_ID);
    // Three terms: none of the refused calls stored anything.
    EXPECT_EQ(terms.size(), 3u);
}

TEST_F(WorldTablesTest, IgnorableWordsAreNormalisedAndEachMayBeAddedOnce) {
    tables.AddIgnorableWords("il lo i");
    EXPECT_TRUE(ignorableWords.Contains("IL"));
    EXPECT_TRUE(ignorableWords.Contains("LO"));
    EXPECT_TRUE(ignorableWords.Contains("I"));
    EXPECT_FALSE(ignorableWords.Contains("il"));
    EXPECT_EQ(terms.size(), 0u);

    tables.AddIgnorableWords("dell'");
    EXPECT_TRUE(ignorableWords.Contains("DELL"));
    // Words are added in order until the first one already present. GLI is kept, IL is refused and
    // LA is never added.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddIgnorableWords("gli Il la"); }),
              "Item already present in StringSet: IL");
    EXPECT_TRUE(ignorableWords.Contains("GLI"));
    EXPECT_FALSE(ignorableWords.Contains("LA"));

    tables.AddIgnorableWords("s");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddIgnorableWords("s"); }),
              "Item already present in StringSet: S");
    // Six words: IL, LO, I, DELL, GLI and S.
    EXPECT_EQ(ignorableWords.size(), 6u);
}

TEST_F(WorldTablesTest, AWordMayBeBothATermAndIgnorable) {
    // Term words and ignorable words are kept apart, so the same word may be in both.
    tables.AddTerm(5, "a alto");
    tables.AddIgnorableWords("a");
    EXPECT_TRUE(ignorableWords.Contains("A"));
    EXPECT_EQ(terms.Get(5).GetWords().front(), "A");
}

TEST_F(WorldTablesTest, LocationsAndTheirStates) {
    // The six numbers are the exits north, south, east, west, up and down, in the order the check
    // reads them back.
    tables.AddLocation(1, "Sei nell'atrio.", "Un atrio buio.", 2, 0, 3, 0, 0, 4);
    tables.AddLocationState(1, 2, "Sei nell'atrio illuminato.", "Ora c'e' luce.");
    // atrium is a reference, so it shows the state set later through the map.
    const ObLocation& atrium = locations.Get(1);
    EXPECT_EQ(atrium.GetState(), 1);
    EXPECT_EQ(atrium.GetShortText(), "Sei nell'atrio.");
    EXPECT_EQ((std::vector<int>{atrium.GetNorth(), atrium.GetSouth(), atrium.GetEast(),
                                atrium.GetWest(), atrium.GetUp(), atrium.GetDown()}),
              (std::vector<int>{2, 0, 3, 0, 0, 4}));
    locations.Get(1).SetState(2);
    EXPECT_EQ(atrium.GetLongText(), "Ora c'e' luce.");

    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddLocation(1, "", "", 0, 0, 0, 0, 0, 0); }),
              "location 1 already present");
    // The refused re-add did not replace the location, whose state is still 2.
    EXPECT_EQ(atrium.GetState(), 2);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddLocationState(1, 2, "altro", "altro"); }),
              "state 2 already present");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddLocationState(9, 2, "altro", "altro"); }),
              "no location 9");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddLocation(-1, "", "", 0, 0, 0, 0, 0, 0); }),
              POSITIVE_ID);
    // A state ID of 0 is refused with the same message as an entity ID.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddLocationState(1, 0, "altro", "altro"); }),
              POSITIVE_ID);
    EXPECT_EQ(locations.size(), 1u);
}

TEST_F(WorldTablesTest, ObjectsAndTheirStates) {
    // NOWHERE places the chicken in no location.
    tables.AddObject(201, "un pollo", "Un pollo crudo.", NOWHERE, false, KIND_THING);
    tables.AddObject(301, "un cane", "Un cane enorme.", 5, true, KIND_ANIMAL);
    tables.AddObjectState(201, 613, "un pollo arrosto", "Un pollo ben cotto.");
    const ObObject& chicken = objects.Get(201);
    EXPECT_EQ(chicken.GetState(), 1);
    EXPECT_EQ(chicken.GetShortText(), "un pollo");
    EXPECT_EQ(chicken.GetLocation(), NOWHERE);
    EXPECT_FALSE(chicken.IsFixed());
    EXPECT_EQ(chicken.GetKind(), KIND_THING);
    const ObObject& dog = objects.Get(301);
    EXPECT_EQ(dog.GetLocation(), 5);
    EXPECT_TRUE(dog.IsFixed());
    EXPECT_EQ(dog.GetKind(), KIND_ANIMAL);
    objects.Get(201).SetState(613);
    EXPECT_EQ(chicken.GetShortText(), "un pollo arrosto");

    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddObjectState(201, 613, "altro", "altro"); }),
              "state 613 already present");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddObjectState(202, 2, "altro", "altro"); }),
              "no object 202");
    // A taken ID is refused whatever the new object's kind, and the stored dog keeps its text.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddObject(301, "", "", 1, false, KIND_PLAIN); }),
              "object 301 already present");
    EXPECT_EQ(dog.GetShortText(), "un cane");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>(
                  [&] { tables.AddObject(0, "", "", 1, false, KIND_PLAIN); }),
              POSITIVE_ID);
}

TEST_F(WorldTablesTest, VariablesTextsAndTimers) {
    tables.AddInt(1, 0);
    tables.AddInt(2, -5);
    tables.AddString(1, "un testo");
    tables.AddTimer(3);
    EXPECT_EQ(ints.Get(2), -5);
    EXPECT_EQ(strings.Get(1), "un testo");
    ObTimer& timer = timers.Get(3);
    EXPECT_EQ(timer.GetID(), 3);
    // A new timer reads -1, and Tick also returns -1.
    EXPECT_EQ(timer.Get(), -1);
    EXPECT_EQ(timer.Tick(), -1);

    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddInt(1, 7); }),
              "int 1 already present");
    // The refused AddInt keeps the stored value 0.
    EXPECT_EQ(ints.Get(1), 0);
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddString(1, "altro"); }),
              "string 1 already present");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddTimer(3); }),
              "timer 3 already present");
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { tables.AddTimer(0); }), POSITIVE_ID);
}

}  // namespace
