/*
 * Runs the final act in the blue hall and behind its screen. Saying the first phrase in the hall
 * with the portal open springs a trap: the portal shuts and the awakening timer starts, and its
 * value colours each later description of the two rooms. MonstersAwake removes the cell, brings
 * the villain and the monster into the hall and starts the attack timer; MonstersAttack always
 * kills. To survive, the player hides behind the screen, then jumps out during the attack, which
 * raises the surprise flag. A drawn revolver then kills the villain, and the second phrase said
 * with the monster present and the villain gone wins.
 */
#include "game/Bitmancer.h"

using namespace ternorbis;

using namespace BitmancerIds;

namespace {

const char* const RIDIDOVA_HORRIFIED =
    "Sul volto dello Rididova appare un'espressione d'orrore:\n- No! La mia creaturaaaaaa!\n";
const char* const TRIGGER_PULLED =
    "Premi il grilletto. Un violento sparo echeggia nella stanza...\n";
const char* const PENGUIN_SAW_IT =
    "...ma Zarovidezo aveva visto la pistola, e si aspettava questa mossa.\n";
const char* const NO_PISTOL = "Senza una pistola non puoi sparare!\n";

}  // namespace

void Bitmancer::AfterDescription() {
    IOManager& io = *GetIO();
    // This reminder prints after every description, anywhere, because a drawn revolver is fatal in
    // the atrium and required for the finale's shots.
    if (GetInt(PISTOL_IN_HAND) != 0) {
        io.Print("\nHai la pistola in pugno.\n");
    }
    const int here = GetCurrentLocation();
    // Only the two places of the finale hear the countdown warnings.
    if (here != BLUE_HALL && here != BEHIND_SCREEN) {
        return;
    }
    const bool inHall = here == BLUE_HALL;
    // Values 3, 2 and 1 each have their own warning, worded for the hall or for behind the screen.
    // SayFirstPhrase sets the timer to 4, and 4 or any other value prints nothing.
    switch (GetTimer(AWAKENING_TIMER).Get()) {
        case 3:
            io.Print("\nE' una tua impressione o la stanza sta diventando piu' buia?\n");
            break;
        case 2:
            io.Print(inHall ? "\nSenti un verso raccapricciante provenire dalla cella...\n"
                            : "\nSenti un verso raccapricciante, forse viene dalla cella!\n");
            break;
        case 1:
            if (inHall) {
                io.Print(
                    "\nQualcosa afferra le sbarre dall'interno, e inizia a scuoterle forte...\n");
            } else {
                io.Print("\nLa tensione sale. Non capisci cosa sta per accadere...\n");
                io.Print("... capisci solo che sei in pericolo!\n");
            }
            break;
        default:
            break;
    }
}

void Bitmancer::SayFirstPhrase() {
    IOManager& io = *GetIO();
    const bool inHall = GetCurrentLocation() == BLUE_HALL;
    ObObject& portal = GetObject(PORTAL);
    // This check comes before the knowledge check. In the hall with the portal shut, even a player
    // who never read the book is only told that nothing happens.
    if (inHall && portal.GetState() != STATE_OPEN) {
        io.Print("Pronunci l'incantesimo, ma non succede niente.\n");
        return;
    }
    // The flag is raised by ReadBook.
    if (GetInt(KNOWS_FIRST_PHRASE) == 0) {
        io.Print("Ammesso che sia una formula magica, tu ancora non la conosci!\n");
        return;
    }
    io.Print("Pronunci solennemente l'incantesimo...\n");
    io.Pause(2);
    io.Print("Non succede niente. Forse non e' il luogo adatto.\n");
    io.Pause(2);
    // Anywhere but the hall the spell is a harmless dud after the two pauses.
    if (!inHall) {
        return;
    }
    // The spell is the villain's alarm: the portal shuts and the cell starts to wake.
    io.Print("Un momento...");
    io.Pause(1);
    io.Print(" cos'era quel rumore alle tue spalle?\n");
    io.WaitForEnter();
    io.Print("Il portale si e' chiuso!\n");
    io.Print("SEI IN TRAPPOLA!\n");
    io.WaitForEnter();
    // The portal is now not open, so GoEast from the hall refuses and the player is trapped.
    // Saying the phrase here again now fails the first check, so the countdown is never restarted.
    GetTimer(AWAKENING_TIMER).Set(4);
    portal.SetState(STATE_FIRST);
}

void Bitmancer::MonstersAwake() {
    IOManager& io = *GetIO();
    // Only the text depends on whether the player watches from the hall or listens from behind the
    // screen; the state changes after it are the same either way.
    if (GetCurrentLocation() == BLUE_HALL) {
        io.Print("\nLa porta della cella si schianta con un enorme fragore.\n");
        io.Print(
            "\nDal buio emerge una figura minacciosa... due occhi iniettati di sangue\n"
            "ti fissano, e una sagoma enorme avanza ondeggiando verso di te.\n"
            "Ha un becco, due pinne, una pancia bianca... e' un... e' un...\n");
        io.WaitForEnter();
        io.Print("... PINGUINO MUTANTE !\n");
        io.WaitForEnter();
        io.Print(
            "Stai per svenire dall'orrore, quando alle tue spalle una voce viscida miagola:\n"
            "- Un bitmancer, eh? Arrivi giusto in tempo per ammirare il mio esperimento\n"
            "meglio riuscito. Non e' adorabile? Mangia solo bitmancer, e ha sempre fame.\n");
        io.WaitForEnter();
        io.Print(
            "Ti volti di scatto: accanto al portale c'e' un uomo con due orecchie da gatto\n"
            "e lunghi baffi a spazzola, che si liscia il pelo e ti sorride, sornione.\n");
        io.WaitForEnter();
        io.Print(
            "Il sangue ti si gela nelle vene: lo riconosci! E' il criminale piu' ricercato\n"
            "del reame, l'incubo di ogni apprendista, il terrore di tutti i bitmancer...\n");
        io.WaitForEnter();
        io.Print("... e' lo RIDIDOVA !!!\n");
        io.WaitForEnter();
        io.Print("- Sorgi! - grida il lamer - Sorgi alla vita, ZAROVIDEZO !!!\n");
    } else {
        io.Print("\nSenti il fragore della porta della cella che si schianta.\n");
        io.Print("\nPassi pesanti echeggiano nella stanza, dietro il paravento...\n");
        io.WaitForEnter();
        io.Print("Una voce viscida miagola qualcosa come:\n- Sorgi alla vita, ZAROVIDEZO !!!\n");
    }
    io.WaitForEnter();
    // The cell leaves the world and both enemies appear in the hall, where SaySecondPhrase looks
    // for them. The attack countdown then starts at 4.
    GetObject(CELL).SetLocation(NOWHERE);
    GetObject(RIDIDOVA).SetLocation(BLUE_HALL);
    GetObject(ZAROVIDEZO).SetLocation(BLUE_HALL);
    GetTimer(ATTACK_TIMER).Set(4);
}

void Bitmancer::MonstersAttack() {
    IOManager& io = *GetIO();
    if (GetCurrentLocation() == BLUE_HALL) {
        io.Print("\nZarovidezo e' ormai vicinissimo e ti attacca senza esitazione.\n");
    } else {
        io.Print("\nNascondersi e' stato inutile... Il nemico ti ha individuato!\n");
        io.Print(
            "Il paravento si squarcia in due, e un gigantesco pinguino mutante\n"
            "si getta verso di te.\n");
    }
    io.Print("Non hai alcuna speranza, e soccombi in un bagno di sangue.\n");
    // Reached from either place, this always ends the game in death.
    Die();
}

void Bitmancer::HideBehindScreen() {
    // Hiding works only while no attack is under way. Once the attack timer is active, the attempt
    // brings the attack at once instead of moving the player.
    if (GetTimer(ATTACK_TIMER).IsActive()) {
        GetIO()->Print("Tenti di scappare nascondendoti dietro al paravento... ma... \n");
        GetIO()->WaitForEnter();
        MonstersAttack();
        return;
    }
    MoveTo(BEHIND_SCREEN);
}

void Bitmancer::LeaveHiding() {
    // The player always returns to the hall. With no attack under way, that move is all this does.
    MoveTo(BLUE_HALL);
    ObTimer& attack = GetTimer(ATTACK_TIMER);
    if (!attack.IsActive()) {
        return;
    }
    // Jumping out at the monsters wins one turn in which they are caught off guard.
    attack.Set(2);
    // This raised surprise flag is what lets ShootRididova and ShootZarovidezo land; without it,
    // either shot kills the player.
    GetInt(SURPRISE) = 1;
    IOManager& io = *GetIO();
    io.Print(
        "Balzi fuori all'improvviso dal tuo nascondiglio per cogliere i nemici di\n"
        "sorpresa, e ti si para davanti una scena da far rizzare i capelli in testa.\n");
    io.WaitForEnter();
    io.Print(
        "Un gigantesco pinguino mutante avanza verso il paravento, mentre accanto\n"
        "al portale sta un essere meta' uomo e meta' gatto, che riconosci subito:\n"
        "e' il criminale piu' ricercato del reame, il terrore di tutti i bitmancer...\n");
    io.WaitForEnter();
    io.Print("... lo RIDIDOVA !!!\n");
    io.WaitForEnter();
}

void Bitmancer::FumbleTooLate() {
    // The search text finds the revolver but leaves PISTOL_IN_HAND at 0, so the revolver counts as
    // still pocketed.
    FindPocketedPistol();
    GetIO()->Print("Ma e' troppo tardi!\n");
    // An attack timer of 1 leaves no turn for another try, even during the surprise window.
    GetTimer(ATTACK_TIMER).Set(1);
}

void Bitmancer::ShootRididova() {
    IOManager& io = *GetIO();
    // The checks run in order: no revolver, then a pocketed one, then surprise. Only a drawn
    // revolver during the surprise turn succeeds.
    if (GetObject(REVOLVER).GetLocation() != CARRIED) {
        io.Print(NO_PISTOL);
        return;
    }
    if (GetInt(PISTOL_IN_HAND) == 0) {
        FumbleTooLate();
        return;
    }
    int& surprise = GetInt(SURPRISE);
    // Without surprise the monster sees the shot coming and the player dies before firing.
    if (surprise == 0) {
        io.Print("Stai per premere il grilletto...\n");
        io.WaitForEnter();
        io.Print(PENGUIN_SAW_IT);
        io.WaitForEnter();
        io.Print(
            "In un attimo il pinguino ti e' addosso: con una pinnata ti fa volare la\n"
            "pistola di mano, e con la seconda ti fa volare la testa dal collo.\n");
        io.WaitForEnter();
        Die();
        return;
    }
    io.Print(TRIGGER_PULLED);
    io.WaitForEnter();
    io.Print("Lo Rididova, colto di sorpresa, cade al suolo in una pozza di sangue...\n");
    io.WaitForEnter();
    io.Print(
        "... tenta di rialzarsi... ci riesce! Con un ultimo balzo felino si lancia\n"
        "verso di te, soffiando, con gli artigli sguainati...\n");
    io.WaitForEnter();
    io.Print("Ma gli spari un'altra volta, e stavolta muore sul serio.\n");
    io.WaitForEnter();
    // With the villain gone, SaySecondPhrase can win. The surprise is spent, so a later shot at
    // the monster fails. The attack timer is reset to 3, leaving turns to say the second phrase.
    GetObject(RIDIDOVA).SetLocation(NOWHERE);
    surprise = 0;
    GetTimer(ATTACK_TIMER).Set(3);
}

void Bitmancer::ShootZarovidezo() {
    IOManager& io = *GetIO();
    if (GetObject(REVOLVER).GetLocation() != CARRIED) {
        io.Print(NO_PISTOL);
        return;
    }
    if (GetInt(PISTOL_IN_HAND) == 0) {
        FumbleTooLate();
        return;
    }
    // Unlike ShootRididova, the trigger is pulled before the surprise check, so both branches
    // print the shot.
    io.Print(TRIGGER_PULLED);
    io.WaitForEnter();
    // Even with surprise, killing the monster ends in death: no branch of this method wins.
    if (GetInt(SURPRISE) == 0) {
        io.Print(PENGUIN_SAW_IT);
        io.WaitForEnter();
        io.Print(
            "Non hai il tempo per renderti conto di averlo mancato. Il pinguino ti travolge\n"
            "come un camion senza freni, e di te resta soltanto una sottiletta.\n");
        io.WaitForEnter();
        Die();
        return;
    }
    io.Print("Zarovidezo, colto di sorpresa, cade al suolo in una pozza di sangue.\n");
    io.WaitForEnter();
    io.Print(RIDIDOVA_HORRIFIED);
    io.WaitForEnter();
    io.Print(
        "Il cadavere di Zarovidezo inizia a trasformarsi... le piume si fanno lisce,\n"
        "il becco torna piccolo e giallo: ora sembra un pinguino qualunque, anzi...\n"
        "Nella tua mente si fa strada un terribile sospetto...\n");
    io.WaitForEnter();
    io.Print(
        "Ma non hai tempo di formularlo: lo Rididova, folle di rabbia, ti salta\n"
        "addosso e ti pianta gli artigli dritti nel cuore.\n");
    Die();
}

void Bitmancer::AttackRididova() {
    // A carried revolver, pocketed or drawn, turns the attack into the matching shot with all its
    // checks. Bare hands always mean death.
    if (GetObject(REVOLVER).GetLocation() == CARRIED) {
        ShootRididova();
        return;
    }
    GetIO()->Print(
        "Tenti di ammazzare lo Rididova a mani nude, ma quello e' svelto come un gatto\n"
        "e ti sguscia via. A Zarovidezo, invece, per finirti basta un colpo solo.\n");
    Die();
}

void Bitmancer::AttackZarovidezo() {
    if (GetObject(REVOLVER).GetLocation() == CARRIED) {
        ShootZarovidezo();
        return;
    }
    GetIO()->Print(
        "Tenti di ammazzare Zarovidezo a mani nude, ma e' come prendere a pugni\n"
        "un armadio: il pinguino e' troppo forte, e ti stende con un colpo solo.\n");
    Die();
}

void Bitmancer::SaySecondPhrase() {
    IOManager& io = *GetIO();
    // Unlike the first phrase, knowledge is checked first. The flag is raised by ExamineFicus.
    if (GetInt(KNOWS_SECOND_PHRASE) == 0) {
        io.Print("Ammesso che sia una formula magica, tu ancora non la conosci!\n");
        return;
    }
    io.Print("Pronunci solennemente l'incantesimo...\n");
    io.Pause(2);
    // The spell needs the player and the monster both in the hall, so before MonstersAwake it is a
    // dud.
    if (GetCurrentLocation() != BLUE_HALL || GetObject(ZAROVIDEZO).GetLocation() != BLUE_HALL) {
        io.Print("Non succede niente. Forse non e' il luogo o il momento giusto.\n");
        return;
    }
    io.Print("Improvvisamente l'enorme pinguino arresta la sua avanzata.\n");
    // While the villain is still in the hall he kills the player, so ShootRididova has to come
    // first.
    if (GetObject(RIDIDOVA).GetLocation() == BLUE_HALL) {
        io.Print(RIDIDOVA_HORRIFIED);
        io.WaitForEnter();
        io.Print(
            "Zarovidezo inizia a trasformarsi... sembra quasi che stia tornando un pinguino\n"
            "normale, piccolo, tenero e con un'aria familiare... Un sospetto ti attraversa\n"
            "la mente...\n");
        io.WaitForEnter();
        io.Print(
            "Ma non hai tempo di formularlo: con un balzo lo Rididova ti e' addosso\n"
            "e ti taglia la gola con un colpo d'artiglio.\n");
        Die();
        return;
    }
    io.Print(
        "Zarovidezo inizia a trasformarsi...\nsembra quasi che stia diventando un pinguino "
        "normale...\n");
    io.WaitForEnter();
    io.Print(
        "Incredibile! Ma e' il tuo caro amico Tux, il pinguino volante,\ncompagno di mille "
        "avventure!\n");
    io.WaitForEnter();
    // The only winning path: the phrase is known, the monster is in the hall and the villain is
    // gone.
    Win();
}
