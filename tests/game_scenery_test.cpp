/*
 * Checks what Bitmancer shows when the player examines things. Two parameterized suites play
 * scripted games from a known starting road and compare the replies: one covers scenery nouns
 * place by place, the other covers the other names of objects. The last two tests skip play
 * entirely. They build the world through a subclass that exposes the game's world-building hook,
 * then check the scenery table itself: the form of each reply, and the rule that a scenery word
 * does not hide a vocabulary word except in the listed places.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <ternorbis/console/ScriptedIOManager.h>
#include <ternorbis/engine/World.h>
#include "game/Bitmancer.h"
#include "tests/BitmancerRoads.h"
#include "tests/Transcript.h"

using namespace ternorbis;

using namespace BitmancerIds;

namespace {

// One named scenario. The name becomes the test's suffix through CaseName, and the script is a
// starting road such as NEW_GAME with more typed lines and expected replies appended.
struct SceneryCase {
    const char* name;
    std::string script;
};

// Googletest uses the returned string as the suffix of each instance's name, so every name must be
// unique within its suite and made only of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<SceneryCase>& info) {
    return info.param.name;
}

// Googletest finds this overload by argument-dependent lookup and uses it to print a failing
// parameter. Only the name is printed, so the long script does not flood the failure message.
void PrintTo(const SceneryCase& play, std::ostream* out) {
    *out << play.name;
}

// Bitmancer with its world-building hook open, to read the tables it fills.
class BitmancerTables : public Bitmancer {
public:
    // Bitmancer's constructor takes ownership of an IO manager through the unique_ptr. A
    // ScriptedIOManager built with no lines meets that need, since only the building hook is used
    // here.
    BitmancerTables() : Bitmancer(std::make_unique<ScriptedIOManager>()) {}
    void Build(WorldTables& tables) { BuildWorld(tables); }
};

// A World that fills itself. The BitmancerTables temporary lives only for the Build call, and the
// tests then read the entries it left in this World's tables.
struct BuiltWorld : World {
    BuiltWorld() {
        // The WorldTables is built over *this, so the entries that BuildWorld writes through it
        // land in this object.
        WorldTables tables(*this);
        BitmancerTables().Build(tables);
    }
};

}  // namespace

// Examining a noun of the texts shows what the player sees there; the same word elsewhere is
// not seen, and the words the place's actions need keep their meaning.
class BitmancerScenery : public testing::TestWithParam<SceneryCase> {};

// Each instance plays its script through a whole Bitmancer game and reports every line whose reply
// does not match.
TEST_P(BitmancerScenery, Answer) {
    EXPECT_TRANSCRIPT(Bitmancer, GetParam().script);
}

// The Atrium and KitchenAndPantry cases show both sides of the chosen shadowings listed in the
// table test below. In the atrium, "cucina" and "dispensa" answer as scenery. In the kitchen,
// "cucina" typed alone is still the verb and asks "Che cosa?". In the pantry, "dispensa" means the
// wardrobe and can be opened.
INSTANTIATE_TEST_SUITE_P(Places, BitmancerScenery,
                         testing::Values(SceneryCase{"Atrium", NEW_GAME + R"(
            > esamina gli affreschi
            Cosi' sbiaditi che non si capisce piu' cosa rappresentino
            !Non ho capito
            > guarda lo scalone
            Uno scalone monumentale, fatto apposta per le entrate a effetto.\n
            > guarda la scala
            Uno scalone monumentale
            > guarda le pareti
            Altissime, e coperte di affreschi sbiaditi da cima a fondo.\n
            > esamina l'angolo
            Nell'angolo troneggia il ficus
            > esamina l'uscita
            Di li' si esce dalla villa.
            # The kitchen and the pantry are places from here, not the verb nor the wardrobe.
            > guarda la cucina
            Da qui se ne intravede appena un pezzetto, a sud.
            > guarda la dispensa
            Uno sgabuzzino, a nord.
            !Qui non ne vedo
            > guarda le scritte
            Lettere contorte, in una lingua incomprensibile.
            > esamina la scrivania
            SCRIVANIA? Qui non ne vedo.\n
            > guarda i disegni
            DISEGNI? Qui non ne vedo.\n
            )"},
                                         SceneryCase{"KitchenAndPantry", NEW_GAME + R"(
            > s
            > guarda la cucina
            Piccola e senza pretese.
            > cucina
            Che cosa?\n
            > esamina gli affreschi
            AFFRESCHI? Qui non ne vedo.\n
            > n
            > n
            > guarda lo sgabuzzino
            Squallido resta squallido, comunque lo si voglia chiamare.\n
            # In the pantry "dispensa" is the wardrobe.
            > guarda la dispensa
            L'armadio della dispensa e' vecchio e tarlato.\n
            > apri dispensa
            Dentro l'armadio c'e' un pollo!\n
            )"},
                                         SceneryCase{"BlueHallAndBehindTheScreen",
                                                     IN_THE_BLUE_HALL + R"(
            > guarda i disegni
            Cerchi, triangoli, spirali... quasi tutti di un blu elettrico.
            > guarda le pareti
            Scrostate, e tappezzate di strani disegni geometrici.
            !Altissime
            > guarda le sbarre
            Grosse sbarre di ferro, un po' arrugginite. Dietro, solo buio.\n
            > esamina l'angolo
            Quattro angoli, come in ogni stanza che si rispetti.
            > guarda lo scalone
            SCALONE? Qui non ne vedo.\n
            > guarda i camaleonti
            CAMALEONTI? Qui non ne vedo.\n
            > guarda paravento
            Non ci vedo niente di speciale...\nForse, dietro c'e' qualcosa di interessante!\n
            > nasconditi dietro il paravento
            Ti aspettavi chissa' che cosa
            > guarda i camaleonti
            Camaleonti verdi su fondo rosso.
            > guarda il nascondiglio
            Come nascondiglio non e' male.
            > guarda il paravento
            E' tutto rosso, decorato con immagini di camaleonti verdi.\n
            > esci
            \nSei nella Sala Azzurra.\n
            )"},
                                         SceneryCase{"StudyAndLanding", IN_THE_STUDY + R"(
            > guarda la scrivania
            Preziosa, in legno massiccio.
            > guarda il cartello
            C'e' scritto 'Studio', nel caso avessi ancora qualche dubbio.\n
            > esamina la stanza
            Tutto qui dentro e' austero
            > guarda lo studio
            Tutto qui dentro e' austero
            > s
            > guarda lo studio
            Sta oltre la porta, a nord. Almeno, cosi' dice la scritta.\n
            > guarda la scritta
            Dice 'Studio'. Chiaro, conciso... austero, direi.\n
            > guarda il pianerottolo
            Un pianerottolo qualunque.
            > guarda la scrivania
            SCRIVANIA? Qui non ne vedo.\n
            > guarda la porta
            Dalla porta vedi lo studio.\n
            )"}),
                         CaseName);

// Other names of objects, from their own texts, are the objects wherever they are in view.
class BitmancerSynonyms : public testing::TestWithParam<SceneryCase> {};

TEST_P(BitmancerSynonyms, Answer) {
    EXPECT_TRANSCRIPT(Bitmancer, GetParam().script);
}

// In the penguin case, each empty line continues a scene. The road follows the walkthrough from
// the study until the penguin is in view, and only then is the monster examined.
INSTANTIATE_TEST_SUITE_P(Objects, BitmancerSynonyms,
                         testing::Values(SceneryCase{"PlantAndPotAreTheFicus", NEW_GAME + R"(
            > esamina la pianta
            E' una normalissima pianta di ficus.\nSul vaso sono incise delle parole arcane:\n\tLOGICIEL LIBRE\n
            > leggi il vaso
            \tLOGICIEL LIBRE\n
            > prendi la pianta
            Lascia quella pianta li' dov'e'.\n
            # Names of objects elsewhere are known words, not unknown ones.
            > guarda il manoscritto
            MANOSCRITTO? Qui non ne vedo.\n
            > guarda il mostro
            MOSTRO? Qui non ne vedo.\n
            )"},
                                         SceneryCase{"TheManuscriptIsTheBook", IN_THE_STUDY + R"(
            > esamina il manoscritto
            Un manoscritto polveroso, dall'aspetto antico.\n
            > leggi il manoscritto
            Sotto c'e' scritto, in caratteri gotici:\n\tGNU IS NOT UNIX\n
            > prendi il manoscritto
            > inventario
            - un libro\n
            )"},
                                         SceneryCase{"TheMonsterIsThePenguin", IN_THE_STUDY + R"(
            > leggi libro
            > s
            > b
            > accarezza cane
            >
            >
            >
            >
            > o
            > gnu is not unix
            >
            >
            > g
            > g
            > g
            >
            >
            >
            >
            >
            >
            >
            Vedo Zarovidezo il pinguino.\n
            > esamina il mostro
            Questo mostro ha un aspetto vagamente familiare...\n
            )"}),
                         CaseName);

// The replies are printed as they are, so they must read well on any terminal: plain ASCII,
// short lines, no blank line.
TEST(BitmancerSceneryTable, RepliesAreShortLinesOfPlainText) {
    const BuiltWorld world;
    // This assertion stops the test here, so an empty table cannot pass the loop below without
    // checking anything.
    ASSERT_FALSE(world.scenery.empty());
    for (const ObScenery& entry : world.scenery) {
        SCOPED_TRACE(entry.reply);
        for (const char c : entry.reply) {
            // Only newline and the printable ASCII range from space to tilde are accepted. Tabs,
            // carriage returns and every byte of a UTF-8 accented letter fail. The cast prints the
            // byte's value, which is negative where char is signed.
            EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "character " << static_cast<int>(c);
        }
        // getline splits at each newline. "A\nB" gives two lines, while "A\n\nB" gives three, and
        // its empty middle line fails the check below.
        std::istringstream lines(entry.reply);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            ++count;
            EXPECT_FALSE(line.empty());
            // The limit is strict, so a line may have at most 74 characters.
            EXPECT_LT(line.size(), 75u) << line;
        }
        EXPECT_LE(count, 2);
        // getline reports no empty last line for a reply such as "A\n", so a trailing newline has
        // to be checked on its own.
        EXPECT_NE(entry.reply.back(), '\n');
    }
}

// A scenery word takes the place of a vocabulary word there, so one that an action of the place
// needs would silently break it; the few that shadow a word were chosen where it is harmless.
TEST(BitmancerSceneryTable, WordsShadowNoVocabularyWordButWhereChosen) {
    const BuiltWorld world;
    // Maps each word to the id of a term that uses it. emplace keeps the first term found when
    // several terms share a word, so the failure message names only one of them.
    std::map<std::string, int> vocabulary;
    for (const auto& term : world.terms) {
        for (const std::string& word : term.second.GetWords()) {
            vocabulary.emplace(word, term.first);
        }
    }
    // These are exactly the three pairs that the Atrium and KitchenAndPantry transcripts exercise.
    // Words are compared as these uppercase strings, so both the vocabulary and the scenery must
    // store them this way for a match.
    const std::set<std::pair<int, std::string>> chosen = {
        {KITCHEN, "CUCINA"}, {ATRIUM, "CUCINA"}, {ATRIUM, "DISPENSA"}};
    // This set spans all entries, so the same word listed twice for one location fails even when
    // it sits in two separate entries. The same word in different locations is allowed: "angolo"
    // answers in both the atrium and the Blue Hall.
    std::set<std::pair<int, std::string>> seen;
    for (const ObScenery& entry : world.scenery) {
        // An entry for a location id that the world does not hold could never be reached in play.
        EXPECT_TRUE(world.locations.Contains(entry.location)) << entry.location;
        for (const std::string& word : entry.words) {
            const std::pair<int, std::string> here{entry.location, word};
            SCOPED_TRACE(word + " in location " + std::to_string(entry.location));
            // insert reports false in .second when the pair was already present.
            EXPECT_TRUE(seen.insert(here).second) << "twice in one place";
            EXPECT_FALSE(world.ignorableWords.Contains(word)) << "never reaches the scenery";
            if (vocabulary.count(word) != 0) {
                // Requires the pair to be in the chosen set. A word that shadows a term anywhere
                // else fails, and the message names the term.
                EXPECT_EQ(chosen.count(here), 1u) << "shadows term " << vocabulary.at(word);
            }
        }
    }
}
