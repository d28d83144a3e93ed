#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "console/TerminalIOManager.h"
#include "game/Bitmancer.h"
#include "util/StateFiles.h"

namespace {

const char* const USAGE =
    "Uso: bitmancer [--help | --version]\n"
    "\n"
    "Bitmancer e' una breve avventura testuale comica, in italiano: un bitmancer\n"
    "teletrasportato in una villa maledetta deve riportare indietro un amico.\n"
    "Si gioca scrivendo frasi brevi che cominciano con un verbo, come\n"
    "\"prendi la chiave\" o \"n\" (vai a nord); \"istruzioni\" spiega tutti i comandi,\n"
    "\"annulla\" disfa l'ultima mossa e \"fine\" chiude la partita.\n"
    "\n"
    "Opzioni:\n"
    "  --help      mostra questo aiuto ed esce\n"
    "  --version   mostra la versione e la licenza ed esce\n"
    "Senza opzioni comincia il gioco.\n"
    "\n"
    "Le partite salvate sono file con il nome scelto dal giocatore, nella cartella\n"
    "da cui si avvia il gioco.\n"
    "\n"
    "Stato d'uscita:\n"
    "  0   il gioco e' finito (anche quando l'input e' terminato)\n"
    "  1   un errore ha interrotto il gioco\n"
    "  2   opzione o argomento non validi\n";

const char* const VERSION = "Bitmancer " BITMANCER_VERSION
                            "\n"
                            "Licenza GPL versione 3 o successiva: GNU General Public License.\n"
                            "E' software libero: sei libero di modificarlo e ridistribuirlo.\n"
                            "Non c'e' ALCUNA GARANZIA, nei limiti permessi dalla legge.\n";

enum class Exit { Play, Done, Misuse };

// Answers the options; anything the program does not take is a misuse, named on stderr.
Exit HandleArguments(int argc, char* argv[]) {
    if (argc < 2) {
        return Exit::Play;
    }
    const char* const argument = argv[1];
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
    switch (HandleArguments(argc, argv)) {
        case Exit::Done:
            return std::cout.flush() ? 0 : 1;
        case Exit::Misuse:
            return 2;
        case Exit::Play:
            break;
    }
    try {
        // The commands typed at a terminal are there again at the next run.
        const std::string state = Ludo::StateDirectory("bitmancer");
        Bitmancer game(MakeStandardConsole(state.empty() ? state : state + "/history"));
        game.Run();
    } catch (const std::exception& error) {
        // A defect in the game's data, or an output that can no longer be written: report it
        // rather than end without a word.
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
