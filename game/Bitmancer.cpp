/*
 * Gives the villa game its title and prologue texts, and sends each parsed command and each timer
 * id first to the game's own action table. When no entry there claims it, the engine's default
 * handling runs. The prologue ends by placing the player in the atrium, so play starts there.
 */
#include "game/Bitmancer.h"

#include <string>
#include <utility>

using namespace ternorbis;

using namespace BitmancerIds;

// Hands ownership of the IO manager to the engine base; every method below reads it back through
// GetIO.
Bitmancer::Bitmancer(std::unique_ptr<IOManager> io) : OrbisGame(std::move(io)) {}

Bitmancer::~Bitmancer() = default;

void Bitmancer::ShowTitle() {
    // Dereferences the engine's IO manager, so one must be set by the time the title is shown.
    IOManager& io = *GetIO();
    io.Print("---                                     ---\n");
    io.Print("---        BITMANCER MANSION            ---\n");
    io.Print("---             ovvero                  ---\n");
    io.Print("---   ALLA CACCIA DEL CODICE SMARRITO   ---\n");
    io.Print("---                                     ---\n");
    io.Print("Versione Beta\n");
    io.Print("Scritto con poco sonno e molto caffe' dai bitmancer di Ternorbis.\n\n\n");
}

void Bitmancer::ShowPrologue() {
    IOManager& io = *GetIO();
    io.NewLine();
    io.Print(std::string(70, '-') + "\n");
    io.Print("- ... dunque, te la senti di accettare la missione?\n");
    io.Print(
        "\nDi colpo apri gli occhi: sei sprofondato in una scomoda poltrona nello studio\n"
        "privato del Conte Voreruva, il tuo mentore. Ti eri appisolato sul piu' bello!\n");
    // Each WaitForEnter splits the prologue into screens the player reads one at a time.
    io.WaitForEnter();
    io.Print(
        "- Certo che accetto! - rispondi con entusiasmo, per non deludere il Conte.\n"
        "In fondo, quanto potra' essere difficile? Una commissione da niente, un paio\n"
        "di incantesimi, e poi gloria eterna e magari pure una promozione.\n");
    io.WaitForEnter();
    io.Print(
        "- Bene, buona fortuna! - esclama il Conte, e schiocca le dita.\n"
        "Con orrore ti accorgi che il tuo corpo sta diventando trasparente...\n"
        "- Ehi! Eccellenza! Che cosa mi sta succedendo?!?\n");
    io.WaitForEnter();
    io.Print(
        "- Teletrasporto, no? Ti spedisco alla villa maledetta: vedi di riportarci\n"
        "sano e salvo il nostro am...\n");
    io.Print("- Aspetti, eccellenza, mi puo' rispiegare la miss...\n");
    io.WaitForEnter();
    io.Print(
        "*ZOT!*\n"
        "\n"
        "Troppo tardi: il Conte svanisce, e ti ritrovi nell'atrio di una villa nobiliare\n"
        "senza sapere nemmeno quale sia la tua missione. Cominciamo bene...\n");
    io.WaitForEnter();
    // Play begins in the atrium. BeforeTurn and GoEast give that room special rules for a drawn
    // revolver and for the exit.
    MoveTo(ATRIUM);
}

void Bitmancer::OnVictory() {
    IOManager& io = *GetIO();
    io.Print(
        "Con la sua grande forza, Tux abbatte il portale con una sola pinnata.\n"
        "Insieme fuggite dalla villa maledetta e, appena fuori, ti arrampichi sulla\n"
        "schiena del tuo vecchio amico: Tux spiega le ali e vi alzate in volo, lontano,\n"
        "nella notte, verso casa e verso un meritatissimo piatto di aringhe.\n");
    io.WaitForEnter();
    io.Print("\nIl gioco e' finito: congratulazioni, hai vinto!\n");
}

void Bitmancer::OnDeath() {
    GetIO()->Print("\nSei morto. La comunita' dei bitmancer ha perso un altro incapace.\n");
}

void Bitmancer::ExecuteCommand(int location, const std::vector<int>& terms) {
    // RunCommand reports whether one of the game's actions handled these terms at this location.
    // The engine's default runs only when none did, so a game action overrides the default meaning
    // of the same words.
    if (!gameActions.RunCommand(this, location, terms)) {
        OrbisGame::ExecuteCommand(location, terms);
    }
}

void Bitmancer::OnTimer(int timerId) {
    // A timer id with a handler in the game's table is answered there; any other id falls through
    // to the engine.
    if (!gameActions.RunTimerHandler(this, timerId)) {
        OrbisGame::OnTimer(timerId);
    }
}
