/*
 * Checks that the forms players type (abbreviations, phrased moves, attached pronouns, TUTTO,
 * ANCORA, OOPS and several commands on one line) answer and leave the world as their canonical
 * forms do. It also checks that a world defining these same words keeps its own meaning, and that
 * the instructions list only the words the engine still handles. Play runs a script, cuts the
 * output at the read marks into one reply per typed line, and records the saved state. The
 * equivalence test plays each case twice from a new game and compares the replies and states. The
 * other tests are transcripts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ternorbis/engine/StandardTerms.h>
#include "tests/EngineTestWorld.h"

using namespace ternorbis;

namespace {

// A new game, then `lines`, as a script.
std::string Typed(const std::vector<std::string>& lines) {
    // "1" answers the main menu before any command is typed.
    std::string script = "> 1\n";
    for (const std::string& line : lines) {
        script += "> " + line + "\n";
    }
    return script;
}

struct Played {
    std::vector<std::string> replies;  // to each of the lines typed after the menu's
    std::string state;
};

// Example: lines {"n"} play "> 1\n> n\n", giving two marks and one reply that runs from the second
// mark to the end of the output.
Played Play(const std::vector<std::string>& lines) {
    const auto played = PlayTranscript<TestWorld>(Typed(lines));
    const std::string output = played.io->Output();
    const auto& marks = played.io->ReadMarks();
    Played result;
    // Starting at 1 skips the reply to the menu choice. Each reply ends where the next line is
    // read, and the last one ends at the end of the output.
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const std::size_t end = i + 1 < marks.size() ? marks[i + 1] : output.size();
        result.replies.push_back(output.substr(marks[i], end - marks[i]));
    }
    // The text a save would write, so equal states mean the whole changeable world is equal.
    result.state = SavedState(*played.game);
    return result;
}

// Takes `lines` by value, so the caller's list stays as it was.
std::vector<std::string> Joined(std::vector<std::string> lines,
                                const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// A line as players type it, and the lines the engine has always understood that mean the same.
struct Equivalent {
    std::vector<std::string> before;  // typed first in both plays
    // One line, played as the last input after `before`.
    std::string natural;
    // Typed one per line after `before` in the second play.
    std::vector<std::string> canonical;
    std::string expected;  // in the reply to `natural`, so that both cannot fail alike
    // Whether `natural` answers exactly as `canonical` typed line by line does, each later
    // command shown at the prompt as if typed; otherwise only the world after them must match.
    bool sameReply = true;
};

}  // namespace

// Each case plays `before` then `natural`, and separately `before` then `canonical`, both from a
// new game, so neither play carries anything over from the other.
TEST(EngineNaturalCommands, AnswerAndLeaveTheWorldAsTheirCanonicalFormsDo) {
    // In the pronoun cases, `before` names or acts on the object first, for example "e" then
    // "prendi tutto" in the garden takes only the stone, so LASCIALO stands for SASSO.
    const std::vector<Equivalent> cases = {
        {{}, "x chiave", {"esamina chiave"}, "Una piccola chiave d'ottone.\n"},
        {{}, "l", {"guarda"}, "Sei in un atrio ampio e luminoso."},
        {{}, "vai a nord", {"n"}, "\nSei in una cucina polverosa"},
        {{}, "vai nord", {"n"}, "\nSei in una cucina polverosa"},
        {{}, "va' verso nord", {"n"}, "\nSei in una cucina polverosa"},
        {{}, "andiamo a nord", {"n"}, "\nSei in una cucina polverosa"},
        // The atrium's own way up must answer every way of saying up.
        {{}, "vai in alto", {"a"}, "Il soffitto e' troppo alto"},
        {{}, "sali", {"a"}, "Il soffitto e' troppo alto"},
        {{}, "sali le scale", {"a"}, "Il soffitto e' troppo alto"},
        {{}, "scendi le scale", {"b"}, "Di qui non puoi andare.\n"},
        {{}, "guarda nella porta", {"guarda porta"}, "Non vedo niente di speciale.\n"},
        {{"n"}, "guarda dentro il forno", {"guarda forno"}, "Un vecchio forno a legna.\n"},
        {{}, "prendi la chiave", {"prendi chiave"}, "Fatto.\n"},
        // Pronouns stand for the object last named or acted on, whatever its gender.
        {{"guarda la chiave"}, "prendila", {"prendi chiave"}, "Fatto.\n"},
        {{"guarda la chiave"}, "prenderla", {"prendi chiave"}, "Fatto.\n"},
        {{"prendi chiave"}, "esaminarla", {"esamina chiave"}, "Una piccola chiave d'ottone.\n"},
        {{"e", "guarda il micio"}, "attaccalo", {"attacca gatto"}, "che male ti ha fatto?\n"},
        {{"guarda la chiave"}, "esaminalo", {"esamina chiave"}, "Una piccola chiave d'ottone.\n"},
        {{"e", "prendi tutto"}, "lascialo", {"lascia sasso"}, "Fatto.\n"},
        // TUTTO is one move over every object, each answered as if named alone.
        {{},
         "prendi tutto",
         {"prendi chiave", "prendi porta"},
         "Una chiave: Fatto.\nUna porta: Stai scherzando?\n",
         false},
        {{"prendi chiave", "e", "prendi sasso"},
         "lascia tutto",
         {"lascia chiave", "lascia sasso"},
         "Una chiave: Fatto.\nUn sasso: Fatto.\n",
         false},
        // ANCORA repeats the last command understood; OOPS mends the word that was not.
        {{"suona"}, "ancora", {"suona"}, "Il campanello comincia a ticchettare.\n"},
        {{"suona", "prendi felce"}, "ancora", {"suona"}, "Il campanello comincia a ticchettare.\n"},
        {{"prnedi la chiave"}, "oops prendi", {"prendi la chiave"}, "Fatto.\n"},
        {{"prendi la chaive"}, "ops chiave", {"prendi la chiave"}, "Fatto.\n"},
        // Several commands: each a turn of its own, the bell ringing on the second.
        {{}, "n poi s", {"n", "s"}, "\nSei nell'atrio.\n"},
        {{},
         "suona. canta. canta",
         {"suona", "canta", "canta"},
         "stonato come una campana.\nDRIN! Il campanello squilla.\n"},
        {{},
         "prendi chiave, e; lascia la chiave poi o",
         {"prendi chiave", "e", "lascia la chiave", "o"},
         "Il gatto ti osserva.\n"},
        {{}, "e.prendi tutto", {"e", "prendi tutto"}, "Un sasso: Fatto.\n"},
        // The pronoun of a later command stands for what an earlier one of the line named.
        {{"n"},
         "guarda il forno, accendilo",
         {"guarda forno", "accendi forno"},
         "dentro c'e' una torta!\n",
         false},
    };
    for (const Equivalent& c : cases) {
        SCOPED_TRACE("typed: " + c.natural);
        const Played natural = Play(Joined(c.before, {c.natural}));
        const Played canonical = Play(Joined(c.before, c.canonical));
        // However many commands `natural` holds, it is one typed line and so one reply, whereas
        // the canonical play gives one reply per line.
        ASSERT_EQ(natural.replies.size(), c.before.size() + 1);
        ASSERT_EQ(canonical.replies.size(), c.before.size() + c.canonical.size());
        const std::string& reply = natural.replies.back();
        // The expected fragment must be in the reply, so two plays that fail in the same way do
        // not pass.
        EXPECT_NE(reply.find(c.expected), std::string::npos) << reply;
        if (c.sameReply) {
            // Built as the canonical replies joined in order, with each command after the first
            // echoed with a newline. For "n poi s" that is reply(n) + "s\n" + reply(s).
            std::string expected;
            for (std::size_t i = 0; i < c.canonical.size(); ++i) {
                if (i > 0) {
                    expected += c.canonical[i] + "\n";
                }
                expected += canonical.replies[c.before.size() + i];
            }
            EXPECT_EQ(reply, expected);
        }
        // Checked even when sameReply is false, where TUTTO puts each object's name before its
        // answer.
        EXPECT_EQ(natural.state, canonical.state);
    }
}

namespace {

// The test world with words of its own that the engine would otherwise read in its own way.
class WorldWithItsOwnWords : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    // The base build comes first, then the world's own terms for words the engine also reads, so
    // these rows are what this world acts on.
    void BuildWorld(WorldTables& tables) override {
        TestWorld::BuildWorld(tables);
        tables.AddTerm(MARK, "x");
        tables.AddTerm(ANCHOR, "ancora");
        tables.AddTerm(EVERYTHING, "tutto");
        tables.AddTerm(THEN, "poi");
        tables.AddTerm(SALTS, "sali");
        // ANY_TERM lets MARK take any second word, so "x chiave" draws a mark instead of examining
        // the key.
        ownActions.AddMessageAction(ANYWHERE, MARK, ANY_TERM, "Tracci una X per terra.");
        ownActions.AddMessageAction(ANYWHERE, ANCHOR, "Getti l'ancora, ma qui non c'e' acqua.");
        ownActions.AddMessageAction(ANYWHERE, terms::TAKE, EVERYTHING,
                                    "Non si puo' avere tutto dalla vita.");
        ownActions.AddMessageAction(ANYWHERE, THEN, "Poi che cosa?");
        ownActions.AddMessageAction(ANYWHERE, SALTS, "Annusi i sali e ti senti meglio.");
    }

    // The world's own rows are tried first; only when RunCommand reports that none matched does
    // the command go to the test world.
    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        if (!ownActions.RunCommand(this, location, terms)) {
            TestWorld::ExecuteCommand(location, terms);
        }
    }

private:
    // Starting at 60, the later terms take 61 to 64 in order.
    enum OwnTerm { MARK = 60, ANCHOR, EVERYTHING, THEN, SALTS };

    ObActionTable<WorldWithItsOwnWords> ownActions;
};

}  // namespace

TEST(EngineNaturalCommands, AGameThatUsesTheWordsKeepsItsOwnMeaning) {
    // Since POI is a word of this world, "n poi s" is one command that nothing matches, whereas
    // the full stop in "n. s" still splits two turns.
    EXPECT_TRANSCRIPT(WorldWithItsOwnWords, R"(
        > 1
        > x chiave
        Tracci una X per terra.\n
        !ottone
        > suona
        > ancora
        Getti l'ancora, ma qui non c'e' acqua.\n
        !ticchettare
        > prendi tutto
        Non si puo' avere tutto dalla vita.\n\nSei nell'atrio.\nVedo una chiave.\n
        !Fatto
        > poi
        Poi che cosa?\n
        # POI is a word of the command, not the end of it.
        > n poi s
        Non ho capito.\n\nSei nell'atrio.\n
        > sali
        Annusi i sali e ti senti meglio.\n
        !soffitto
        # The words the game leaves free keep the engine's meaning, punctuation its role.
        > l
        Sei in un atrio ampio e luminoso.
        > n. s
        \nSei in una cucina polverosa
        \s> s\n\n\nSei nell'atrio.\n
    )");
}

// The instructions list the engine's words only where they mean what the engine makes of them.
TEST(EngineNaturalCommands, TheInstructionsTellOnlyWhatTheGameUnderstands) {
    const char* const script = R"(
        > 1
        > istruzioni
        >
        >
        >
        >
    )";
    // The padding is part of each fragment, so a bare X, L or ANCORA elsewhere in the text cannot
    // match the listing line.
    const std::string engineLines[] = {
        "VAI A NORD",         "SALI e SCENDI", "N POI APRI",
        "PRENDILO",           "PRENDI TUTTO",  "  X               ",
        "  L               ", "  ANCORA   ",   "  OOPS <parola>",
    };
    // The same script is played for both worlds, so any difference between the outputs comes from
    // the world.
    const std::string standard = PlayTranscript<TestWorld>(script).io->Output();
    const std::string own = PlayTranscript<WorldWithItsOwnWords>(script).io->Output();
    for (const std::string& line : engineLines) {
        SCOPED_TRACE(line);
        EXPECT_NE(standard.find(line), std::string::npos);
    }
    // The world with words of its own keeps the lines about the words it leaves to the engine.
    for (const char* line : {"VAI A NORD", "PRENDILO", "  L               "}) {
        EXPECT_NE(own.find(line), std::string::npos) << line;
    }
    // Each fragment mentions a word the world redefined: SALI, POI, TUTTO, X or ANCORA.
    for (const char* line :
         {"SALI e SCENDI", "N POI APRI", "PRENDI TUTTO", "  X               ", "  ANCORA   "}) {
        EXPECT_EQ(own.find(line), std::string::npos) << line;
    }
}

TEST(EngineNaturalCommands, ConjunctionsArticlesAndTheGiveVerbStayWhatTheyWere) {
    // Each refusal is followed by the room shown again, and "lascia chiave e porta" keeps the key
    // because the whole line is not understood.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        # LO and LA after a verb are articles; only attached to it are they pronouns.
        > prendilo
        Di che cosa parli? Dimmi il suo nome.\n
        > guarda la chiave
        > prendi la
        Magari dimmi anche cosa vuoi prendere...\n\nSei nell'atrio.\nVedo una chiave.\n
        > prendi la chiave
        Fatto.\n
        # DAI gives, though it is also an articulated preposition.
        > dai
        Dimmi: 'dai <oggetto>', oppure 'dai <oggetto> a <qualcuno>'.\n
        > dai la chiave
        Non mi sembra una buona idea.\n
        # E is east, not a word that joins two commands.
        > lascia chiave e porta
        Non ho capito.\n\nSei nell'atrio.\nVedo una porta.\n
        !Fatto
        > n e s
        Non ho capito.\n\nSei nell'atrio.\n
        > e
        \nSei in giardino.\n
    )");
}

// Taking back after "n. s" undoes only the S, leaving the world as a game that went north and no
// further.
TEST(EngineSeveralCommands, EachCommandOfALineIsAMoveOfItsOwnToTakeBack) {
    const auto played = PlayTranscript<TestWorld>(R"(
        > 1
        > n. s
        > annulla
        Annullato: s.\n\nSei in cucina.\n
    )");
    // No failures means every expected and forbidden fragment of the transcript matched.
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(SavedState(*played.game), StateAfter("> 1\n> n\n"));
}

TEST(EngineSeveralCommands, TheRestOfTheLineIsDroppedOnceACommandDoesNotGoAsPlanned) {
    // The notice that the rest is dropped follows a failed command only when commands still
    // remain. A line left with nothing but separators and POI gets no notice.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > prendi felce. n
        FELCE? Qui non ne vedo.\n(Il resto della riga lo lascio perdere.)\n\nSei nell'atrio.\n
        > xyzzy, n
        Non conosco il verbo 'XYZZY'.\n(Il resto della riga lo lascio perdere.)\n\nSei nell'atrio.
        > prendi chiave porta poi n
        Non ho capito.\n(Il resto della riga lo lascio perdere.)\n\nSei nell'atrio.\n
        # A question: the next line typed is its answer, and the rest is not played after it.
        > salva. n
        Dai un nome alla partita da salvare:
        !(Il resto
        >
        Salvataggio annullato.\n(Il resto della riga lo lascio perdere.)\n\nSei nell'atrio.\n
        # Nothing but separators left: nothing to drop.
        > prendi felce, poi .
        FELCE? Qui non ne vedo.\n\nSei nell'atrio.\n
        !(Il resto
        # The cook throws the player out before the turn that would have sung.
        > e. prendi sasso. o. n. canta
        \s> n\n\nIl cuoco ti caccia fuori!\n
        Il cuoco ti caccia fuori!\n(Il resto della riga lo lascio perdere.)\n\nSei nell'atrio.
        !stonato
        > n
        Il cuoco ti caccia fuori!\n\nSei nell'atrio.\n
        !(Il resto
        > lascia sasso
        > innesca. canta. canta
        BUM! La bomba esplode.\n(Il resto della riga lo lascio perdere.)\nSei morto.\n
        !stonato
    )");
}

TEST(EngineRepeatAndCorrect, SayWhenThereIsNothingToRepeatOrToMend) {
    // ANCORA with nothing to repeat counts as a command that did not go as planned, so the N after
    // it on the same line is dropped.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > ancora. n
        Non c'e' nessun comando da ripetere.\n(Il resto della riga lo lascio perdere.)\n
        !Sei in una cucina
        > oops chiave
        Non c'e' nessuna parola da correggere.\n
        > prendi la chaive
        Non conosco la parola 'CHAIVE'.\n
        > oops
        Scrivi OOPS seguito dalla parola giusta.\n
        # The word waits to be mended; a wrong mend leaves the new word to mend.
        > oops chiav
        Non conosco la parola 'CHIAV'.\n
        > oops chiave
        Fatto.\n
        > oops porta
        Non c'e' nessuna parola da correggere.\n
        # Neither a refusal for something out of view nor a command understood leaves a word
        # to mend, even when one was mistyped before them.
        > lascia la chaive
        > prendi felce
        FELCE? Qui non ne vedo.\n
        > oops chiave
        Non c'e' nessuna parola da correggere.\n
        > lascia la chaive
        > canta
        > oops chiave
        Non c'e' nessuna parola da correggere.\n
        > i
        Possiedi:\n- una chiave\n
        # A new game forgets the last command and the object last named.
        > e
        > salta
        Sei morto.
        > s
        > 1
        > ancora
        Non c'e' nessun comando da ripetere.\n
        > prendila
        Di che cosa parli? Dimmi il suo nome.\n
    )");
}

namespace {

// The test world with a cat that runs off to the kitchen when attacked.
class WorldWithAShyCat : public TestWorld {
public:
    using TestWorld::TestWorld;

protected:
    // Only the exact list ATTACK, CAT is caught; any other command, longer ones included, goes to
    // the test world.
    void ExecuteCommand(int location, const std::vector<int>& terms) override {
        if (terms == std::vector<int>{terms::ATTACK, CAT}) {
            GetIO()->Print("Il gatto soffia e scappa in cucina.\n");
            // Moving the cat out of the garden is what the later ANCORA and pronoun are checked
            // against.
            GetObject(CAT).SetLocation(KITCHEN);
            return;
        }
        TestWorld::ExecuteCommand(location, terms);
    }
};

}  // namespace

TEST(EngineRepeatAndCorrect, ARepeatedCommandNeedsWhatItNamesStillInView) {
    // Both the repeated command and COLPISCILO still stand for the cat, but it is now out of view,
    // so both are refused as GATTO not seen.
    EXPECT_TRANSCRIPT(WorldWithAShyCat, R"(
        > 1
        > e
        > attacca il gatto
        Il gatto soffia e scappa in cucina.\n
        > ancora
        GATTO? Qui non ne vedo.\n
        !soffia
        > colpiscilo
        GATTO? Qui non ne vedo.\n
    )");
}

// OOPS that turns the refused word into ANNULLA or ANCORA runs it as if typed so.
TEST(EngineRepeatAndCorrect, MendingIntoTheUndoOrRepeatWordRunsIt) {
    // Mending ANULLA into ANNULLA takes back the earlier N, and mending ANCROA into ANCORA repeats
    // SUONA, which starts the bell ticking.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > n
        > anulla
        Non conosco il verbo 'ANULLA'.\n
        > oops annulla
        Annullato: n.\n\nSei nell'atrio.\n
        > suona
        > ancroa
        Non conosco il verbo 'ANCROA'.\n
        > oops ancora
        Il campanello comincia a ticchettare.\n
    )");
}

TEST(EngineScenery, ItsWordsAreUnderstoodWhereItIsAndGiveWayToAnObjectInView) {
    // SOFFITTO and LAMPADARIO are understood only in the atrium, and ERBA only in the garden;
    // elsewhere they are refused like any object out of view.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        # Stairs no text names are only climbed.
        > prendi le scale
        SCALE? Qui non ne vedo.\n
        > guarda il soffitto
        Dal soffitto altissimo pende un lampadario di cristallo.\n\nSei nell'atrio.\n
        > x lampadario
        Dal soffitto altissimo pende un lampadario di cristallo.\n
        > prendi il lampadario
        Lascia perdere, non e' importante.\n
        > guarda il prato
        PRATO? Qui non ne vedo.\n
        > e
        > guarda il soffitto
        SOFFITTO? Qui non ne vedo.\n
        > guarda l'erba
        Non e' importante.\n\nSei in giardino.\n
        # PIETRA is the stone while it is in view, the garden's scenery once it is not.
        > guarda la pietra
        Un sasso qualunque.\n
        > prendi la pietra
        Fatto.\n
        > guarda la pietra
        Un sasso qualunque.\n
        > o. lascia la pietra. e
        > guarda la pietra
        Non e' importante.\n
        > o
        > guarda la pietra
        Un sasso qualunque.\n
    )");
}
