/*
 * Builds Bitmancer's world in one call to BuildWorld: the rooms and their exits, the words the
 * parser knows, the objects and their extra states, and the integer variables and timers that the
 * handlers read later. Each action ties a location (or ANYWHERE), a verb and up to two more terms
 * either to a fixed message or to a Bitmancer member function, and each timer gets a handler in
 * the same way. The standard vocabulary is set up first and the scenery last. Every word listed
 * for a term stands for that term's id, so all of its synonyms reach the same actions.
 */
#include "game/Bitmancer.h"

using namespace ternorbis;

using namespace BitmancerIds;

// The order of the actions is the order in which they are tried: a specific action must come
// before a general one with the same verb and length. Objects, variables and timers are
// registered next to the actions that first use them.
void Bitmancer::BuildWorld(WorldTables& world) {
    // Verbs such as T_OPEN, T_TAKE, T_LOOK and T_SWEAR are used below but never added here, so the
    // standard vocabulary must be in place before any action names them.
    SetupStandardVocabulary(world);
    auto& actions = gameActions;
    CheckActionsAtStartUp(gameActions, "Bitmancer's actions");

    // The six numbers after the texts are the rooms reached going north, south, east, west, up and
    // down, with 0 where there is no exit. The atrium has the pantry to the north and the kitchen
    // to the south, which matches the kitchen's single exit north to the atrium and the pantry's
    // exit south.
    world.AddLocation(KITCHEN, "Sei nella cucina.",
                      "Ti trovi in una cucina di modeste dimensioni. Niente di eccezionale, direi.",
                      ATRIUM, 0, 0, 0, 0, 0);
    world.AddLocation(
        ATRIUM, "Sei nell'atrio.",
        "L'atrio della villa e' veramente immenso. Le pareti sono coperte di\n"
        "affreschi sbiaditi, e in un angolo troneggia una splendida pianta di ficus.\n"
        "A sud si intravede una piccola cucina, a nord uno sgabuzzino; a est c'e'\n"
        "l'uscita, e uno scalone monumentale sale al piano di sopra.\n"
        "A ovest si apre un portale riccamente decorato, sorvegliato da un cane\n"
        "dall'aria feroce, che non ti toglie gli occhi di dosso.",
        PANTRY, KITCHEN, 0, BLUE_HALL, LANDING, 0);
    world.AddLocation(PANTRY, "Sei nella dispensa.",
                      "Una squallida dispensa, o sgabuzzino che dir si voglia.", 0, ATRIUM, 0, 0, 0,
                      0);
    world.AddLocation(BLUE_HALL, "Sei nella Sala Azzurra.",
                      "Questo doveva essere un tempo un salone sontuoso, ma ormai cade a pezzi:\n"
                      "sulle pareti scrostate qualcuno ha tracciato strani disegni geometrici,\n"
                      "quasi tutti di un blu elettrico.\n"
                      "\n"
                      "In un angolo c'e' una specie di cella. Nell'angolo opposto, un paravento\n"
                      "rosso fuoco fa a pugni con tutto il resto: l'arredatore era daltonico?",
                      0, 0, ATRIUM, 0, 0, 0);
    world.AddLocation(LANDING, "Sei nel pianerottolo.",
                      "Sei in un pianerottolo. A nord c'e' una porta con scritto 'Studio'.", STUDY,
                      0, 0, 0, 0, ATRIUM);
    world.AddLocation(
        STUDY, "Sei nello studio.",
        "Non ci sono dubbi, sei nello studio. Lo capisci dall'austerita' della stanza,\n"
        "dalla preziosa scrivania in legno massiccio... o forse dal cartello con\n"
        "scritto 'Studio' appeso alla porta.",
        0, LANDING, 0, 0, 0, 0);

    // Each term id is followed by its words, separated by spaces, and the player may type any one
    // of them. For example, "armadio", "dispensa" and "credenza" all become WARDROBE.
    world.AddTerm(CHICKEN, "pollo");
    world.AddTerm(KEY, "chiave");
    world.AddTerm(STUDY_DOOR, "porta");
    world.AddTerm(PORTAL, "portale");
    world.AddTerm(WARDROBE, "armadio dispensa credenza");
    world.AddTerm(BOOK, "libro manoscritto");
    world.AddTerm(T_READ, "leggi sfoglia");
    world.AddTerm(T_GNU, "gnu");
    world.AddTerm(T_NOT, "not");
    world.AddTerm(T_UNIX, "unix");
    world.AddTerm(CELL, "cella gabbia prigione");
    world.AddTerm(T_SHOOT, "spara");
    world.AddTerm(FICUS, "ficus pianta vaso");
    world.AddTerm(DOG, "cane cagnolino bau cucciolo pitbull");
    world.AddTerm(T_PET, "accarezza carezza coccola");
    world.AddTerm(T_COOK, "cucina cuoci prepara arrostisci");
    world.AddTerm(REVOLVER, "pistola rivoltella");
    world.AddTerm(T_DRAW, "estrai impugna");
    world.AddTerm(T_PUT_AWAY, "riponi nascondi");
    world.AddTerm(T_PUT, "metti mettiti");
    world.AddTerm(T_POCKET, "tasca tasche");
    world.AddTerm(RIDIDOVA, "gatto micio rididova schifoso lamer");
    world.AddTerm(ZAROVIDEZO, "tux zarovidezo pinguino mostro");
    world.AddTerm(T_SCREEN, "paravento");
    world.AddTerm(T_HIDE, "nasconditi");
    world.AddTerm(T_LOGICIEL, "logiciel");
    world.AddTerm(T_LIBRE, "libre");
    // "is" and "s" let the first phrase be typed "gnu is not unix" or "gnu's not unix".
    world.AddIgnorableWords("col nello nella is s dietro");

    // Opening the book and reading it lead to the same handler.
    world.AddObject(BOOK, "un libro", "Un manoscritto polveroso, dall'aspetto antico.", STUDY,
                    false, KIND_PLAIN);
    actions.AddFunctionAction(ANYWHERE, T_OPEN, BOOK, &Bitmancer::ReadBook);
    actions.AddFunctionAction(ANYWHERE, T_READ, BOOK, &Bitmancer::ReadBook);

    // The chicken starts in NOWHERE rather than in a room, and it has two extra states: roasted,
    // and cooking while COOKING_TIMER runs toward ChickenReady.
    world.AddObject(CHICKEN, "un pollo", "Un pollo di prima scelta. Crudo, purtroppo.", NOWHERE,
                    false, KIND_PLAIN);
    world.AddObjectState(CHICKEN, STATE_ROASTED, "un pollo arrosto", "Sembra molto appetitoso...");
    actions.AddFunctionAction(ANYWHERE, T_EAT, CHICKEN, &Bitmancer::EatChicken);
    world.AddTimer(COOKING_TIMER);
    world.AddObjectState(CHICKEN, STATE_COOKING, "un pollo che sta cuocendo",
                         "Non vedi l'ora che sia pronto, eh?");
    actions.AddTimerHandler(COOKING_TIMER, &Bitmancer::ChickenReady);
    actions.AddFunctionAction(KITCHEN, T_TAKE, CHICKEN, &Bitmancer::TakeChicken);
    // A bare "wait" in any room goes to WaitForChicken, whatever the chicken's state.
    actions.AddFunctionAction(ANYWHERE, T_WAIT, &Bitmancer::WaitForChicken);
    // The four cook actions run from the most specific to the least. "cucina pollo" in the kitchen
    // calls CookChicken, and in any other room it gets the wrong-place message. "cucina libro"
    // falls to ANY_TERM. A bare "cucina" has a different length and gets "Che cosa?".
    actions.AddFunctionAction(KITCHEN, T_COOK, CHICKEN, &Bitmancer::CookChicken);
    actions.AddMessageAction(ANYWHERE, T_COOK, CHICKEN,
                             "Non e' questo il luogo giusto per cucinare!");
    actions.AddMessageAction(ANYWHERE, T_COOK, ANY_TERM, "Non dire sciocchezze.");
    actions.AddMessageAction(ANYWHERE, T_COOK, "Che cosa?");

    world.AddObject(KEY, "una chiave",
                    "Lucida, pulita... austera. Austera come solo una chiave sa esserlo.\n"
                    "Chissa' quale porta apre?",
                    NOWHERE, false, KIND_THING);
    world.AddObject(STUDY_DOOR, "una porta", "Austera... come solo una porta puo' esserlo!.",
                    LANDING, true, KIND_PLAIN);
    world.AddObjectState(STUDY_DOOR, STATE_OPEN, "una porta aperta", "Dalla porta vedi lo studio.");
    world.AddObject(PORTAL, "un portale",
                    "Grande, grandissimo, smisurato.\n"
                    "Ci sono delle scritte in una lingua incomprensibile.",
                    ATRIUM, true, KIND_PLAIN);
    world.AddObjectState(PORTAL, STATE_OPEN, "un portale aperto",
                         "Dal portale vedi una sala azzurra.");
    // The portal has only a message for opening, so nothing here changes it to STATE_OPEN.
    actions.AddMessageAction(ATRIUM, T_OPEN, PORTAL, "E' chiuso, e non ci sono serrature.");
    // The three ways of opening the study door all reach one handler: "apri porta", "apri porta
    // chiave" and "usa chiave porta". With "usa", the key comes before the door.
    actions.AddFunctionAction(LANDING, T_OPEN, STUDY_DOOR, &Bitmancer::OpenStudyDoor);
    actions.AddFunctionAction(LANDING, T_OPEN, STUDY_DOOR, KEY, &Bitmancer::OpenStudyDoor);
    actions.AddFunctionAction(LANDING, T_USE, KEY, STUDY_DOOR, &Bitmancer::OpenStudyDoor);

    world.AddObject(WARDROBE, "un armadio", "L'armadio della dispensa e' vecchio e tarlato.",
                    PANTRY, true, KIND_THING);
    world.AddObjectState(WARDROBE, STATE_OPEN, "un armadio aperto",
                         "L'armadio della dispensa e' vecchio e tarlato... anche dentro!");
    actions.AddFunctionAction(PANTRY, T_OPEN, WARDROBE, &Bitmancer::OpenWardrobe);

    // The ficus has an empty description. In the atrium, looking at the ficus or reading it goes
    // to ExamineFicus instead.
    world.AddObject(FICUS, "un ficus", "", ATRIUM, true, KIND_PLANT);
    actions.AddFunctionAction(ATRIUM, T_LOOK, FICUS, &Bitmancer::ExamineFicus);
    actions.AddFunctionAction(ATRIUM, T_READ, FICUS, &Bitmancer::ExamineFicus);

    world.AddObject(DOG, "un cane",
                    "Pitbull, il cane piu' pericoloso del mondo. E' ancora un cucciolo,\n"
                    "ma ha gia' una mascella che farebbe invidia a uno squalo.",
                    ATRIUM, true, KIND_ANIMAL);
    // The bare "pet" has one word fewer than "pet dog", so the two never compete, and it may come
    // first. The dog still has to come before ANY_TERM, otherwise "accarezza cane" would get the
    // general answer.
    actions.AddMessageAction(ANYWHERE, T_PET, "Chi? Che cosa?");
    actions.AddFunctionAction(ANYWHERE, T_PET, DOG, &Bitmancer::PetDog);
    actions.AddMessageAction(ANYWHERE, T_PET, ANY_TERM, "Ma che stai dicendo?");

    world.AddObject(CELL, "una cella",
                    "La cella e' completamente in ombra: attraverso le sbarre non si vede\n"
                    "proprio niente. Ogni tanto, pero', da dentro arriva un verso che ti\n"
                    "fa accapponare la pelle.",
                    BLUE_HALL, true, KIND_PLAIN);
    // The cell can be refused in every form: opening it, with or without the key, and shooting it,
    // by verb or by using the revolver. Each refusal holds only in the blue hall.
    actions.AddMessageAction(BLUE_HALL, T_OPEN, CELL,
                             "E' chiusa con un pesante lucchetto. Non riesci ad aprirla.");
    actions.AddMessageAction(BLUE_HALL, T_OPEN, CELL, KEY, "Non e' la chiave giusta.");
    actions.AddMessageAction(BLUE_HALL, T_USE, KEY, CELL, "Non e' la chiave giusta.");
    actions.AddMessageAction(BLUE_HALL, T_SHOOT, CELL, "Non mi fido. Non so chi ci sia dentro.");
    actions.AddMessageAction(BLUE_HALL, T_USE, REVOLVER, CELL,
                             "Non mi fido. Non so chi ci sia dentro.");
    // The first phrase is a three-term action whose verb is T_GNU. With "is" and "s" ignored, "gnu
    // is not unix" reaches it as T_GNU T_NOT T_UNIX.
    actions.AddFunctionAction(ANYWHERE, T_GNU, T_NOT, T_UNIX, &Bitmancer::SayFirstPhrase);

    world.AddInt(KNOWS_FIRST_PHRASE, 0);
    actions.AddFunctionAction(ANYWHERE, T_LOGICIEL, T_LIBRE, &Bitmancer::SaySecondPhrase);

    world.AddInt(KNOWS_SECOND_PHRASE, 0);
    world.AddObject(REVOLVER, "una rivoltella", "E' carica e letale.", STUDY, false, KIND_THING);
    // PISTOL_IN_HAND starts at 0, like every integer registered in this file.
    world.AddInt(PISTOL_IN_HAND, 0);
    world.AddObject(RIDIDOVA, "lo Rididova",
                    "Con quella sua faccia da gatto sembra quasi simpatico, ma e' il peggiore\n"
                    "dei malvagi: infido, subdolo e pericoloso come un gatto in un acquario.",
                    NOWHERE, true, KIND_PERSON);
    // Rididova can be shot, killed or attacked, but only in the blue hall. The two-object forms
    // catch phrases whose second word maps to the same term. "spara gatto schifoso" gives SHOOT
    // RIDIDOVA RIDIDOVA, because "schifoso" is also a Rididova word. A swear word as the second
    // word gives SHOOT RIDIDOVA T_SWEAR.
    actions.AddFunctionAction(BLUE_HALL, T_SHOOT, RIDIDOVA, &Bitmancer::ShootRididova);
    actions.AddFunctionAction(BLUE_HALL, T_KILL, RIDIDOVA, &Bitmancer::AttackRididova);
    actions.AddFunctionAction(BLUE_HALL, T_ATTACK, RIDIDOVA, &Bitmancer::AttackRididova);
    actions.AddFunctionAction(BLUE_HALL, T_USE, REVOLVER, RIDIDOVA, &Bitmancer::ShootRididova);
    actions.AddFunctionAction(BLUE_HALL, T_SHOOT, RIDIDOVA, RIDIDOVA, &Bitmancer::ShootRididova);
    actions.AddFunctionAction(BLUE_HALL, T_KILL, RIDIDOVA, RIDIDOVA, &Bitmancer::AttackRididova);
    actions.AddFunctionAction(BLUE_HALL, T_ATTACK, RIDIDOVA, RIDIDOVA, &Bitmancer::AttackRididova);
    actions.AddFunctionAction(BLUE_HALL, T_SHOOT, RIDIDOVA, T_SWEAR, &Bitmancer::ShootRididova);
    actions.AddFunctionAction(BLUE_HALL, T_KILL, RIDIDOVA, T_SWEAR, &Bitmancer::AttackRididova);
    actions.AddFunctionAction(BLUE_HALL, T_ATTACK, RIDIDOVA, T_SWEAR, &Bitmancer::AttackRididova);

    world.AddObject(ZAROVIDEZO, "Zarovidezo il pinguino",
                    "Questo mostro ha un aspetto vagamente familiare...", NOWHERE, true,
                    KIND_ANIMAL);
    // These are the same forms as for Rididova, so "spara pinguino mostro" reads as SHOOT
    // ZAROVIDEZO ZAROVIDEZO. There are no T_SWEAR forms for this creature.
    actions.AddFunctionAction(BLUE_HALL, T_SHOOT, ZAROVIDEZO, &Bitmancer::ShootZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_KILL, ZAROVIDEZO, &Bitmancer::AttackZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_ATTACK, ZAROVIDEZO, &Bitmancer::AttackZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_USE, REVOLVER, ZAROVIDEZO, &Bitmancer::ShootZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_SHOOT, ZAROVIDEZO, ZAROVIDEZO,
                              &Bitmancer::ShootZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_KILL, ZAROVIDEZO, ZAROVIDEZO,
                              &Bitmancer::AttackZarovidezo);
    actions.AddFunctionAction(BLUE_HALL, T_ATTACK, ZAROVIDEZO, ZAROVIDEZO,
                              &Bitmancer::AttackZarovidezo);
    // The blue hall's shooting actions above were registered earlier, so they win there over the
    // general ANY_TERM shot at the end of this group. The dog's message comes before ANY_TERM so
    // that shooting it is refused rather than treated as shooting at nothing.
    actions.AddFunctionAction(ANYWHERE, T_SHOOT, &Bitmancer::ShootAtNothing);
    actions.AddMessageAction(
        ANYWHERE, T_SHOOT, DOG,
        "Come hai osato anche solo PENSARE di fare una cosa tanto orribile?.\n");
    actions.AddFunctionAction(ANYWHERE, T_SHOOT, ANY_TERM, &Bitmancer::ShootAtNothing);
    actions.AddFunctionAction(ANYWHERE, T_TAKE, REVOLVER, &Bitmancer::TakePistol);
    actions.AddFunctionAction(ANYWHERE, T_DRAW, REVOLVER, &Bitmancer::DrawPistol);
    actions.AddFunctionAction(ANYWHERE, T_DROP, REVOLVER, &Bitmancer::DropPistol);
    actions.AddFunctionAction(ANYWHERE, T_PUT_AWAY, REVOLVER, &Bitmancer::PocketPistol);
    // Pocketing the revolver accepts either word order and either verb. "nella" is ignorable, so
    // "metti la pistola nella tasca" reaches T_PUT REVOLVER T_POCKET, and "riponi in tasca la
    // pistola" can reach T_PUT_AWAY T_POCKET REVOLVER.
    actions.AddFunctionAction(ANYWHERE, T_PUT_AWAY, REVOLVER, T_POCKET, &Bitmancer::PocketPistol);
    actions.AddFunctionAction(ANYWHERE, T_PUT, REVOLVER, T_POCKET, &Bitmancer::PocketPistol);
    actions.AddFunctionAction(ANYWHERE, T_PUT_AWAY, T_POCKET, REVOLVER, &Bitmancer::PocketPistol);
    actions.AddFunctionAction(ANYWHERE, T_PUT, T_POCKET, REVOLVER, &Bitmancer::PocketPistol);

    // Each monster timer is registered with its handler, just as COOKING_TIMER is.
    world.AddTimer(AWAKENING_TIMER);
    actions.AddTimerHandler(AWAKENING_TIMER, &Bitmancer::MonstersAwake);
    world.AddTimer(ATTACK_TIMER);
    actions.AddTimerHandler(ATTACK_TIMER, &Bitmancer::MonstersAttack);

    world.AddInt(SURPRISE, 0);
    // The hiding place has no exits at all: all six numbers are 0. Leaving it therefore depends on
    // the LeaveHiding actions below, which are bound to going out and to the four compass
    // directions, but not to up or down.
    world.AddLocation(BEHIND_SCREEN, "Ti trovi dietro al paravento.",
                      "Ti aspettavi chissa' che cosa, ma dietro al paravento non c'e' proprio\n"
                      "niente. In compenso, sembra un ottimo nascondiglio.",
                      0, 0, 0, 0, 0, 0);
    // Going to, going into or hiding behind the screen works only from the blue hall. "dietro" is
    // ignorable, so "nasconditi dietro paravento" becomes T_HIDE T_SCREEN.
    actions.AddFunctionAction(BLUE_HALL, T_GO, T_SCREEN, &Bitmancer::HideBehindScreen);
    actions.AddFunctionAction(BLUE_HALL, T_GO_IN, T_SCREEN, &Bitmancer::HideBehindScreen);
    actions.AddFunctionAction(BLUE_HALL, T_HIDE, T_SCREEN, &Bitmancer::HideBehindScreen);
    // Once the player is behind the screen, the same phrases only say so. That keeps
    // HideBehindScreen from running twice.
    actions.AddMessageAction(BEHIND_SCREEN, T_GO, T_SCREEN, "Sono gia' dietro al paravento.");
    actions.AddMessageAction(BEHIND_SCREEN, T_GO_IN, T_SCREEN, "Sono gia' dietro al paravento.");
    actions.AddMessageAction(BEHIND_SCREEN, T_HIDE, T_SCREEN, "Sono gia' dietro al paravento.");
    // This bare "hide" is specific to BEHIND_SCREEN and comes before the general bare "hide" near
    // the end, so it takes priority in that one room.
    actions.AddMessageAction(BEHIND_SCREEN, T_HIDE,
                             "Direi che questo e' gia' un bel nascondiglio.");
    actions.AddFunctionAction(BEHIND_SCREEN, T_GO_OUT, T_SCREEN, &Bitmancer::LeaveHiding);
    actions.AddFunctionAction(BEHIND_SCREEN, T_GO_OUT, &Bitmancer::LeaveHiding);
    actions.AddFunctionAction(BEHIND_SCREEN, T_NORTH, &Bitmancer::LeaveHiding);
    actions.AddFunctionAction(BEHIND_SCREEN, T_SOUTH, &Bitmancer::LeaveHiding);
    actions.AddFunctionAction(BEHIND_SCREEN, T_EAST, &Bitmancer::LeaveHiding);
    actions.AddFunctionAction(BEHIND_SCREEN, T_WEST, &Bitmancer::LeaveHiding);
    // Looking at the screen gives a different text in front of it and behind it.
    actions.AddMessageAction(BLUE_HALL, T_LOOK, T_SCREEN,
                             "Non ci vedo niente di speciale...\n"
                             "Forse, dietro c'e' qualcosa di interessante!");
    actions.AddMessageAction(BEHIND_SCREEN, T_LOOK, T_SCREEN,
                             "E' tutto rosso, decorato con immagini di camaleonti verdi.\n"
                             "A parte quello, non ci vedo PROPRIO NIENTE di speciale!");
    // These fallbacks come after every specific action with the same verb and length. For example,
    // "leggi libro" and "leggi ficus" were already caught, so "leggi chiave" is the first to reach
    // the reading ANY_TERM.
    actions.AddMessageAction(ANYWHERE, T_HIDE, "Buona idea, ma dove mi nascondo?");
    actions.AddMessageAction(ANYWHERE, T_HIDE, ANY_TERM, "No, direi che sei fuori strada.");
    actions.AddMessageAction(ANYWHERE, T_READ, ANY_TERM, "Non c'e' niente da leggere.");
    actions.AddMessageAction(ANYWHERE, T_READ, "Che cosa?");

    BuildScenery(world);
}
