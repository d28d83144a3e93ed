#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>

namespace ternorbis {

using namespace terms;

namespace {

const char* const WHICH_DIRECTION = "Dimmi la direzione: N S E O A B";
const char* const WHAT = "Che cosa?";
const char* const DOES_NOT_MOVE = "Non si sposta.";
const char* const BAD_IDEA = "Non mi sembra una buona idea.";
const char* const HOW_DARE_YOU = "A me?!? Come osi insultarmi?";

}  // namespace

void OrbisGame::SetupStandardVocabulary(WorldTables& tables) {
    standardVocabulary = true;
    tables.AddTerm(NORTH, "n nord");
    tables.AddTerm(SOUTH, "s sud");
    tables.AddTerm(EAST, "e est");
    tables.AddTerm(WEST, "o ovest");
    tables.AddTerm(UP, "a alto");
    tables.AddTerm(DOWN, "b basso");
    tables.AddTerm(GO, "vai");
    tables.AddTerm(TAKE, "prendi raccogli afferra");
    tables.AddTerm(DROP, "lascia posa");
    tables.AddTerm(LOOK, "g guarda esamina");
    tables.AddTerm(INVENTORY, "i cosa inventario");
    tables.AddTerm(LOAD, "carica riprendi");
    tables.AddTerm(SAVE, "salva registra");
    tables.AddTerm(QUIT, "basta fine");
    tables.AddTerm(RESTART, "ricomincia riparti");
    tables.AddTerm(INSTRUCTIONS, "istruzioni aiuto");
    tables.AddTerm(GIVE, "dai consegna");
    tables.AddTerm(OPEN, "apri spalanca");
    tables.AddTerm(WAIT, "aspetta attendi");
    tables.AddTerm(SLEEP, "dormi riposa riposati");
    tables.AddTerm(TALK, "parla dialoga conversa interroga");
    tables.AddTerm(JUMP, "salta saltella");
    tables.AddTerm(SHOUT, "urla grida");
    tables.AddTerm(SING, "canta intona canticchia");
    tables.AddTerm(FLEE, "scappa fuggi");
    tables.AddTerm(RUN, "corri ");
    tables.AddTerm(SWEAR, "merda cazzo");
    tables.AddTerm(INSULT, "insulta offendi");
    tables.AddTerm(INSULT_NARRATOR,
                   "scemo stupido idiota cretino imbecille deficiente babbeo tonto somaro asino "
                   "ebete fesso citrullo scimunito allocco zuccone");
    tables.AddTerm(KILL, "uccidi ammazza assassina");
    tables.AddTerm(ATTACK, "attacca colpisci picchia");
    tables.AddTerm(KILL_ONESELF, "muori ammazzati suicidati ucciditi sparati");
    tables.AddTerm(USE, "usa adopera");
    tables.AddTerm(EAT, "mangia divora ingoia");
    tables.AddTerm(DRINK, "bevi");
    tables.AddTerm(MOVE, "sposta muovi");
    tables.AddTerm(PULL, "tira");
    tables.AddTerm(PUSH, "premi spingi schiaccia");
    tables.AddTerm(GO_IN, "entra");
    tables.AddTerm(GO_OUT, "esci vattene");

    tables.AddIgnorableWords("il lo i gli la le l un una uno");
    tables.AddIgnorableWords(
        "di a da ad al all allo agli alla alle con su sul sull sulla sulle sugli in nel");

    auto& actions = standardActions;
    actions.AddFunctionAction(ANYWHERE, NORTH, &OrbisGame::GoNorth);
    actions.AddFunctionAction(ANYWHERE, SOUTH, &OrbisGame::GoSouth);
    actions.AddFunctionAction(ANYWHERE, EAST, &OrbisGame::GoEast);
    actions.AddFunctionAction(ANYWHERE, WEST, &OrbisGame::GoWest);
    actions.AddFunctionAction(ANYWHERE, UP, &OrbisGame::GoUp);
    actions.AddFunctionAction(ANYWHERE, DOWN, &OrbisGame::GoDown);
    actions.AddMessageAction(ANYWHERE, GO, "Dimmi la direzione: N, S, E, O, A, B");
    actions.AddMessageAction(
        ANYWHERE, GO, ANY_TERM,
        "Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B");
    actions.AddMessageAction(ANYWHERE, GO_OUT,
                             "Dimmi la direzione: N S E O A B.\nPer uscire dal gioco digita FINE.");
    actions.AddMessageAction(ANYWHERE, GO_IN, WHICH_DIRECTION);
    actions.AddMessageAction(ANYWHERE, GO_OUT, ANY_TERM, WHICH_DIRECTION);
    actions.AddMessageAction(ANYWHERE, GO_IN, ANY_TERM, WHICH_DIRECTION);
    actions.AddFunctionAction(ANYWHERE, LOOK, &OrbisGame::Look);
    actions.AddFunctionAction(ANYWHERE, LOOK, ANY_TERM, &OrbisGame::LookAt);
    actions.AddFunctionAction(ANYWHERE, INVENTORY, &OrbisGame::Inventory);
    actions.AddMessageAction(ANYWHERE, TAKE, "Magari dimmi anche cosa vuoi prendere...");
    actions.AddMessageAction(ANYWHERE, DROP, "Dimmi di quale oggetto vuoi sbarazzarti.");
    actions.AddFunctionAction(ANYWHERE, TAKE, ANY_TERM, &OrbisGame::Take);
    actions.AddFunctionAction(ANYWHERE, DROP, ANY_TERM, &OrbisGame::Drop);
    actions.AddFunctionAction(ANYWHERE, SAVE, &OrbisGame::SaveGame);
    actions.AddFunctionAction(ANYWHERE, LOAD, &OrbisGame::LoadGameCommand);
    actions.AddFunctionAction(ANYWHERE, QUIT, &OrbisGame::Quit);
    actions.AddFunctionAction(ANYWHERE, RESTART, &OrbisGame::Restart);
    actions.AddFunctionAction(ANYWHERE, INSTRUCTIONS, &OrbisGame::ShowInstructions);
    actions.AddMessageAction(ANYWHERE, GIVE,
                             "Dimmi: 'dai <oggetto>', oppure 'dai <oggetto> a <qualcuno>'.");
    actions.AddMessageAction(ANYWHERE, GIVE, ANY_TERM, BAD_IDEA);
    actions.AddMessageAction(ANYWHERE, GIVE, ANY_TERM, ANY_TERM, BAD_IDEA);
    actions.AddMessageAction(ANYWHERE, OPEN, "Devi dirmi anche che cosa vuoi aprire!!!");
    actions.AddMessageAction(ANYWHERE, OPEN, ANY_TERM, "Ma ti sembra che si possa aprire?!?");
    actions.AddFunctionAction(ANYWHERE, WAIT, &OrbisGame::Wait);
    actions.AddMessageAction(ANYWHERE, SLEEP, "Ma ti sembra il momento di fare un pisolino?");
    actions.AddMessageAction(ANYWHERE, TALK, "Parlare da soli e' il primo sintomo della pazzia.");
    actions.AddFunctionAction(ANYWHERE, TALK, ANY_TERM, &OrbisGame::TalkTo);
    actions.AddMessageAction(ANYWHERE, JUMP,
                             "Salti sul posto due o tre volte, ma non succede niente.");
    actions.AddMessageAction(ANYWHERE, SHOUT, "Senti solo l'eco della tua voce.");
    actions.AddMessageAction(ANYWHERE, SING, "Non ci provare, sei stonato come una campana.");
    actions.AddMessageAction(ANYWHERE, FLEE, "Paura, eh? Dimmi in che direzione vuoi scappare.");
    actions.AddMessageAction(ANYWHERE, RUN, "Hai fretta? Dimmi in che direzione vuoi correre.");
    actions.AddMessageAction(ANYWHERE, SWEAR, "Non dire parolacce, maleducato!");
    actions.AddMessageAction(ANYWHERE, INSULT, "Non e' una bella cosa, ma... chi vuoi insultare?");
    actions.AddFunctionAction(ANYWHERE, INSULT, ANY_TERM, &OrbisGame::Insult);
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, HOW_DARE_YOU);
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, INSULT_NARRATOR, HOW_DARE_YOU);
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, SWEAR, HOW_DARE_YOU);
    actions.AddMessageAction(ANYWHERE, KILL, "Vuoi uccidere qualcuno?!? Chi?");
    actions.AddFunctionAction(ANYWHERE, KILL, ANY_TERM, &OrbisGame::Attack);
    actions.AddMessageAction(ANYWHERE, ATTACK, "Chi? Che cosa? Insomma, spiegati!");
    actions.AddFunctionAction(ANYWHERE, ATTACK, ANY_TERM, &OrbisGame::Attack);
    actions.AddMessageAction(ANYWHERE, KILL_ONESELF, "Scherzi? Hai una missione da compiere.");
    actions.AddMessageAction(ANYWHERE, USE, "Usa cosa? Usa il cervello? Usa e getta? U.S.A.?");
    actions.AddMessageAction(ANYWHERE, USE, ANY_TERM, "Cosa ci devo fare? Sii piu' specifico.");
    actions.AddMessageAction(ANYWHERE, USE, ANY_TERM, ANY_TERM, "Non sembra funzionare.");
    actions.AddMessageAction(ANYWHERE, EAT, WHAT);
    actions.AddMessageAction(ANYWHERE, DRINK, WHAT);
    actions.AddMessageAction(ANYWHERE, EAT, ANY_TERM, "Non e' una cosa che si mangia.");
    actions.AddMessageAction(ANYWHERE, DRINK, ANY_TERM, "Non e' una cosa che si beve.");
    actions.AddMessageAction(ANYWHERE, MOVE, WHAT);
    actions.AddMessageAction(ANYWHERE, PULL, WHAT);
    actions.AddMessageAction(ANYWHERE, PUSH, WHAT);
    actions.AddMessageAction(ANYWHERE, MOVE, ANY_TERM, DOES_NOT_MOVE);
    actions.AddMessageAction(ANYWHERE, PULL, ANY_TERM, DOES_NOT_MOVE);
    actions.AddMessageAction(ANYWHERE, PUSH, ANY_TERM, DOES_NOT_MOVE);
}

}  // namespace ternorbis
