#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "game/Bitmancer.h"
#include "tests/BitmancerRoads.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

const std::string IN_THE_PANTRY = NEW_GAME + R"(
    > n
    Una squallida dispensa
)";

const std::string WARDROBE_OPEN = IN_THE_PANTRY + R"(
    > apri armadio
    Dentro l'armadio c'e' un pollo!\n
)";

const std::string ON_THE_LANDING = NEW_GAME + R"(
    > a
    Sei in un pianerottolo.
)";

// The blue hall with the first phrase learnt from the book.
const std::string IN_THE_BLUE_HALL_KNOWING_THE_PHRASE = IN_THE_STUDY + R"(
    > leggi libro
    GNU IS NOT UNIX
    > s
    > b
    > accarezza cane
    >
    >
    >
    >
    > o
    Questo doveva essere un tempo un salone sontuoso
)";

// How far the two replies of a case must agree.
enum class Reply {
    Same,
    // The same once the echoes of the commands that followed others on a line are left out:
    // a command read from the rest of a line is shown after the prompt, one typed is not.
    SameButTheEchoes,
    // Different words for the same deed; only the world afterwards must agree.
    Different,
};

// Lines a player types naturally, and the lines of the form the game has always understood,
// typed at the same point of a game. Both are transcripts, each checked on its own.
struct NaturalCase {
    const char* name;
    std::string road;
    std::string natural;
    std::string canonical;
    Reply reply;
};

std::string CaseName(const testing::TestParamInfo<NaturalCase>& info) {
    return info.param.name;
}

void PrintTo(const NaturalCase& play, std::ostream* out) {
    *out << play.name;
}

// What a game showed once its road was behind it, and the world it left.
struct Outcome {
    std::string reply;
    std::string state;
    PlayState playState = PlayState::NotPlaying;
};

std::string SavedState(const OrbisGame& game) {
    std::ostringstream out;
    game.WriteState(out);
    return out.str();
}

// Plays `road` then `commands` on a new game, checking both transcripts.
Outcome Play(const std::string& road, const std::string& commands) {
    const auto played = PlayTranscript<Bitmancer>(road + commands);
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    const std::size_t roadLines = Transcript(road).TypedLines().size();
    const auto& marks = played.io->ReadMarks();
    Outcome outcome;
    if (marks.size() > roadLines) {
        outcome.reply = played.io->Output().substr(marks[roadLines]);
    } else {
        ADD_FAILURE() << "the game never read the commands after its road";
    }
    outcome.state = SavedState(*played.game);
    outcome.playState = played.game->GetPlayState();
    return outcome;
}

// `reply` without the commands echoed after a prompt: " > prendi pollo\n" becomes " > ", as
// the prompt reads when the line is typed instead.
std::string WithoutEchoes(std::string reply) {
    const std::string prompt = " > ";
    for (std::size_t at = reply.find(prompt); at != std::string::npos;
         at = reply.find(prompt, at + prompt.size())) {
        const std::size_t begin = at + prompt.size();
        const std::size_t end = reply.find('\n', begin);
        if (end != std::string::npos && end > begin) {
            reply.erase(begin, end + 1 - begin);
        }
    }
    return reply;
}

}  // namespace

// What players type is what the game has always understood: the same deed, the same world
// afterwards and, but where the words themselves differ, the same reply.
class BitmancerNaturalCommands : public testing::TestWithParam<NaturalCase> {};

TEST_P(BitmancerNaturalCommands, AreTheCanonicalOnes) {
    const NaturalCase& play = GetParam();
    Outcome natural;
    Outcome canonical;
    {
        SCOPED_TRACE("natural");
        natural = Play(play.road, play.natural);
    }
    {
        SCOPED_TRACE("canonical");
        canonical = Play(play.road, play.canonical);
    }
    EXPECT_EQ(natural.state, canonical.state);
    EXPECT_EQ(natural.playState, canonical.playState);
    switch (play.reply) {
        case Reply::Same:
            EXPECT_EQ(natural.reply, canonical.reply);
            break;
        case Reply::SameButTheEchoes:
            EXPECT_NE(natural.reply, canonical.reply) << "no command was echoed";
            EXPECT_EQ(WithoutEchoes(natural.reply), canonical.reply);
            break;
        case Reply::Different:
            EXPECT_NE(natural.reply, canonical.reply);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BitmancerNaturalCommands,
    testing::Values(
        NaturalCase{"XIsExamine", NEW_GAME, R"(
            > x cane
            Pitbull, il cane piu' pericoloso del mondo.
            )",
                    "> esamina cane\n", Reply::Same},
        NaturalCase{"LIsLook", NEW_GAME, R"(
            > l
            L'atrio della villa e' veramente immenso.
            )",
                    "> guarda\n", Reply::Same},
        NaturalCase{"GoToNorth", NEW_GAME, R"(
            > vai a nord
            Una squallida dispensa
            !Per spostarti
            )",
                    "> n\n", Reply::Same},
        NaturalCase{"GoNorth", NEW_GAME, R"(
            > vai nord
            Una squallida dispensa
            )",
                    "> n\n", Reply::Same},
        NaturalCase{"GoTowardsNorth", NEW_GAME, R"(
            > va verso nord
            Una squallida dispensa
            )",
                    "> n\n", Reply::Same},
        NaturalCase{"GoUpIsUp", NEW_GAME, R"(
            > vai in alto
            Sei in un pianerottolo.
            )",
                    "> a\n", Reply::Same},
        NaturalCase{"ClimbIsUp", NEW_GAME, R"(
            > sali
            Sei in un pianerottolo.
            )",
                    "> a\n", Reply::Same},
        NaturalCase{"ClimbTheStaircase", NEW_GAME, R"(
            > sali lo scalone
            Sei in un pianerottolo.
            !Uno scalone monumentale
            )",
                    "> a\n", Reply::Same},
        NaturalCase{"ClimbTheStairs", NEW_GAME, R"(
            > sali le scale
            Sei in un pianerottolo.
            )",
                    "> a\n", Reply::Same},
        NaturalCase{"DescendIsDown", ON_THE_LANDING, R"(
            > scendi
            \nSei nell'atrio.\n
            )",
                    "> b\n", Reply::Same},
        NaturalCase{"DescendTheStairs", ON_THE_LANDING, R"(
            > scendi le scale
            \nSei nell'atrio.\n
            )",
                    "> b\n", Reply::Same},
        // The staircase is named in the atrium only, yet leads down from the landing too.
        NaturalCase{"DescendTheStaircase", ON_THE_LANDING, R"(
            > scendi lo scalone
            \nSei nell'atrio.\n
            !Qui non ne vedo
            )",
                    "> b\n", Reply::Same},
        NaturalCase{"TakeItAfterExaminingTheChicken", WARDROBE_OPEN, R"(
            > esamina il pollo
            Un pollo di prima scelta.
            > prendilo
            Fatto.\n
            )",
                    "> esamina il pollo\n> prendi il pollo\n", Reply::Same},
        NaturalCase{"ExamineItAfterOpeningTheWardrobe", IN_THE_PANTRY, R"(
            > apri l'armadio
            > esaminalo
            L'armadio della dispensa e' vecchio e tarlato... anche dentro!\n
            )",
                    "> apri armadio\n> esamina armadio\n", Reply::Same},
        NaturalCase{"TakeAllInThePantry", WARDROBE_OPEN, R"(
            > prendi tutto
            Un pollo: Fatto.\n
            Un armadio aperto:\s
            )",
                    "> prendi pollo\nFatto.\n", Reply::Different},
        NaturalCase{"LookIntoTheWardrobe", WARDROBE_OPEN, R"(
            > guarda nell'armadio
            L'armadio della dispensa e' vecchio e tarlato... anche dentro!\n
            )",
                    "> guarda armadio\n", Reply::Same},
        NaturalCase{"TheWardrobeOfThePantry", IN_THE_PANTRY, R"(
            > esamina l'armadio della dispensa
            L'armadio della dispensa e' vecchio e tarlato.\n
            )",
                    "> esamina armadio\n", Reply::Same},
        NaturalCase{"TwoCommandsOnALine", IN_THE_PANTRY, R"(
            > apri armadio. prendi pollo
            Dentro l'armadio c'e' un pollo!\n
            \s> prendi pollo\n\nFatto.\n
            )",
                    "> apri armadio\n> prendi pollo\n", Reply::SameButTheEchoes},
        NaturalCase{"ThenOpenTheWardrobe", NEW_GAME, R"(
            > n poi apri l'armadio
            Una squallida dispensa
            \s> apri l'armadio\n\nDentro l'armadio c'e' un pollo!\n
            )",
                    "> n\n> apri armadio\n", Reply::SameButTheEchoes},
        NaturalCase{"CommasAndSemicolons", WARDROBE_OPEN, R"(
            > prendi il pollo, s; s
            Fatto.\n
            \s> s\n
            Ti trovi in una cucina
            )",
                    "> prendi pollo\n> s\n> s\n", Reply::SameButTheEchoes},
        NaturalCase{"AgainRepeatsTheLastCommand", NEW_GAME, R"(
            > esamina il cane
            > ancora
            Pitbull, il cane piu' pericoloso del mondo.
            )",
                    "> esamina il cane\n> esamina il cane\n", Reply::Same},
        NaturalCase{"OopsMendsTheUnknownWord", NEW_GAME, R"(
            > esamina il cnae
            Non conosco la parola 'CNAE'.\n
            > oops cane
            Pitbull, il cane piu' pericoloso del mondo.
            )",
                    "> esamina il cnae\n> esamina il cane\n", Reply::Same},
        // The game's own words keep their meaning: "dietro" is one it skips, and "paravento"
        // is the word of hiding behind the screen.
        NaturalCase{"GoBehindTheScreen", IN_THE_BLUE_HALL, R"(
            > vai dietro il paravento
            Ti aspettavi chissa' che cosa, ma dietro al paravento
            )",
                    "> vai paravento\n", Reply::Same},
        NaturalCase{"HideBehindTheScreen", IN_THE_BLUE_HALL, R"(
            > nasconditi dietro al paravento
            Ti aspettavi chissa' che cosa, ma dietro al paravento
            )",
                    "> nasconditi paravento\n", Reply::Same},
        NaturalCase{"LookBehindTheScreen", IN_THE_BLUE_HALL, R"(
            > guarda dietro il paravento
            Forse, dietro c'e' qualcosa di interessante!\n
            )",
                    "> guarda paravento\n", Reply::Same},
        NaturalCase{"BehindTheScreenOutsideTheBlueHall", NEW_GAME, R"(
            > vai dietro il paravento
            Per spostarti da un luogo all'altro, basta dirmi la direzione
            )",
                    "> vai paravento\n", Reply::Same},
        // E is east, not "and": in the atrium it is the way out of the mission.
        NaturalCase{"EIsEast", NEW_GAME, R"(
            > e
            Vuoi davvero uscire dalla villa? (S/N)
            > n
            )",
                    "> est\n> n\n", Reply::Same},
        NaturalCase{"GoToEast", NEW_GAME, R"(
            > vai a est
            Vuoi davvero uscire dalla villa? (S/N)
            > n
            )",
                    "> e\n> n\n", Reply::Same},
        // "is" and "s" are the game's words to skip, so that the phrase reads as in the book.
        NaturalCase{"GnuIsNotUnix", IN_THE_BLUE_HALL_KNOWING_THE_PHRASE, R"(
            > gnu is not unix
            Pronunci solennemente l'incantesimo...\n
            >
            Il portale si e' chiuso!\nSEI IN TRAPPOLA!\n
            >
            )",
                    "> gnu not unix\n>\n>\n", Reply::Same},
        NaturalCase{"GnusNotUnix", IN_THE_BLUE_HALL_KNOWING_THE_PHRASE, R"(
            > gnu's not unix
            Pronunci solennemente l'incantesimo...\n
            >
            Il portale si e' chiuso!\nSEI IN TRAPPOLA!\n
            >
            )",
                    "> gnu not unix\n>\n>\n", Reply::Same}),
    CaseName);
