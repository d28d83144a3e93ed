#include <unistd.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include <ternorbis/console/StandardConsole.h>
#include <ternorbis/util/EndingSignals.h>
#include <ternorbis/util/StateFiles.h>
#include "game/Bitmancer.h"

using namespace ternorbis;

namespace {

const char* const USAGE =
    "Uso: bitmancer [--no-autosave | --help | --version]\n"
    "\n"
    "Bitmancer e' una breve avventura testuale comica, in italiano: un bitmancer\n"
    "teletrasportato in una villa maledetta deve riportare indietro un amico.\n"
    "Si gioca scrivendo frasi brevi che cominciano con un verbo, come\n"
    "\"prendi la chiave\" o \"n\" (vai a nord); \"istruzioni\" spiega tutti i comandi,\n"
    "\"annulla\" disfa l'ultima mossa e \"fine\" chiude la partita.\n"
    "\n"
    "Opzioni:\n"
    "  --no-autosave  non conserva la partita lasciata a meta' e non la propone\n"
    "  --help         mostra questo aiuto ed esce\n"
    "  --version      mostra la versione e la licenza ed esce\n"
    "Senza opzioni comincia il gioco.\n"
    "\n"
    "Le partite salvate sono file con il nome scelto dal giocatore, nella cartella\n"
    "da cui si avvia il gioco. Giocando da un terminale, la partita lasciata a meta'\n"
    "(con Ctrl-D, Ctrl-C o chiudendo la finestra) e' conservata in\n"
    "$XDG_STATE_HOME/bitmancer/ (di solito ~/.local/state/bitmancer/) e riproposta\n"
    "all'avvio successivo.\n"
    "\n"
    "Stato d'uscita:\n"
    "  0   il gioco e' finito (anche quando l'input e' terminato)\n"
    "  1   un errore ha interrotto il gioco\n"
    "  2   opzione o argomento non validi\n"
    "  3   l'input non si e' potuto leggere\n";

const char* const VERSION = "Bitmancer " BITMANCER_VERSION
                            "\n"
                            "Licenza GPL versione 3 o successiva: GNU General Public License.\n"
                            "E' software libero: sei libero di modificarlo e ridistribuirlo.\n"
                            "Non c'e' ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";

enum class Exit { Play, PlayWithoutAutosave, Done, Misuse };

// Answers the options; anything the program does not take is a misuse, named on stderr.
Exit HandleArguments(int argc, char* argv[]) {
    if (argc < 2) {
        return Exit::Play;
    }
    const char* const argument = argv[1];
    if (std::strcmp(argument, "--no-autosave") == 0 && argc == 2) {
        return Exit::PlayWithoutAutosave;
    }
    if (std::strcmp(argument, "--help") == 0) {
        std::cout << USAGE;
        return Exit::Done;
    }
    if (std::strcmp(argument, "--version") == 0) {
        std::cout << VERSION;
        return Exit::Done;
    }
    std::cerr << "bitmancer: "
              << (argument[0] == '-' ? "opzione sconosciuta" : "argomento inatteso") << " '"
              << argument << "'; prova 'bitmancer --help'.\n";
    return Exit::Misuse;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool autosave = true;
    switch (HandleArguments(argc, argv)) {
        case Exit::Done:
            // Help that never reached the player is said to have failed, as the game says it.
            if (!std::cout.flush()) {
                std::cerr << "Errore: impossibile scrivere l'output.\n";
                return 1;
            }
            return 0;
        case Exit::Misuse:
            return 2;
        case Exit::PlayWithoutAutosave:
            autosave = false;
            break;
        case Exit::Play:
            break;
    }
    // What lasts from run to run is kept only for a player at a terminal: piped or redirected
    // runs, scripts and tests, neither read nor write it.
    const std::string state = Ludo::StateDirectory("bitmancer");
    const bool atTerminal = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    const bool keepGame = autosave && atTerminal && !state.empty();
    if (keepGame) {
        // Caught before the console exists, so that its line editor knows to give way to them.
        Ludo::CatchEndingSignals();
    }
    try {
        Bitmancer game(MakeStandardConsole(state.empty() ? state : state + "/history"));
        if (keepGame) {
            game.KeepUnfinishedGameIn(state + "/partita-in-corso");
        }
        game.Run();
    } catch (const InputFailed& failed) {
        std::cerr << failed.what() << '\n';
        return 3;
    } catch (const std::exception& error) {
        // A defect in the game's data, or an output that can no longer be written: report it
        // rather than end without a word, unless the program is ending by a signal anyway.
        if (Ludo::EndingSignal() == 0) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    // A game ended by a signal has been kept: the program now ends as the signal says.
    if (Ludo::EndingSignal() != 0) {
        Ludo::EndByEndingSignal();
    }
    return 0;
}
