/*
 * Plays scripted transcripts of Bitmancer and checks the game's replies, the turns its cooking
 * takes and the PlayState it ends in. Each script is a road constant from BitmancerRoads followed
 * by a raw transcript of typed lines and expected text, and PlayTranscript or EXPECT_TRANSCRIPT
 * runs it on a new game. The parameterised suites share PlayCase with ExpectPlay, which checks the
 * transcript and then the end state. The ding suite builds its scripts from parts instead, so that
 * one cooking start can be followed by waits in different rooms.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/Bitmancer.h"
#include "tests/BitmancerRoads.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// One whole game for a parameterised suite: the script to type and the PlayState the game must be
// in once the script has run out.
struct PlayCase {
    const char* name;
    std::string script;
    PlayState end;
};

// gtest appends this to the instance name, so each case's name must be unique in its suite and use
// only letters, digits and underscores; the ding suite names its cases with its own lambda because
// its parameter type differs.
std::string CaseName(const testing::TestParamInfo<PlayCase>& info) {
    return info.param.name;
}

// gtest finds this overload through argument-dependent lookup for the parameter type; printing
// only the name keeps a failing case from dumping its whole script.
void PrintTo(const PlayCase& play, std::ostream* out) {
    *out << play.name;
}

// Both expectations are non-fatal, so a case with transcript failures still reports a wrong end
// state in the same run.
void ExpectPlay(const PlayCase& play) {
    const auto played = PlayTranscript<Bitmancer>(play.script);
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), play.end);
}

// A room to wait in while the chicken cooks: `moves` are typed lines, each ending in a newline,
// that lead there from the kitchen, and `heard` is the text expected after the wait's answer. Both
// are ordinary literals, so `heard` writes "\\n" to put a backslash and an n into the script, the
// same two characters a \n gives in the raw transcripts.
struct DingCase {
    const char* name;
    const char* moves;
    const char* heard;
};

void PrintTo(const DingCase& ding, std::ostream* out) {
    *out << ding.name;
}

}  // namespace

// Words of the game and the order of its actions.
class BitmancerWords : public testing::TestWithParam<PlayCase> {};

// Each case runs on a new game of its own, so no case depends on the state another one left.
TEST_P(BitmancerWords, Answer) {
    ExpectPlay(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmancerWords,
    testing::Values(PlayCase{"ObjectsOutOfPlayOrElsewhereAreRefusedWithoutTime", NEW_GAME + R"(
            > prendi pollo
            POLLO? Qui non ne vedo.\n
            > guarda lo schifoso
            SCHIFOSO? Qui non ne vedo.\n
            > spara a zarovidezo
            ZAROVIDEZO? Qui non ne vedo.\n
            > apri la porta
            PORTA? Qui non ne vedo.\n
            # The screen names no object: it is understood anywhere.
            > guarda paravento
            Non ho capito. Cosa vuoi guardare?!?\n
            > vai dietro il paravento
            Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B\n
            )",
                             PlayState::Playing},
                    PlayCase{"CookingAnswersByPlaceAndObject", NEW_GAME + R"(
            > cucina
            Che cosa?\n
            > cucina il ficus
            Non dire sciocchezze.\n
            > n
            # "dispensa" is a word of the wardrobe.
            > apri dispensa
            Dentro l'armadio c'e' un pollo!\n
            > apri armadio
            E' gia' aperto!\n
            > cucina pollo
            Non e' questo il luogo giusto per cucinare!\n
            > mangia il pollo
            Non lo voglio, e' crudo!!!\n
            )",
                             PlayState::Playing},
                    PlayCase{"GameActionsShadowTheStandardOnes", NEW_GAME + R"(
            > guarda ficus
            E' una normalissima pianta di ficus.\nSul vaso sono incise delle parole arcane:\n\tLOGICIEL LIBRE\n
            !Non vedo niente di speciale
            > leggi ficus
            \tLOGICIEL LIBRE\n
            > apri portale
            E' chiuso, e non ci sono serrature.\n
            !Ma ti sembra
            > prendi ficus
            Lascia quella pianta li' dov'e'.\n
            > n nord
            Non ho capito.\n\nSei nell'atrio.
            )",
                             PlayState::Playing},
                    PlayCase{"ShootingWithoutATarget", NEW_GAME + R"(
            > spara
            Senza una pistola non puoi sparare!\n
            > spara ficus
            Senza una pistola non puoi sparare!\n
            # The dog's message action ends in a line break of its own, so an empty line follows.
            > spara al cane
            Come hai osato anche solo PENSARE di fare una cosa tanto orribile?.\n\n\nSei nell'atrio.
            !Senza una pistola
            )",
                             PlayState::Playing},
                    PlayCase{"HidingPettingAndReadingNeedTheRightObject", NEW_GAME + R"(
            > nasconditi
            Buona idea, ma dove mi nascondo?\n
            > nasconditi nel cane
            No, direi che sei fuori strada.\n
            > accarezza
            Chi? Che cosa?\n
            > accarezza il ficus
            Ma che stai dicendo?\n
            > leggi
            Che cosa?\n
            > leggi cane
            Non c'e' niente da leggere.\n
            )",
                             PlayState::Playing},
                    PlayCase{"PhrasesUnknownOrSaidInTheWrongPlace", IN_THE_STUDY + R"(
            > gnu is not unix
            Ammesso che sia una formula magica, tu ancora non la conosci!\n
            > logiciel libre
            Ammesso che sia una formula magica, tu ancora non la conosci!\n
            > leggi libro
            > gnu's not unix
            Pronunci solennemente l'incantesimo...\nNon succede niente. Forse non e' il luogo adatto.\n
            !Un momento
            )",
                             PlayState::Playing}),
    CaseName);

// "ficus cane" names two things and no action; the reply must say it was not understood exactly
// once, not once for each word.
TEST(BitmancerWords, NoActionAnswersOnlyOnce) {
    const auto played = PlayTranscript<Bitmancer>(NEW_GAME + "> ficus cane\n");
    const std::string output = played.io->Output();
    // Everything the game showed from the last recorded read mark onward.
    const std::string reply = output.substr(played.io->ReadMarks().back());
    // find equals rfind when the phrase occurs at most once; the next check rules out that it is
    // missing, so together they demand exactly one occurrence.
    EXPECT_EQ(reply.find("Non ho capito."), reply.rfind("Non ho capito.")) << reply;
    EXPECT_NE(reply.find("Non ho capito."), std::string::npos) << reply;
}

// Counting "cucina pollo" itself as the first turn that lets time pass, the turns are inventario,
// guarda, "n nord", prendi, cucina, mangia, g, i and g, which make ten. The negative line before
// the last g checks that the ding has not come at ten, and that g, the eleventh turn, brings it.
// Rejected words and the instruction pages are not counted.
TEST(BitmancerCooking, ChickenIsReadyAtTheEndOfTheEleventhTurnThatLetsTimePass) {
    EXPECT_TRANSCRIPT(Bitmancer, RAW_CHICKEN_IN_THE_KITCHEN + R"(
        > cucina pollo
        Dando prova di grande abilita' culinaria
        # In the oven, not in the hands.
        Vedo un pollo che sta cuocendo.\n
        > inventario
        Possiedi:\n- Un bel nulla.\n
        # Rejected lines and the instructions cost no time.
        > xyzzy
        Non conosco il verbo 'XYZZY'.\n
        > prendi la mela
        Non conosco la parola 'MELA'.\n
        > istruzioni
        >
        >
        >
        >
        > guarda
        # A command no action takes still counts.
        > n nord
        Non ho capito.\n
        > prendi pollo
        No! Sta cuocendo!\n
        > cucina pollo
        Sta cuocendo...\n
        > mangia pollo
        No! Sta cuocendo!\n
        > g
        > i
        > g
        !Ding
        > g
        *Ding!*\nIl pollo e' pronto!\n
        Vedo un pollo arrosto.\n
        > cucina pollo
        E' gia' cotto!\n
        > prendi pollo
        Fatto.\n
    )");
}

// Every case starts the cooking in the kitchen, so the same wait is heard from a different
// distance in each case.
class BitmancerDing : public testing::TestWithParam<DingCase> {};

// Waiting cuts the cooking short; where the player stands decides what is heard.
TEST_P(BitmancerDing, WaitingFinishesTheChickenInTheSameTurn) {
    const DingCase& ding = GetParam();
    // The order matters: the cooking starts first, the moves spend their turns, and only then does
    // "aspetta" finish it, so the ding must come in the same turn as the wait, wherever it leaves
    // the player.
    EXPECT_TRANSCRIPT(Bitmancer, RAW_CHICKEN_IN_THE_KITCHEN + "> cucina pollo\n" + ding.moves +
                                     "> aspetta\nAgli ordini!\n" + ding.heard);
}

// Kitchen hears the dots and the ding itself. The atrium, one step north, and the pantry, two
// steps north, both hear it coming from the kitchen. The landing, reached by going up from the
// atrium, hears it coming from the floor below.
INSTANTIATE_TEST_SUITE_P(
    Places, BitmancerDing,
    testing::Values(
        DingCase{"Kitchen", "", "..........\\n*Ding!*\\nIl pollo e' pronto!\\n"},
        DingCase{"Atrium", "> n\n", "\\nHo sentito un *Ding!*\\nVeniva dalla cucina...\\n"},
        DingCase{"Pantry", "> n\n> n\n", "\\nHo sentito un *Ding!*\\nVeniva dalla cucina...\\n"},
        DingCase{"Landing", "> n\n> a\n",
                 "\\nHo sentito un *Ding!*\\nVeniva dal piano di sotto...\\n"}),
    [](const testing::TestParamInfo<DingCase>& info) { return std::string(info.param.name); });

// With an empty oven, "aspetta" is the plain wait: the negative line rules out any ding text in
// its reply.
TEST(BitmancerCooking, WaitingWithNothingInTheOvenIsThePlainWait) {
    const auto played = PlayTranscript<Bitmancer>(NEW_GAME + R"(
        > aspetta
        Agli ordini!\n..................................................\n\nSei nell'atrio.
        !Ding
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // The plain wait must record ten pauses with the io, each of them 1.
    EXPECT_EQ(played.io->Pauses(), std::vector<int>(10, 1));
}

// The key drops in the room where the chicken is eaten, the landing here. The door refuses it
// while it lies on the floor and opens only once it has been taken, after which a second opening
// is answered as already done.
TEST(BitmancerCooking, TheKeyFallsWhereTheChickenIsEatenAndOpensTheDoorOnlyFromTheHand) {
    EXPECT_TRANSCRIPT(Bitmancer, RAW_CHICKEN_IN_THE_KITCHEN + R"(
        > cucina pollo
        > aspetta
        > prendi pollo
        Fatto.\n
        > n
        > a
        > n
        La porta e' chiusa: non puoi passare.\n\nSei nel pianerottolo.
        > mangia pollo
        >
        Un momento! C'e' qualcosa dentro il pollo! Una chiave!\n
        \nSei nel pianerottolo.\nVedo una chiave.\nVedo una porta.\n
        > apri porta
        Non hai la chiave per questa porta.\n
        > prendi chiave
        > usa la chiave sulla porta
        Adesso e' aperta!\n
        Vedo una porta aperta.\n
        > apri porta col chiave
        E' gia' aperta!\n
        > n
        Non ci sono dubbi, sei nello studio.
    )");
}

// The revolver has three places, the desk, a pocket and the hand, and each command answers by
// where it is. Dropping it from the hand asks SI or NO: SI pockets it, NO leaves it on the floor.
// Dropping it from a pocket puts it down without asking.
TEST(BitmancerRevolver, DrawnPocketedAndDroppedByAnswer) {
    EXPECT_TRANSCRIPT(Bitmancer, IN_THE_STUDY + R"(
        > estrai pistola
        Prima devi prenderla.\n
        > riponi pistola
        Non l'hai con te.\n
        > lascia pistola
        Non l'hai con te.\n\nSei nello studio.
        > prendi pistola
        Ma chi e' quel pazzo che lascia una pistola carica in bella vista\nsu una scrivania?\n
        \nHai la pistola in pugno.\n
        > prendi pistola
        L'hai gia' in pugno.\n
        > spara
        Non ne ho voglia. Dammi un bersaglio interessante su cui sparare.\n
        > metti la pistola in tasca
        Ok.\n\nSei nello studio.
        !Hai la pistola in pugno.
        > riponi tasca pistola
        E' gia' in tasca.\n
        > spara libro
        Non ne ho voglia. Dammi un bersaglio interessante su cui sparare.\n
        > impugna rivoltella
        Dove hai messo la pistola? Non ricordi piu' in quale tasca...\n...e naturalmente la prima che provi e' sempre quella sbagliata.\nEccola!\nPremi <INVIO>
        >
        \nHai la pistola in pugno.\n
        # Drawn: the player is asked whether it goes into a pocket.
        > lascia pistola
        Se vuoi che la metta in tasca, dimmi SI.\nSe vuoi che la lasci per terra, dimmi NO.\n
        > si
        Ok.\n\nSei nello studio.
        !Hai la pistola in pugno.
        > inventario
        - una chiave\n- una rivoltella\n
        > prendi pistola
        Dove hai messo la pistola?
        >
        > lascia pistola
        > no
        Ok.\n\nSei nello studio.\nVedo un libro.\nVedo una rivoltella.\n
        !Hai la pistola in pugno.
        # Pocketed, it is simply put down.
        > prendi pistola
        > nascondi pistola
        > posa pistola
        Ok.\n\nSei nello studio.\nVedo un libro.\nVedo una rivoltella.\n
        !Se vuoi
    )");
}

// The dog kills before the next turn is seen; what is taken back is the step down that led there.
TEST(BitmancerRevolver, TheDogsAttackIsTakenBackToTheLandingWithTheRevolverDrawn) {
    // Played through PlayTranscript rather than EXPECT_TRANSCRIPT, so that the play state can be
    // checked once the undos are done. Each ANNULLA takes back one earlier command in reverse
    // order, the fatal step down first and then the previous three. The final inventory shows that
    // taking the revolver was undone as well.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_STUDY + R"(
        > prendi pistola
        > s
        > b
        Il cane vede che hai in mano una pistola...
        >
        >
        ... che ti uccide senza esitazione.\n\nSei morto.
        Scrivi ANNULLA per ritirare la mossa fatale.\nVuoi giocare ancora? (S/N)\s
        > annulla
        Annullato: b.\n\nSei nel pianerottolo.\n
        > riponi pistola
        > b
        \nSei nell'atrio.\n
        !Il cane vede
        > annulla
        Annullato: b.\n\nSei nel pianerottolo.\n
        > annulla
        Annullato: riponi pistola.\n\nSei nel pianerottolo.\n
        > annulla
        Annullato: s.\n\nSei nello studio.\n
        Hai la pistola in pugno.
        > annulla
        Annullato: prendi pistola.\n\nSei nello studio.\n
        !Hai la pistola in pugno
        > inventario
        Possiedi:\n- una chiave\n\nSei nello studio.\nVedo un libro.\nVedo una rivoltella.\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // After the death has been taken back, the game must be Playing again and not Dead.
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Playing);
}

// The first petting runs the whole scene and opens the portal. A second petting shows only its
// first pages, and the portal, already open, lets the player west into the hall and back east to
// the atrium.
TEST(BitmancerRevolver, PettingTheDogOpensThePortalOnce) {
    EXPECT_TRANSCRIPT(Bitmancer, NEW_GAME + R"(
        > o
        Il portale e' chiuso: non puoi passare.\n\nSei nell'atrio.
        > accarezza il cucciolo
        Ti avvicini al cane per accarezzarlo... e lui...\nPremi <INVIO>
        >
        ... apprezza le coccole, scodinzola e fa le feste!\nPremi <INVIO>
        >
        Per ringraziarti, il cane si avvicina al portale, ed emette\ndegli strani guaiti.\nSembra quasi una specie di codice segreto...\nPremi <INVIO>
        >
        ... improvvisamente il portale si apre!\nPremi <INVIO>
        >
        Vedo un portale aperto.\n
        > apri portale
        E' chiuso, e non ci sono serrature.\n
        > accarezza cane
        >
        ... apprezza le coccole, scodinzola e fa le feste!\n\nSei nell'atrio.
        !Per ringraziarti
        > o
        Questo doveva essere un tempo un salone sontuoso
        > e
        \nSei nell'atrio.\n
    )");
}

// The two ways to die before reaching the blue hall, and the atrium's way out refused.
class BitmancerEarlyEndings : public testing::TestWithParam<PlayCase> {};

// Same check as BitmancerWords, for cases that end the game or come close to ending it.
TEST_P(BitmancerEarlyEndings, Play) {
    ExpectPlay(GetParam());
}

// Fleeing answers S to the exit question. Reaching the atrium with the revolver in hand, whether
// by coming down the stairs or by taking it up there, sets the dog on the player. In each of those
// cases the final "n" declines another game, which leaves the game Dead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmancerEarlyEndings,
    testing::Values(PlayCase{"RefusingToFleeStaysInTheAtrium", NEW_GAME + R"(
            > e
            Attenzione, di qua c'e' l'uscita! Se scappi...\n\nVuoi davvero uscire dalla villa? (S/N)
            > no
            \nSei nell'atrio.\n
            !Scappi
            )",
                             PlayState::Playing},
                    PlayCase{"FleeingTheVilla", NEW_GAME + R"(
            > est
            Vuoi davvero uscire dalla villa? (S/N)
            > s
            Scappi, e abbandoni la missione.\nIl Conte non te lo perdonera'... lo sapevi che ha una morbosa\npassione per la ghigliottina?\n
            \nSei morto. La comunita' dei bitmancer ha perso un altro incapace.\nScrivi ANNULLA per ritirare la mossa fatale.\nVuoi giocare ancora? (S/N)\s
            > n
            )",
                             PlayState::Dead},
                    PlayCase{"ComingDownWithTheRevolverDrawn", IN_THE_STUDY + R"(
            > prendi pistola
            > s
            > b
            \nSei nell'ingresso.\nIl cane vede che hai in mano una pistola...\nPremi <INVIO>
            !Sei nell'atrio
            >
            ... non sapendo se sei un nemico oppure no, pensa bene di attaccarti.\nTenti di reagire, ma la pistola ti cade, e sei alla merce' di questo tenero cucciolo...\nPremi <INVIO>
            >
            ... che ti uccide senza esitazione.\n\nSei morto.
            > n
            )",
                             PlayState::Dead},
                    PlayCase{"TakingTheRevolverInTheAtriumDrawsIt", IN_THE_STUDY + R"(
            > prendi pistola
            > riponi pistola
            > s
            > b
            \nSei nell'atrio.\n
            !Hai la pistola in pugno
            > spara al cane
            Come hai osato anche solo PENSARE
            > lascia pistola
            Ok.\n\nSei nell'atrio.
            Vedo una rivoltella.\n
            > prendi pistola
            Ok.\n\nSei nell'ingresso.\nIl cane vede che hai in mano una pistola...\n
            >
            >
            ... che ti uccide senza esitazione.\n\nSei morto.
            > n
            )",
                             PlayState::Dead}),
    CaseName);
