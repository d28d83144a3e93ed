/*
 * Checks that a world's replacement replies reach the player in place of the defaults, and that
 * WorldTables::ReplaceMessage refuses a text that adds or drops a placeholder, an empty text, or
 * an id that names no message. The first test plays a world that replaces texts both before and
 * after the base build. The second builds a fresh World for each case and compares it with a World
 * left untouched. The last shows that a bad replacement made while the world is built makes the
 * whole run throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ternorbis/engine/Messages.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldTables.h>
#include "tests/EngineTestWorld.h"
#include "tests/Thrown.h"

using namespace ternorbis;

namespace {

// The test world with replies of its own: a standard action's replaced before the standard
// vocabulary registers it and one replaced after, a verb's, the parser's, taking back's and
// the prompt of every turn.
class WorldWithOwnReplies : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    void BuildWorld(WorldTables& tables) override {
        // Set before the base build runs; the reply to "spalanca" in the transcript shows that the
        // later build does not bring the default back.
        tables.ReplaceMessage(messages::OPEN, "Non e' roba da aprire.");
        TestWorld::BuildWorld(tables);
        tables.ReplaceMessage(messages::SWEAR, "Modera il linguaggio!");
        tables.ReplaceMessage(messages::WHAT_TO_DO, "\nE adesso?\n");
        tables.ReplaceMessage(messages::TAKEN, "Presa al volo.\n");
        // The one {} is filled with the refused word in capitals, as 'MELA' in the transcript.
        tables.ReplaceMessage(messages::UNKNOWN_WORD, "'{}'? Mai sentita.\n");
        tables.ReplaceMessage(messages::NOT_HERE, "Di {} qui neanche l'ombra.\n");
        tables.ReplaceMessage(messages::NOTHING_TO_TAKE_BACK, "Non c'e' niente da disfare.\n");
        // Here {} receives the taken-back command as it was typed, "prendi la chiave".
        tables.ReplaceMessage(messages::MOVE_TAKEN_BACK, "Ci ripensi: {}.\n");
    }
};

TEST(EngineMessages, AGameHearsItsOwnRepliesAndTheDefaultsOfTheRest) {
    // Each line starting with ! is a default that must be absent from that reply, so the
    // replacement cannot just be added next to it. ACCAREZZA and SALTA keep the defaults this
    // world left alone.
    EXPECT_TRANSCRIPT(WorldWithOwnReplies, R"(
        > 1
        Ti svegli in un luogo sconosciuto.
        \nE adesso?\n
        !Cosa devo fare?
        > annulla
        Non c'e' niente da disfare.\n
        !nessuna mossa
        > prendi la chiave
        Presa al volo.\n
        !Fatto.
        > annulla
        Ci ripensi: prendi la chiave.\n
        !Annullato
        > spalanca la chiave
        Non e' roba da aprire.\n
        > merda
        Modera il linguaggio!\n
        > prendi la mela
        'MELA'? Mai sentita.\n
        !Non conosco
        > oops chiave
        Presa al volo.\n
        > accarezza il gatto
        Non conosco il verbo 'ACCAREZZA'.\n
        > guarda il gatto
        Di GATTO qui neanche l'ombra.\n
        > salta
        Salti sul posto due o tre volte, ma non succede niente.\n
        E adesso?
    )");
}

// Each replacement as WorldTables takes it, with the error it must give, or none.
TEST(EngineMessages, AReplacementKeepsThePlaceholdersOfItsDefaultOrIsRefusedByName) {
    // One call to ReplaceMessage and the exact what() it must throw.
    struct Case {
        messages::Id id;
        std::string text;
        std::string error;  // empty when the text is taken
    };
    // The error for an id out of range names the id as a number, so the expected text is built
    // from COUNT.
    const std::string count = std::to_string(messages::COUNT);
    const std::vector<Case> cases = {
        {messages::UNKNOWN_WORD, "Parola sconosciuta.\n",
         "ReplaceMessage: the text for UNKNOWN_WORD must hold the placeholder {} exactly once"},
        {messages::UNKNOWN_WORD, "'{}' o '{}'?\n",
         "ReplaceMessage: the text for UNKNOWN_WORD must hold the placeholder {} exactly once"},
        {messages::FILE_MISSING, "manca { }",
         "ReplaceMessage: the text for FILE_MISSING must hold the placeholder {} exactly once"},
        {messages::NOT_UNDERSTOOD, "Cosa vuol dire '{}'?\n",
         "ReplaceMessage: the text for NOT_UNDERSTOOD must not hold the placeholder {}"},
        {messages::SAVED, "", "ReplaceMessage: the text for SAVED is empty"},
        {static_cast<messages::Id>(messages::COUNT), "Ciao.\n",
         "ReplaceMessage: no message has the id " + count},
        {static_cast<messages::Id>(-1), "Ciao.\n", "ReplaceMessage: no message has the id -1"},
        // Braces that are no placeholder are plain text, and {} may be the whole text.
        {messages::NOT_UNDERSTOOD, "Non capisco {nulla}.\n", ""},
        {messages::UNKNOWN_VERB, "{}", ""},
        {messages::INSTRUCTIONS_HINTS, "Nessun consiglio: arrangiati!\n", ""},
    };
    // A new World for each case keeps a text accepted in one case from changing what the next case
    // sees.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        World world;
        const World untouched;
        WorldTables tables(world);
        // ThrownMessage gives "<nothing thrown>" when the call returns normally, which the
        // accepted cases expect.
        const std::string thrown =
            ThrownMessage<std::invalid_argument>([&] { tables.ReplaceMessage(c.id, c.text); });
        if (!c.error.empty()) {
            EXPECT_EQ(thrown, c.error);
            // Ids COUNT and -1 name no message, so there is no text to compare for them.
            if (c.id >= 0 && c.id < messages::COUNT) {
                // A refused replacement must leave the default in place, which here is the text of
                // a default-built World.
                EXPECT_EQ(world.messages.Text(c.id), untouched.messages.Text(c.id));
            }
            continue;
        }
        EXPECT_EQ(thrown, "<nothing thrown>");
        EXPECT_EQ(world.messages.Text(c.id), c.text);
    }
}

// A mistake in a replacement stops the game before its title, naming the message.
TEST(EngineMessages, ABadReplacementStopsTheRunNamingTheMessage) {
    class BadReplacement : public TestWorld {
    public:
        using TestWorld::TestWorld;

    protected:
        // The base build comes first, so this replacement is made last and its error is the one
        // the run reports.
        void BuildWorld(WorldTables& tables) override {
            TestWorld::BuildWorld(tables);
            tables.ReplaceMessage(messages::SAVED, "Partita salvata.\n");
        }
    };
    // The error escapes PlayTranscript, so a single menu choice is enough to run the build.
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([] { PlayTranscript<BadReplacement>("> 1"); }),
              "ReplaceMessage: the text for SAVED must hold the placeholder {} exactly once");
}

}  // namespace
