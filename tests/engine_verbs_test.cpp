/*
 * Runs the test world through transcripts that fix the reply of each standard verb: the insult and
 * swear words, the stock answers given when no game action applies, the command shapes that are
 * not understood, and how look, take, drop and inventory depend on where an object is. Talk,
 * insult and attack answer by the kind of the object named: plain, thing, plant, animal or person.
 * The last test shows game actions taking a command before the standard ones, but only where they
 * are bound.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/EngineTestWorld.h"

using namespace ternorbis;

// Each of the narrator's sixteen insults, and each of the two swear words, is a word the
// player can type.
TEST(EngineVerbs, EveryInsultAndSwearWordIsUnderstood) {
    // Sixteen insults, all given the same reply. Each one becomes a typed line followed by its
    // expected line.
    const char* const insults[] = {
        "scemo",  "stupido", "idiota", "cretino", "imbecille", "deficiente", "babbeo",  "tonto",
        "somaro", "asino",   "ebete",  "fesso",   "citrullo",  "scimunito",  "allocco", "zuccone"};
    std::string script = "> 1\n";
    for (const char* insult : insults) {
        // The doubled backslash keeps the transcript's own \n escape inside an ordinary string
        // literal.
        script += std::string("> ") + insult + "\nA me?!? Come osi insultarmi?\\n\n";
    }
    for (const char* swear : {"merda", "cazzo"}) {
        script += std::string("> ") + swear + "\nNon dire parolacce, maleducato!\\n\n";
    }
    EXPECT_TRANSCRIPT(TestWorld, script);
}

// Every stock reply, typed in the atrium, where no game action answers these commands.
TEST(EngineVerbs, StockRepliesOfTheStandardActions) {
    // In the atrium no game action applies to these commands, so every reply comes from the
    // standard actions. A repeated command such as 'vai nuvola' answers the same both times.
    // 'esci' alone points to FINE, while 'esci nord' does not.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > vai
        Dimmi la direzione: N, S, E, O, A, B\n
        > vai nuvola
        Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B\n
        > vai nuvola
        Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B\n
        > corri
        Hai fretta? Dimmi in che direzione vuoi correre.\n
        > esci
        Dimmi la direzione: N S E O A B.\nPer uscire dal gioco digita FINE.\n
        > esci nord
        Dimmi la direzione: N S E O A B\n
        !FINE
        > vattene
        Dimmi la direzione: N S E O A B.\nPer uscire dal gioco digita FINE.\n
        > entra
        Dimmi la direzione: N S E O A B\n
        > entra porta
        Dimmi la direzione: N S E O A B\n
        > prendi
        Magari dimmi anche cosa vuoi prendere...\n
        > lascia
        Dimmi di quale oggetto vuoi sbarazzarti.\n
        > dai
        Dimmi: 'dai <oggetto>', oppure 'dai <oggetto> a <qualcuno>'.\n
        > consegna chiave
        Non mi sembra una buona idea.\n
        > apri
        Devi dirmi anche che cosa vuoi aprire!!!\n
        > spalanca chiave
        Ma ti sembra che si possa aprire?!?\n
        > parla
        Parlare da soli e' il primo sintomo della pazzia.\n
        > salta
        Salti sul posto due o tre volte, ma non succede niente.\n
        > grida
        Senti solo l'eco della tua voce.\n
        > canticchia
        Non ci provare, sei stonato come una campana.\n
        > fuggi
        Paura, eh? Dimmi in che direzione vuoi scappare.\n
        > merda
        Non dire parolacce, maleducato!\n
        > offendi
        Non e' una bella cosa, ma... chi vuoi insultare?\n
        > stupido
        A me?!? Come osi insultarmi?\n
        > stupido idiota
        A me?!? Come osi insultarmi?\n
        > scemo cazzo
        A me?!? Come osi insultarmi?\n
        > ammazza
        Vuoi uccidere qualcuno?!? Chi?\n
        > picchia
        Chi? Che cosa? Insomma, spiegati!\n
        > suicidati
        Scherzi? Hai una missione da compiere.\n
        > usa
        Usa cosa? Usa il cervello? Usa e getta? U.S.A.?\n
        > adopera chiave
        Cosa ci devo fare? Sii piu' specifico.\n
        > usa chiave porta
        Non sembra funzionare.\n
        > mangia
        Che cosa?\n
        > bevi
        Che cosa?\n
        > divora chiave
        Non e' una cosa che si mangia.\n
        > bevi chiave
        Non e' una cosa che si beve.\n
        > sposta
        Che cosa?\n
        > tira
        Che cosa?\n
        > spingi
        Che cosa?\n
        > muovi porta
        Non si sposta.\n
    )");
}

// Commands whose shape no standard action has.
TEST(EngineVerbs, CommandsOfAnUnlistedShapeAreNotUnderstood) {
    // Each line uses known words in a shape the standard actions do not list, so it gets 'Non ho
    // capito.' instead of what a shorter form would run. 'n nord' is not a move, and 'fine nord'
    // does not ask about quitting.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > corri nord
        Non ho capito.\n
        > n nord
        Non ho capito.\n
        !Di qui
        > fine nord
        Non ho capito.\n
        !Sei sicuro
        > stupido porta
        Non ho capito.\n
        > prendi chiave porta
        Non ho capito.\n
        > usa chiave porta nuvola
        Non ho capito.\n
        > inventario chiave
        Non ho capito.\n
    )");
}

TEST(EngineVerbs, LookTakeDropAndInventory) {
    // Taking depends on kind. The door and the oven answer 'Stai scherzando?', the fern has its
    // own refusal, and the cat and the chef share one. Once taken, the key leaves the room's list;
    // dropped in the garden, it joins the garden's list instead of the atrium's.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > inventario
        Possiedi:\n- Un bel nulla.\n
        > guarda porta
        Non vedo niente di speciale.\n
        > esamina chiave
        Una piccola chiave d'ottone.\n
        > g nuvola
        Non ho capito. Cosa vuoi guardare?!?\n
        > lascia chiave
        Non l'hai con te.\n
        > lascia nuvola
        Non ho capito. Cosa vuoi lasciare?!?\n
        > prendi nord
        Non ho capito. Cosa vuoi prendere?!?\n
        > prendi porta
        Stai scherzando?\n
        > raccogli chiave
        Fatto.\n\nSei nell'atrio.\nVedo una porta.\n
        !Vedo una chiave
        > afferra chiave
        Ce l'hai gia'.\n
        > e
        \nSei in giardino.\nVedo una felce.\nVedo un gatto.\nVedo un sasso.\n
        > prendi felce
        Lascia quella pianta li' dov'e'.\n
        > prendi gatto
        Non vuole farsi prendere.\n
        > prendi sasso
        Fatto.\n
        > cosa
        Possiedi:\n- una chiave\n- un sasso\n
        > posa chiave
        Fatto.\n\nSei in giardino.\nVedo una chiave.\nVedo una felce.\n
        > i
        Possiedi:\n- un sasso\n
        !- una chiave
        > posa sasso
        > o
        \nSei nell'atrio.\nVedo una porta.\n
        !Vedo una chiave
        > n
        > prendi cuoco
        Non vuole farsi prendere.\n
        > prendi forno
        Stai scherzando?\n
        > guarda cuoco
        Un cuoco dal cappello bianco.\n
    )");
}

TEST(EngineVerbs, TalkInsultAndAttackAnswerByKind) {
    // On plain objects and things, 'uccidi' and 'assassina' answer 'Stai scherzando?' while
    // 'attacca' and 'colpisci' give the warning. On the cat and the chef, both groups give the
    // same reply.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        # Plain (the door) and thing (the key).
        > parla con la porta
        Stai scherzando?\n
        > parla chiave
        Hai una bella fantasia, davvero!\n
        > insulta porta
        Stai scherzando?\n
        > insulta chiave
        Non credo che gli oggetti si offendano se insultati.\n
        > uccidi porta
        Stai scherzando?\n
        > attacca porta
        Non e' una buona idea, credimi.\n
        > assassina chiave
        Stai scherzando?\n
        > colpisci chiave
        Non e' una buona idea, credimi.\n
        > parla nuvola
        Non ho capito. Con chi vuoi parlare?!?\n
        > insulta nuvola
        Non ho capito. Chi vuoi insultare?!?\n
        > uccidi nuvola
        Non ho capito. Chi vuoi uccidere?!?\n
        > attacca nuvola
        Non ho capito. Chi vuoi uccidere?!?\n
        # Plant and animal.
        > e
        > dialoga felce
        Adesso vuoi pure parlare con le piante?\n
        > conversa gatto
        Quest'avventura non si intitola 'Il dottor Dolittle'.\n
        > insulta felce
        Non si insultano le piante!\n
        > insulta gatto
        Povera bestia, che male ti ha fatto?\n
        > uccidi felce
        Perche' vorresti fare del male ad una pianta innocente?\n
        > attacca gatto
        Povera bestia, che male ti ha fatto?\n
        # Person.
        > o
        > n
        > interroga cuoco
        Non sembra voler parlare con te.\n
        > insulta cuoco
        Non mi sembra una buona idea.\n
        > uccidi cuoco
        Che male ti ha fatto, scusa?\n
        > attacca il cuoco
        Che male ti ha fatto, scusa?\n
    )");
}

TEST(EngineGameActions, ShadowStandardActionsWhereTheyApply) {
    // Game actions answer first wherever they match: 'dormi' and the push reply in both rooms, but
    // 'salta' only in the garden. 'tira porta' against 'tira chiave' shows the first matching game
    // action winning over a later, more specific one. The oven and the cake show replies that
    // depend on state.
    EXPECT_TRANSCRIPT(TestWorld, R"(
        > 1
        > dormi
        Russi sonoramente per un'ora.\n
        !pisolino
        > apri porta
        La porta e' chiusa a chiave.\n
        !Ma ti sembra
        # Bound to the garden: the standard jump answers elsewhere.
        > salta
        Salti sul posto due o tre volte, ma non succede niente.\n
        > mangia chiave
        Non e' una cosa che si mangia.\n
        # The first of two matching actions wins, even when a later one is more specific.
        > tira porta
        La porta non si apre tirando.\n
        > tira chiave
        Tiri con tutte le forze, invano.\n
        !Non si sposta
        > premi porta
        Spingi, ma non succede nulla.\n
        > n
        > premi forno
        Spingi, ma non succede nulla.\n
        !si accende
        > accendi
        Non ho capito.\n
        > accendi forno
        Accendi il forno: dentro c'e' una torta!\n
        > accendi forno
        Il forno e' gia' acceso.\n
        > mangia la torta
        Buonissima! Ne mangi una fetta.\n
        !Non e' una cosa
        > dormi
        Russi sonoramente per un'ora.\n
    )");
}
