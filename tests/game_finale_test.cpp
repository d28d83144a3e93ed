/*
 * Plays the blue hall endgame of Bitmancer through transcripts assembled from shared fragments. In
 * these fragments a "> " line is a typed command and the other lines are expected replies.
 * IN_THE_BLUE_HALL brings the player from the menu into the hall. TRAPPED says the first phrase at
 * turn T. From there the story splits: MONSTERS_OUT_IN_THE_HALL stays in the open, while
 * MONSTERS_OUT_WHILE_HIDDEN hides, and SURPRISE and RIDIDOVA_DEAD build on the hidden branch. Each
 * test appends its own turns, and often DEATH, then checks that the transcript had no failures
 * and, where it matters, the final PlayState or the recorded pauses.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/Bitmancer.h"
#include "tests/Transcript.h"

using namespace ternorbis;

namespace {

// From the menu into the blue hall, both phrases known and the revolver in a pocket.
const std::string IN_THE_BLUE_HALL = R"(
    > 1
    >
    >
    >
    >
    >
    > n
    > apri armadio
    > prendi pollo
    > s
    > s
    > cucina pollo
    > aspetta
    > mangia pollo
    >
    > prendi chiave
    > n
    > guarda ficus
    > a
    > apri porta
    > n
    > prendi pistola
    > leggi libro
    > riponi pistola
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

// The first phrase said in the hall: turn T.
const std::string TRAPPED = R"(
    > gnu is not unix
    Un momento... cos'era quel rumore alle tue spalle?\n
    >
    Il portale si e' chiuso!\nSEI IN TRAPPOLA!\n
    >
    \nE' una tua impressione o la stanza sta diventando piu' buia?\n
)";

// Turns T+1 to T+3 spent in the hall: the cell's warnings, then the whole apparition.
const std::string MONSTERS_OUT_IN_THE_HALL = TRAPPED + R"(
    > g
    \nSenti un verso raccapricciante provenire dalla cella...\n
    > g
    \nQualcosa afferra le sbarre dall'interno, e inizia a scuoterle forte...\n
    > g
    \nLa porta della cella si schianta con un enorme fragore.\n\nDal buio emerge una figura minacciosa...
    >
    ... PINGUINO MUTANTE !\nPremi <INVIO>
    >
    Stai per svenire dall'orrore
    - Un bitmancer, eh?
    >
    Ti volti di scatto
    >
    Il sangue ti si gela
    >
    ... e' lo RIDIDOVA !!!\nPremi <INVIO>
    >
    - Sorgi! - grida il lamer - Sorgi alla vita, ZAROVIDEZO !!!\nPremi <INVIO>
    >
    \nSei nella Sala Azzurra.\n
    Vedo lo Rididova.\nVedo Zarovidezo il pinguino.\n
    !Vedo una cella
)";

// Hidden at T+1 with the revolver drawn at T+2; the monsters come out at the end of T+3.
const std::string MONSTERS_OUT_WHILE_HIDDEN = TRAPPED + R"(
    > nasconditi dietro il paravento
    \nSenti un verso raccapricciante, forse viene dalla cella!\n
    > estrai pistola
    >
    \nLa tensione sale. Non capisci cosa sta per accadere...\n... capisci solo che sei in pericolo!\n
    > g
    \nSenti il fragore della porta della cella che si schianta.\n\nPassi pesanti echeggiano nella stanza, dietro il paravento...\nPremi <INVIO>
    !Dal buio
    >
    Una voce viscida miagola qualcosa come:\n- Sorgi alla vita, ZAROVIDEZO !!!\nPremi <INVIO>
    >
)";

// Out of hiding at T+4, with the surprise on the player's side.
const std::string SURPRISE = MONSTERS_OUT_WHILE_HIDDEN + R"(
    > esci paravento
    Balzi fuori all'improvviso dal tuo nascondiglio
    >
    Un gigantesco pinguino mutante avanza
    >
    ... lo RIDIDOVA !!!\n
    >
    Vedo lo Rididova.
)";

// The Rididova shot at T+5.
const std::string RIDIDOVA_DEAD = SURPRISE + R"(
    > spara rididova
    Premi il grilletto. Un violento sparo echeggia nella stanza...\n
    >
    >
    >
    Ma gli spari un'altra volta, e stavolta muore sul serio.\n
    >
    !Vedo lo Rididova
)";

// Ordinary string literal with doubled backslashes, so it carries the same backslash sequences as
// the raw-string fragments it is appended to. It ends on the new-game question with no newline, so
// whatever text follows continues right after it: "\n> n\n" answers no, and the raw string in the
// undo test starts the next turn.
const char* const DEATH =
    "\\nSei morto. La comunita' dei bitmancer ha perso un altro incapace.\\n"
    "Scrivi ANNULLA per ritirare la mossa fatale.\\nVuoi giocare "
    "ancora? (S/N)\\s";

// One death scenario for the parameterized suite: a display name plus the script that goes between
// IN_THE_BLUE_HALL and DEATH.
struct Ending {
    // Becomes the generated test name in INSTANTIATE_TEST_SUITE_P, so it must be unique and
    // consist only of letters, digits and underscores.
    const char* name;
    // Starts either right after IN_THE_BLUE_HALL or with one of the fragments that themselves
    // begin at TRAPPED.
    std::string script;
};

// Found by googletest through argument-dependent lookup, so a failing case is printed by its name
// rather than as the raw bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

}  // namespace

TEST(BitmancerFinale, StayingInTheHallTheMonstersKillAtTheEndOfTheFourthCommand) {
    // Continues past the apparition. At T+4 the cell is gone and the portal shut, and at T+5 the
    // first phrase has no effect. Two more waits bring Zarovidezo's attack and DEATH, and the
    // final "n" declines a new game.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_BLUE_HALL + MONSTERS_OUT_IN_THE_HALL + R"(
        # T+4: the cell is gone and the portal shut.
        > apri cella
        CELLA? Qui non ne vedo.\n
        > e
        Il portale e' chiuso: non puoi passare.\n
        # T+5: the first phrase is spent.
        > gnu is not unix
        Pronunci l'incantesimo, ma non succede niente.\n
        !solennemente
        > g
        !vicinissimo
        > g
        \nZarovidezo e' ormai vicinissimo e ti attacca senza esitazione.\nNon hai alcuna speranza, e soccombi in un bagno di sangue.\n
    )" + DEATH + "\n> n\n");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Checking the state as well as the text makes sure the death message comes from a real
    // transition to Dead.
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Dead);
    // Only the trap's suspense pauses after the ten seconds of waiting for the chicken.
    const std::vector<int> pauses = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1};
    // The whole list is compared, so one pause too many or too few anywhere in the playthrough
    // fails the test, not only in the trap sequence.
    EXPECT_EQ(played.io->Pauses(), pauses);
}

TEST(BitmancerFinale, SecondPhraseDoesNothingBeforeTheMonstersComeOut) {
    // Stops one turn after the trap: the second phrase is said at T+1, before the cell door
    // breaks.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_BLUE_HALL + TRAPPED + R"(
        > logiciel libre
        Pronunci solennemente l'incantesimo...\nNon succede niente. Forse non e' il luogo o il momento giusto.\n
        \nSenti un verso raccapricciante provenire dalla cella...\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Only the last pause is checked. It is 2, the same length as the trap's two suspense pauses
    // in the full run of the first test.
    EXPECT_EQ(played.io->Pauses().back(), 2);
}

TEST(BitmancerFinale, PhrasesBehindTheScreenChangeNothing) {
    // Hiding at T+1 changes the reply to the first phrase, and the second phrase still does
    // nothing. The cell door breaks anyway, so the phrases neither speed up nor stop the monsters'
    // timer.
    EXPECT_TRANSCRIPT(Bitmancer, IN_THE_BLUE_HALL + TRAPPED + R"(
        > nasconditi paravento
        > gnu is not unix
        Pronunci solennemente l'incantesimo...\nNon succede niente. Forse non e' il luogo adatto.\n
        !Un momento
        \nLa tensione sale.
        > logiciel libre
        Non succede niente. Forse non e' il luogo o il momento giusto.\n
        \nSenti il fragore della porta della cella che si schianta.\n
    )");
}

TEST(BitmancerFinale, JumpingOutAfterTheSurpriseLeavesOneCommand) {
    // SURPRISE ends with the player out of hiding at T+4. A single wait lets Zarovidezo attack,
    // which shows the surprise is worth only one command.
    EXPECT_TRANSCRIPT(Bitmancer, IN_THE_BLUE_HALL + SURPRISE + R"(
        > g
        \nZarovidezo e' ormai vicinissimo e ti attacca senza esitazione.\n
    )" + DEATH);
}

TEST(BitmancerFinale, AfterTheShotTwoCommandsRemainForTheSecondPhrase) {
    // RIDIDOVA_DEAD ends after the shot at T+5. Two waits lead to the attack, which bounds the
    // window for the second phrase at two commands.
    EXPECT_TRANSCRIPT(Bitmancer, IN_THE_BLUE_HALL + RIDIDOVA_DEAD + R"(
        > g
        !vicinissimo
        > g
        \nZarovidezo e' ormai vicinissimo
    )" + DEATH);
}

TEST(BitmancerFinale, SecondPhraseOnTheLastCommandStillWins) {
    // Uses the first of those two commands on a harmless "nasconditi" with no object, so the
    // phrase falls on the very last allowed command and still wins.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_BLUE_HALL + RIDIDOVA_DEAD + R"(
        > nasconditi
        Buona idea, ma dove mi nascondo?\n
        > logiciel libre
        Improvvisamente l'enorme pinguino arresta la sua avanzata.\nZarovidezo inizia a trasformarsi...\n
        >
        Incredibile! Ma e' il tuo caro amico Tux
        >
        Con la sua grande forza, Tux abbatte il portale
        >
        \nIl gioco e' finito: congratulazioni, hai vinto!\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Won confirms the victory text comes with the matching state, not only with matching output.
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Won);
}

// Shooting the monster first kills the player; taking that shot back leaves the surprise intact,
// and the right order of shots then wins.
TEST(BitmancerFinale, TheFatalShotTakenBackTheGameIsWonFromTheLineBefore) {
    // After the fatal shot at Zarovidezo, "annulla" restores the hall with both monsters present
    // and no trip through the menu. The next "spara rididova" still gets the surprise reply, so
    // undo brought back the surprise too, and the phrase then wins.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_BLUE_HALL + SURPRISE + R"(
        > spara zarovidezo
        >
        >
        >
        >
        Ma non hai tempo di formularlo:
    )" + DEATH + R"(
        > annulla
        Annullato: spara zarovidezo.\n\nSei nella Sala Azzurra.\n
        Vedo lo Rididova.\nVedo Zarovidezo il pinguino.\n
        !Menu principale
        > spara rididova
        Premi il grilletto. Un violento sparo echeggia nella stanza...\n
        >
        >
        >
        >
        > logiciel libre
        Improvvisamente l'enorme pinguino arresta la sua avanzata.
        >
        >
        >
        \nIl gioco e' finito: congratulazioni, hai vinto!\n
    )");
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Won);
}

TEST(BitmancerFinale, TheHidingPlaceHasNoExitsButItsOwnWords) {
    // Behind the screen, "a" and "b" are refused, while "esci" and each of s, o, n and e lead back
    // to the Sala Azzurra. Every way in (guarda, entra, vai, nasconditi) is checked, and the final
    // line forbids the walk ever reaching the atrium.
    EXPECT_TRANSCRIPT(Bitmancer, IN_THE_BLUE_HALL + R"(
        > guarda paravento
        Non ci vedo niente di speciale...\nForse, dietro c'e' qualcosa di interessante!\n
        > entra nel paravento
        Ti aspettavi chissa' che cosa
        > guarda il paravento
        E' tutto rosso, decorato con immagini di camaleonti verdi.\nA parte quello, non ci vedo PROPRIO NIENTE di speciale!\n
        > nasconditi
        Direi che questo e' gia' un bel nascondiglio.\n
        > vai paravento
        Sono gia' dietro al paravento.\n
        > a
        Di qui non puoi andare.\n\nTi trovi dietro al paravento.
        > b
        Di qui non puoi andare.\n
        > esci
        \nSei nella Sala Azzurra.\n
        > vai al paravento
        > s
        \nSei nella Sala Azzurra.\n
        > nasconditi dietro il paravento
        > o
        \nSei nella Sala Azzurra.\n
        > entra paravento
        > n
        \nSei nella Sala Azzurra.\n
        > nasconditi paravento
        > e
        \nSei nella Sala Azzurra.\n
        !Sei nell'atrio
    )");
}

// Every way to die in the blue hall.
class BitmancerEndings : public testing::TestWithParam<Ending> {};

TEST_P(BitmancerEndings, Dies) {
    // Each parameter script is placed between the hall fragment and DEATH, so every ending must
    // finish on the exact death text.
    const auto played = PlayTranscript<Bitmancer>(IN_THE_BLUE_HALL + GetParam().script + DEATH);
    EXPECT_TRUE(played.failures.empty()) << DescribeFailures(played.failures);
    // Dead rules out an ending that only prints the death text while the game keeps running or was
    // won.
    EXPECT_EQ(played.game->GetPlayState(), PlayState::Dead);
}

// Each Ending here is a distinct way to die. Some build on MONSTERS_OUT_WHILE_HIDDEN,
// MONSTERS_OUT_IN_THE_HALL, SURPRISE or RIDIDOVA_DEAD; others open with their own commands, such
// as drawing or dropping the revolver, before TRAPPED. The lambda takes each generated test name
// from Ending::name.
INSTANTIATE_TEST_SUITE_P(
    Hall, BitmancerEndings,
    testing::Values(Ending{"StayingHidden", MONSTERS_OUT_WHILE_HIDDEN + R"(
            > g
            > nasconditi paravento
            Sono gia' dietro al paravento.\n
            > g
            !inutile
            > g
            \nNascondersi e' stato inutile... Il nemico ti ha individuato!\nIl paravento si squarcia in due, e un gigantesco pinguino mutante\nsi getta verso di te.\nNon hai alcuna speranza, e soccombi in un bagno di sangue.\n
            )"},
                    Ending{"HidingFromTheMonsters", MONSTERS_OUT_IN_THE_HALL + R"(
            > nasconditi dietro il paravento
            Tenti di scappare nascondendoti dietro al paravento... ma... \nPremi <INVIO>
            >
            \nZarovidezo e' ormai vicinissimo e ti attacca senza esitazione.\nNon hai alcuna speranza
            )"},
                    Ending{"ShootingTheRididovaWithoutSurprise", R"(
            > estrai pistola
            >
            )" + MONSTERS_OUT_IN_THE_HALL + R"(
            > spara al rididova
            Stai per premere il grilletto...\nPremi <INVIO>
            >
            ...ma Zarovidezo aveva visto la pistola, e si aspettava questa mossa.\nPremi <INVIO>
            >
            In un attimo il pinguino ti e' addosso
            >
            )"},
                    Ending{"JumpingOutBeforeTheMonstersGivesNoSurprise", TRAPPED + R"(
            > nasconditi paravento
            > esci
            \nSei nella Sala Azzurra.\nVedo una cella.\n\nQualcosa afferra le sbarre
            !Balzi fuori
            > estrai pistola
            Dove hai messo la pistola?
            >
            Dal buio emerge una figura minacciosa...
            >
            >
            >
            >
            >
            >
            >
            > uccidi il rididova
            Stai per premere il grilletto...\n
            >
            >
            >
            )"},
                    Ending{"ShootingTheRididovaWithTheRevolverPocketed", TRAPPED + R"(
            > nasconditi paravento
            > g
            > g
            >
            >
            > esci
            >
            >
            >
            Vedo lo Rididova.
            !Hai la pistola in pugno
            > spara rididova
            Dove hai messo la pistola?
            >
            Ma e' troppo tardi!\n\nZarovidezo e' ormai vicinissimo
            )"},
                    Ending{"FumblingForThePocketedRevolver", MONSTERS_OUT_IN_THE_HALL + R"(
            > usa la pistola con zarovidezo
            Dove hai messo la pistola? Non ricordi piu' in quale tasca...\n
            >
            Ma e' troppo tardi!\n\nZarovidezo e' ormai vicinissimo e ti attacca senza esitazione.\n
            )"},
                    Ending{"ShootingZarovidezoWithoutSurprise", RIDIDOVA_DEAD + R"(
            > spara al pinguino
            Premi il grilletto. Un violento sparo echeggia nella stanza...\n
            >
            ...ma Zarovidezo aveva visto la pistola, e si aspettava questa mossa.\n
            >
            Non hai il tempo per renderti conto di averlo mancato.
            >
            )"},
                    Ending{"ShootingZarovidezoBeforeTheRididova", SURPRISE + R"(
            > attacca tux
            Premi il grilletto. Un violento sparo echeggia nella stanza...\n
            >
            Zarovidezo, colto di sorpresa, cade al suolo in una pozza di sangue.\n
            >
            Sul volto dello Rididova appare un'espressione d'orrore:\n- No! La mia creaturaaaaaa!\n
            >
            Il cadavere di Zarovidezo inizia a trasformarsi...
            >
            Ma non hai tempo di formularlo:
            )"},
                    Ending{"AttackingTheRididovaBareHanded", R"(
            > lascia pistola
            Ok.
            )" + MONSTERS_OUT_IN_THE_HALL + R"(
            # Row 32: two words of the Rididova's term. Without the revolver it is no shot.
            > spara al gatto schifoso
            Senza una pistola non puoi sparare!\n
            > uccidi quel gatto
            Non conosco la parola 'QUEL'.\n
            > ammazza lo rididova
            Tenti di ammazzare lo Rididova a mani nude
            )"},
                    Ending{"AttackingZarovidezoBareHanded", R"(
            > lascia pistola
            )" + MONSTERS_OUT_IN_THE_HALL + R"(
            > spara al pinguino
            Senza una pistola non puoi sparare!\n
            > colpisci zarovidezo
            Tenti di ammazzare Zarovidezo a mani nude
            )"},
                    Ending{"SecondPhraseWhileTheRididovaLives", MONSTERS_OUT_IN_THE_HALL + R"(
            > logiciel libre
            Pronunci solennemente l'incantesimo...\nImprovvisamente l'enorme pinguino arresta la sua avanzata.\nSul volto dello Rididova appare un'espressione d'orrore:\n- No! La mia creaturaaaaaa!\n
            >
            Zarovidezo inizia a trasformarsi...
            >
            Ma non hai tempo di formularlo:
            )"}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });
