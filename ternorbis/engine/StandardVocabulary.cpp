/*
 * Sets up the engine's standard Italian vocabulary and the replies that the standard verbs give
 * anywhere in the world. SetupStandardVocabulary gives each term id from StandardTerms.h its
 * words, as one space-separated string per term, adds articles and prepositions as ignorable
 * words, and sets standardVocabulary. AddStandardActions fills standardActions with entries keyed
 * by place, verb term and up to two further terms. Each entry is either a fixed message or an
 * OrbisGame member function. Every entry uses ANYWHERE, and ANY_TERM stands for whatever object
 * term the command has.
 */
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>

namespace ternorbis {

using namespace terms;

void OrbisGame::SetupStandardVocabulary(WorldTables& tables) {
    standardVocabulary = true;
    // Each string lists one term's words separated by spaces; one-letter forms such as n and s
    // stand beside the full direction words.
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
    // A long list of insults aimed at the narrator is kept under one id, so that the actions below
    // give every one of them the same reply.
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

    // Articles, including the elided l, come first; the next call adds simple and combined
    // prepositions such as sul and nel.
    tables.AddIgnorableWords("il lo i gli la le l un una uno");
    tables.AddIgnorableWords(
        "di a da ad al all allo agli alla alle con su sul sull sulla sulle sugli in nel");
}

void OrbisGame::AddStandardActions() {
    // Each entry keys on place, verb and optional further terms, and holds either a member
    // function of OrbisGame or a fixed message.
    auto& actions = standardActions;
    // Each direction is a full verb by itself and has its own move method.
    actions.AddFunctionAction(ANYWHERE, NORTH, &OrbisGame::GoNorth);
    actions.AddFunctionAction(ANYWHERE, SOUTH, &OrbisGame::GoSouth);
    actions.AddFunctionAction(ANYWHERE, EAST, &OrbisGame::GoEast);
    actions.AddFunctionAction(ANYWHERE, WEST, &OrbisGame::GoWest);
    actions.AddFunctionAction(ANYWHERE, UP, &OrbisGame::GoUp);
    actions.AddFunctionAction(ANYWHERE, DOWN, &OrbisGame::GoDown);
    // GO alone asks where to go, and GO followed by any term gets a stock reply; in these entries,
    // movement happens only through the direction terms.
    actions.AddMessageAction(ANYWHERE, GO, Message(messages::GO_WHERE));
    actions.AddMessageAction(ANYWHERE, GO, ANY_TERM, Message(messages::GO_TO_PLACE));
    // Going out with no object gives GO_OUT, while going in, or going out or in with any term,
    // asks which direction instead.
    actions.AddMessageAction(ANYWHERE, GO_OUT, Message(messages::GO_OUT));
    actions.AddMessageAction(ANYWHERE, GO_IN, Message(messages::WHICH_DIRECTION));
    actions.AddMessageAction(ANYWHERE, GO_OUT, ANY_TERM, Message(messages::WHICH_DIRECTION));
    actions.AddMessageAction(ANYWHERE, GO_IN, ANY_TERM, Message(messages::WHICH_DIRECTION));
    actions.AddFunctionAction(ANYWHERE, LOOK, &OrbisGame::Look);
    actions.AddFunctionAction(ANYWHERE, LOOK, ANY_TERM, &OrbisGame::LookAt);
    actions.AddFunctionAction(ANYWHERE, INVENTORY, &OrbisGame::Inventory);
    // Taking or dropping with no object has a fixed reply; with an object, the Take and Drop
    // methods do the work.
    actions.AddMessageAction(ANYWHERE, TAKE, Message(messages::TAKE_NOTHING));
    actions.AddMessageAction(ANYWHERE, DROP, Message(messages::DROP_NOTHING));
    actions.AddFunctionAction(ANYWHERE, TAKE, ANY_TERM, &OrbisGame::Take);
    actions.AddFunctionAction(ANYWHERE, DROP, ANY_TERM, &OrbisGame::Drop);
    // LoadGameCommand lists the saved games in the current directory before it asks for a name to
    // load.
    actions.AddFunctionAction(ANYWHERE, SAVE, &OrbisGame::SaveGame);
    actions.AddFunctionAction(ANYWHERE, LOAD, &OrbisGame::LoadGameCommand);
    actions.AddFunctionAction(ANYWHERE, QUIT, &OrbisGame::Quit);
    actions.AddFunctionAction(ANYWHERE, RESTART, &OrbisGame::Restart);
    actions.AddFunctionAction(ANYWHERE, INSTRUCTIONS, &OrbisGame::ShowInstructions);
    actions.AddMessageAction(ANYWHERE, GIVE, Message(messages::GIVE_NOTHING));
    // Giving accepts one or two further terms and gives the same reply in both cases.
    actions.AddMessageAction(ANYWHERE, GIVE, ANY_TERM, Message(messages::GIVE));
    actions.AddMessageAction(ANYWHERE, GIVE, ANY_TERM, ANY_TERM, Message(messages::GIVE));
    actions.AddMessageAction(ANYWHERE, OPEN, Message(messages::OPEN_NOTHING));
    actions.AddMessageAction(ANYWHERE, OPEN, ANY_TERM, Message(messages::OPEN));
    actions.AddFunctionAction(ANYWHERE, WAIT, &OrbisGame::Wait);
    actions.AddMessageAction(ANYWHERE, SLEEP, Message(messages::SLEEP));
    actions.AddMessageAction(ANYWHERE, TALK, Message(messages::TALK_ALONE));
    actions.AddFunctionAction(ANYWHERE, TALK, ANY_TERM, &OrbisGame::TalkTo);
    actions.AddMessageAction(ANYWHERE, JUMP, Message(messages::JUMP));
    actions.AddMessageAction(ANYWHERE, SHOUT, Message(messages::SHOUT));
    actions.AddMessageAction(ANYWHERE, SING, Message(messages::SING));
    actions.AddMessageAction(ANYWHERE, FLEE, Message(messages::FLEE));
    actions.AddMessageAction(ANYWHERE, RUN, Message(messages::RUN));
    actions.AddMessageAction(ANYWHERE, SWEAR, Message(messages::SWEAR));
    actions.AddMessageAction(ANYWHERE, INSULT, Message(messages::INSULT_NOBODY));
    actions.AddFunctionAction(ANYWHERE, INSULT, ANY_TERM, &OrbisGame::Insult);
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, Message(messages::INSULT_NARRATOR));
    // A second insult word, or a swear word, after an insult word still gets the same reply as the
    // insult alone.
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, INSULT_NARRATOR,
                             Message(messages::INSULT_NARRATOR));
    actions.AddMessageAction(ANYWHERE, INSULT_NARRATOR, SWEAR, Message(messages::INSULT_NARRATOR));
    actions.AddMessageAction(ANYWHERE, KILL, Message(messages::KILL_NOBODY));
    // Kill and attack share the Attack method, which checks the verb term to choose its reply for
    // things.
    actions.AddFunctionAction(ANYWHERE, KILL, ANY_TERM, &OrbisGame::Attack);
    actions.AddMessageAction(ANYWHERE, ATTACK, Message(messages::ATTACK_NOBODY));
    actions.AddFunctionAction(ANYWHERE, ATTACK, ANY_TERM, &OrbisGame::Attack);
    actions.AddMessageAction(ANYWHERE, KILL_ONESELF, Message(messages::KILL_ONESELF));
    actions.AddMessageAction(ANYWHERE, USE, Message(messages::USE_NOTHING));
    actions.AddMessageAction(ANYWHERE, USE, ANY_TERM, Message(messages::USE));
    // Use takes zero, one or two further terms, and each count has its own reply.
    actions.AddMessageAction(ANYWHERE, USE, ANY_TERM, ANY_TERM, Message(messages::USE_WITH));
    // Eating, drinking, moving, pulling and pushing with no object ask what to act on; with any
    // object, each of them refuses.
    actions.AddMessageAction(ANYWHERE, EAT, Message(messages::ON_WHAT));
    actions.AddMessageAction(ANYWHERE, DRINK, Message(messages::ON_WHAT));
    actions.AddMessageAction(ANYWHERE, EAT, ANY_TERM, Message(messages::NOT_EDIBLE));
    actions.AddMessageAction(ANYWHERE, DRINK, ANY_TERM, Message(messages::NOT_DRINKABLE));
    actions.AddMessageAction(ANYWHERE, MOVE, Message(messages::ON_WHAT));
    actions.AddMessageAction(ANYWHERE, PULL, Message(messages::ON_WHAT));
    actions.AddMessageAction(ANYWHERE, PUSH, Message(messages::ON_WHAT));
    actions.AddMessageAction(ANYWHERE, MOVE, ANY_TERM, Message(messages::DOES_NOT_MOVE));
    actions.AddMessageAction(ANYWHERE, PULL, ANY_TERM, Message(messages::DOES_NOT_MOVE));
    actions.AddMessageAction(ANYWHERE, PUSH, ANY_TERM, Message(messages::DOES_NOT_MOVE));
}

}  // namespace ternorbis
