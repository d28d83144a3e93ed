/*
 * Holds the engine's message texts: a compile-time table pairs each id with its name and default
 * text, the constructor copies every default into its slot, and Replace lets a game swap a text
 * after checking it against the default. A static_assert ties the table to the Id enum, so a new
 * message needs its line at the same position in both. Replace keeps each text's count of
 * placeholders equal to its default's, which is zero or one for every default, and formatting
 * splices one string into the first placeholder of a text.
 */
#include <ternorbis/engine/MessageTable.h>

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <ternorbis/util/Conversion.h>

namespace ternorbis {

namespace {

// One line of DEFAULTS; the id sits beside its position so that EveryIdInPlace can check the two
// agree, and the name is read only by Replace's error texts.
struct Default {
    messages::Id id;
    const char* name;
    const char* text;
};

// The name travels with the id, so that an error can say which message a game got wrong.
#define MESSAGE(id, text)       \
    Default {                   \
        messages::id, #id, text \
    }

// Entry k must carry id k, as checked below at compile time; the count of {} in each default here
// is the count Replace demands of any replacement, for example one for UNKNOWN_VERB and none for
// GOODBYE.
constexpr Default DEFAULTS[] = {
    MESSAGE(WHAT_TO_DO, "\nCosa devo fare?\n"),
    MESSAGE(NOT_UNDERSTOOD, "Non ho capito.\n"),
    MESSAGE(GOODBYE, "Ciao!\n"),
    MESSAGE(QUIT_QUESTION, "Sei sicuro di voler uscire? (S/N) : "),
    MESSAGE(RESTART_QUESTION, "Sei sicuro di voler ricominciare da capo? (S/N) : "),
    MESSAGE(WAIT_BEGINS, "Agli ordini!\n"),
    MESSAGE(WAIT_GOES_ON, "....."),

    MESSAGE(EMPTY_COMMAND, "Eh?!?\n"),
    MESSAGE(QUESTION_MARK, "Scrivi ISTRUZIONI per sapere come si gioca.\n"),
    MESSAGE(UNKNOWN_VERB, "Non conosco il verbo '{}'.\n"),
    MESSAGE(UNKNOWN_WORD, "Non conosco la parola '{}'.\n"),
    MESSAGE(NOT_HERE, "{}? Qui non ne vedo.\n"),
    MESSAGE(PRONOUN_WITHOUT_OBJECT, "Di che cosa parli? Dimmi il suo nome.\n"),
    MESSAGE(ALL_ONLY_TAKE_DROP, "TUTTO va bene solo con PRENDI e LASCIA.\n"),
    MESSAGE(REST_DROPPED, "(Il resto della riga lo lascio perdere.)\n"),
    MESSAGE(NOTHING_TO_REPEAT, "Non c'e' nessun comando da ripetere.\n"),
    MESSAGE(NOTHING_TO_CORRECT, "Non c'e' nessuna parola da correggere.\n"),
    MESSAGE(CORRECT_WITH_WHAT, "Scrivi OOPS seguito dalla parola giusta.\n"),
    MESSAGE(NOTHING_TO_TAKE, "Qui non c'e' niente da prendere.\n"),
    MESSAGE(NOTHING_TO_DROP, "Non hai niente da lasciare.\n"),
    MESSAGE(EACH_OBJECT, "{}: "),

    MESSAGE(MOVE_TAKEN_BACK, "Annullato: {}.\n"),
    MESSAGE(NOTHING_TO_TAKE_BACK, "Non c'e' nessuna mossa da annullare.\n"),
    MESSAGE(UNDO_AFTER_DEATH, "Scrivi ANNULLA per ritirare la mossa fatale.\n"),
    MESSAGE(PLAY_AGAIN, "Vuoi giocare ancora? (S/N) "),

    MESSAGE(NO_EXIT, "Di qui non puoi andare.\n"),
    MESSAGE(OBJECT_HERE, "Vedo {}.\n"),
    MESSAGE(NOTHING_SPECIAL_HERE, "Non vedo niente di speciale.\n"),
    MESSAGE(LOOK_AT_WHAT, "Non ho capito. Cosa vuoi guardare?!?\n"),
    MESSAGE(NOTHING_SPECIAL_SEEN, "Non vedo niente di speciale.\n"),
    MESSAGE(SCENERY_EXAMINED, "Non e' importante.\n"),
    MESSAGE(SCENERY_USED, "Lascia perdere, non e' importante.\n"),
    MESSAGE(TAKE_WHAT, "Non ho capito. Cosa vuoi prendere?!?\n"),
    MESSAGE(ALREADY_CARRIED, "Ce l'hai gia'.\n"),
    MESSAGE(TAKEN, "Fatto.\n"),
    MESSAGE(TAKE_PLANT, "Lascia quella pianta li' dov'e'.\n"),
    MESSAGE(TAKE_CREATURE, "Non vuole farsi prendere.\n"),
    MESSAGE(TAKE_FIXED, "Stai scherzando?\n"),
    MESSAGE(DROP_WHAT, "Non ho capito. Cosa vuoi lasciare?!?\n"),
    MESSAGE(NOT_CARRIED, "Non l'hai con te.\n"),
    MESSAGE(DROPPED, "Fatto.\n"),
    MESSAGE(INVENTORY, "Possiedi:\n"),
    MESSAGE(INVENTORY_EMPTY, "- Un bel nulla.\n"),
    MESSAGE(INVENTORY_ITEM, "- {}\n"),
    MESSAGE(TALK_TO_WHOM, "Non ho capito. Con chi vuoi parlare?!?\n"),
    MESSAGE(TALK_TO_THING, "Hai una bella fantasia, davvero!\n"),
    MESSAGE(TALK_TO_PLANT, "Adesso vuoi pure parlare con le piante?\n"),
    MESSAGE(TALK_TO_ANIMAL, "Quest'avventura non si intitola 'Il dottor Dolittle'.\n"),
    MESSAGE(TALK_TO_PERSON, "Non sembra voler parlare con te.\n"),
    MESSAGE(TALK_TO_OTHER, "Stai scherzando?\n"),
    MESSAGE(INSULT_WHOM, "Non ho capito. Chi vuoi insultare?!?\n"),
    MESSAGE(INSULT_THING, "Non credo che gli oggetti si offendano se insultati.\n"),
    MESSAGE(INSULT_PLANT, "Non si insultano le piante!\n"),
    MESSAGE(INSULT_ANIMAL, "Povera bestia, che male ti ha fatto?\n"),
    MESSAGE(INSULT_PERSON, "Non mi sembra una buona idea.\n"),
    MESSAGE(INSULT_OTHER, "Stai scherzando?\n"),
    MESSAGE(ATTACK_WHOM, "Non ho capito. Chi vuoi uccidere?!?\n"),
    MESSAGE(ATTACK_PLANT, "Perche' vorresti fare del male ad una pianta innocente?\n"),
    MESSAGE(ATTACK_ANIMAL, "Povera bestia, che male ti ha fatto?\n"),
    MESSAGE(ATTACK_PERSON, "Che male ti ha fatto, scusa?\n"),
    MESSAGE(KILL_OTHER, "Stai scherzando?\n"),
    MESSAGE(ATTACK_OTHER, "Non e' una buona idea, credimi.\n"),

    MESSAGE(GO_WHERE, "Dimmi la direzione: N, S, E, O, A, B"),
    MESSAGE(GO_TO_PLACE,
            "Per spostarti da un luogo all'altro, basta dirmi la direzione: N, S, E, O, A, B"),
    MESSAGE(GO_OUT, "Dimmi la direzione: N S E O A B.\nPer uscire dal gioco digita FINE."),
    MESSAGE(WHICH_DIRECTION, "Dimmi la direzione: N S E O A B"),
    MESSAGE(TAKE_NOTHING, "Magari dimmi anche cosa vuoi prendere..."),
    MESSAGE(DROP_NOTHING, "Dimmi di quale oggetto vuoi sbarazzarti."),
    MESSAGE(GIVE_NOTHING, "Dimmi: 'dai <oggetto>', oppure 'dai <oggetto> a <qualcuno>'."),
    MESSAGE(GIVE, "Non mi sembra una buona idea."),
    MESSAGE(OPEN_NOTHING, "Devi dirmi anche che cosa vuoi aprire!!!"),
    MESSAGE(OPEN, "Ma ti sembra che si possa aprire?!?"),
    MESSAGE(SLEEP, "Ma ti sembra il momento di fare un pisolino?"),
    MESSAGE(TALK_ALONE, "Parlare da soli e' il primo sintomo della pazzia."),
    MESSAGE(JUMP, "Salti sul posto due o tre volte, ma non succede niente."),
    MESSAGE(SHOUT, "Senti solo l'eco della tua voce."),
    MESSAGE(SING, "Non ci provare, sei stonato come una campana."),
    MESSAGE(FLEE, "Paura, eh? Dimmi in che direzione vuoi scappare."),
    MESSAGE(RUN, "Hai fretta? Dimmi in che direzione vuoi correre."),
    MESSAGE(SWEAR, "Non dire parolacce, maleducato!"),
    MESSAGE(INSULT_NOBODY, "Non e' una bella cosa, ma... chi vuoi insultare?"),
    MESSAGE(INSULT_NARRATOR, "A me?!? Come osi insultarmi?"),
    MESSAGE(KILL_NOBODY, "Vuoi uccidere qualcuno?!? Chi?"),
    MESSAGE(ATTACK_NOBODY, "Chi? Che cosa? Insomma, spiegati!"),
    MESSAGE(KILL_ONESELF, "Scherzi? Hai una missione da compiere."),
    MESSAGE(USE_NOTHING, "Usa cosa? Usa il cervello? Usa e getta? U.S.A.?"),
    MESSAGE(USE, "Cosa ci devo fare? Sii piu' specifico."),
    MESSAGE(USE_WITH, "Non sembra funzionare."),
    MESSAGE(ON_WHAT, "Che cosa?"),
    MESSAGE(NOT_EDIBLE, "Non e' una cosa che si mangia."),
    MESSAGE(NOT_DRINKABLE, "Non e' una cosa che si beve."),
    MESSAGE(DOES_NOT_MOVE, "Non si sposta."),

    MESSAGE(SAVE_CANCELLED, "Salvataggio annullato.\n"),
    MESSAGE(LOAD_CANCELLED, "Caricamento annullato.\n"),
    MESSAGE(REPLACE_FILE_QUESTION, "Il file \"{}\" esiste gia'. Vuoi sostituirlo? (S/N) "),
    MESSAGE(NOT_SAVED, "La partita non e' stata salvata.\n"),
    MESSAGE(SAVED, "Partita salvata nel file \"{}\".\n"),
    MESSAGE(LOADED, "Partita caricata dal file \"{}\".\n"),
    MESSAGE(SAVED_GAMES_HERE, "Partite salvate qui: {}.\n"),
    MESSAGE(CANNOT_SAVE, "Errore, impossibile salvare la partita: {}.\n"),
    MESSAGE(CANNOT_LOAD, "Impossibile caricare la partita: {}.\n"),
    MESSAGE(KEPT_GAME_QUESTION, "C'e' una partita lasciata a meta'. Vuoi riprenderla? (S/N) "),
    MESSAGE(GAME_KEPT, "\nPartita conservata: la riprenderai al prossimo avvio.\n"),
    MESSAGE(CANNOT_KEEP, "\nImpossibile conservare la partita: {}.\n"),
    MESSAGE(NAME_HAS_CONTROL_CHARACTERS, "il nome non puo' contenere caratteri di controllo"),
    MESSAGE(NAME_TOO_LONG, "il nome e' troppo lungo"),
    MESSAGE(PLANTED_LINK,
            "il nome e' un collegamento simbolico di un altro utente, in una cartella condivisa"),
    MESSAGE(FOLDER_MISSING, "la cartella non esiste"),
    MESSAGE(NO_PERMISSION_TO_WRITE, "non hai il permesso di scrivere li'"),
    MESSAGE(DISK_READ_ONLY, "il disco e' di sola lettura"),
    MESSAGE(DISK_FULL, "il disco e' pieno"),
    MESSAGE(FOLDER_IN_THE_WAY, "c'e' gia' una cartella con quel nome"),
    MESSAGE(SPECIAL_FILE_IN_THE_WAY, "c'e' gia' un file speciale con quel nome"),
    MESSAGE(TOO_MANY_LINKS, "troppi collegamenti simbolici"),
    MESSAGE(WRITE_ERROR, "errore di scrittura sul disco"),
    MESSAGE(FILE_MISSING, "il file \"{}\" non esiste"),
    MESSAGE(FILE_IS_FOLDER, "\"{}\" e' una cartella"),
    MESSAGE(FILE_NOT_REGULAR, "\"{}\" non e' un file normale"),
    MESSAGE(NO_PERMISSION_TO_READ, "non hai il permesso di leggere il file"),
    MESSAGE(FILE_UNREADABLE, "il file non si puo' leggere"),
    MESSAGE(READ_ERROR, "errore di lettura del file"),
    MESSAGE(NOT_A_SAVED_GAME, "il file non e' una partita di questo gioco, oppure e' danneggiato"),

    MESSAGE(MENU,
            "Menu principale:\n"
            "  1 - Inizia nuova partita.\n"
            "  2 - Carica partita salvata.\n"
            "  3 - Informazioni sulla licenza di Ternorbis.\n"
            "  4 - Istruzioni del gioco.\n"
            "Scelta "),
    MESSAGE(MENU_HINT, "Scrivi il numero di una voce del menu, da 1 a 4.\nScelta "),
    MESSAGE(MENU_INVALID_CHOICE, "Scelta non valida.\n"),
    MESSAGE(INSTRUCTIONS_CASE_AND_ACCENTS,
            "Il gioco non fa differenza tra maiuscolo e minuscolo; le lettere accentate\n"
            "si scrivono come sono, oppure come la vocale seguita da un apostrofo\n"
            "(PERCHE', PIU').\n"
            "\n"),
    MESSAGE(INSTRUCTIONS_MOVEMENT,
            "--- Movimento ---\n"
            "Per spostarti da un luogo all'altro basta indicare la direzione:\n"
            "NORD, SUD, EST, OVEST, ALTO, BASSO.\n"),
    MESSAGE(INSTRUCTIONS_MOVEMENT_IN_WORDS,
            "Va bene anche VAI A NORD, VAI VERSO EST e cosi' via.\n"),
    MESSAGE(INSTRUCTIONS_CLIMBING, "SALI e SCENDI portano in alto e in basso.\n"),
    MESSAGE(INSTRUCTIONS_MOVEMENT_END,
            "In situazioni particolari potrebbe servire il comando VAI seguito dal\n"
            "nome di un luogo.\n"),
    MESSAGE(INSTRUCTIONS_COMMANDS,
            "--- Comandi ---\n"
            "I comandi sono semplici frasi all'imperativo che cominciano con un verbo.\n"
            "Qualche esempio:\n"
            "  GUARDA             ripete la descrizione dettagliata del luogo\n"
            "  GUARDA LA CHIAVE   esamina un oggetto\n"
            "  PRENDI IL BASTONE  raccoglie un oggetto\n"
            "  POSA LA BOMBA      lascia un oggetto\n"
            "  INVENTARIO         elenca gli oggetti che hai con te\n"
            "Gli altri comandi (APRI LA PORTA, PARLA CON IL PAZZO...) dovrai scoprirli\n"
            "provando. Per pronunciare un incantesimo o una parola d'ordine, scrivi\n"
            "semplicemente la frase.\n"),
    MESSAGE(INSTRUCTIONS_THINGS,
            "Con le cose che si aprono, si chiudono e ne contengono altre:\n"
            "  APRI LA PORTA CON LA CHIAVE     (e CHIUDI, SBLOCCA, BLOCCA)\n"
            "  METTI LA MONETA NELLA SCATOLA   (o SUL TAVOLO)\n"
            "  PRENDI LA LETTERA DAL CASSETTO  (o TOGLI)\n"
            "  ACCENDI LA LAMPADA              (e SPEGNI)\n"
            "Se un nome va bene per piu' oggetti, ti chiedo quale intendi: rispondi con\n"
            "una parola che lo distingua (D'ORO, DI FERRO...).\n"),
    MESSAGE(INSTRUCTIONS_SEVERAL_COMMANDS,
            "Piu' comandi in una riga si separano con un punto o una virgola:\n"
            "  N. APRI LA PORTA, PRENDI LA CHIAVE\n"),
    MESSAGE(INSTRUCTIONS_SEVERAL_COMMANDS_THEN, "  N POI APRI LA PORTA POI PRENDI LA CHIAVE\n"),
    MESSAGE(INSTRUCTIONS_PRONOUNS,
            "PRENDILO, ESAMINALA, APRILI... valgono per l'ultimo oggetto nominato.\n"),
    MESSAGE(INSTRUCTIONS_ALL,
            "PRENDI TUTTO e LASCIA TUTTO valgono per tutti gli oggetti a portata.\n"),
    MESSAGE(INSTRUCTIONS_ABBREVIATIONS,
            "--- Comandi abbreviati ---\n"
            "  N, S, E, O, A, B   le sei direzioni\n"
            "  G                  GUARDA\n"),
    MESSAGE(INSTRUCTIONS_EXAMINE, "  X                  ESAMINA\n"),
    MESSAGE(INSTRUCTIONS_LOOK, "  L                  GUARDA\n"),
    MESSAGE(INSTRUCTIONS_INVENTORY, "  I                  INVENTARIO\n"),
    MESSAGE(INSTRUCTIONS_REPEAT, "  ANCORA             ripete l'ultimo comando\n"),
    MESSAGE(INSTRUCTIONS_CORRECT,
            "  OOPS <parola>      corregge la parola sbagliata dell'ultimo comando\n"),
    MESSAGE(INSTRUCTIONS_GAME_CONTROL,
            "\n"
            "--- Gestione della partita ---\n"
            "  SALVA              salva la partita\n"
            "  CARICA             carica una partita salvata\n"
            "  RICOMINCIA         ricomincia da capo\n"
            "  FINE               esce dal gioco\n"),
    MESSAGE(INSTRUCTIONS_UNDO,
            "  ANNULLA            ritira l'ultima mossa; ripetuto, torna ancora indietro.\n"
            "                     Funziona anche dopo una morte, prima di ricominciare.\n"),
    MESSAGE(INSTRUCTIONS_CONTROL_END,
            "\n"
            "Durante il gioco puoi rileggere queste istruzioni scrivendo ISTRUZIONI.\n"),
    MESSAGE(INSTRUCTIONS_HINTS,
            "--- Consigli per giocare ---\n"
            "- Disegna una mappa e prova tutte le direzioni in ogni luogo, senza\n"
            "  dimenticare l'alto e il basso.\n"
            "- Guarda bene ogni oggetto che incontri.\n"
            "- Leggi con attenzione le descrizioni e le risposte: spesso contengono\n"
            "  un indizio.\n"
            "- Salva la partita prima di tentare qualcosa di rischioso.\n"
            "- Usa la fantasia: la soluzione piu' strana a volte e' quella giusta.\n"
            "- Giocare con gli amici e' piu' divertente, e quattro teste pensano\n"
            "  meglio di una.\n"
            "- Se sei bloccato, dormici sopra: domani ti verra' l'idea giusta.\n"
            "- Non scrivere all'autore per chiedere aiuto: non te lo dara'!\n"),
    MESSAGE(WHICH_ONE, "Quale intendi: {}?\n"),
    MESSAGE(DARK_HERE, "E' buio pesto: non vedi niente.\n"),
    MESSAGE(TOO_DARK, "E' troppo buio per vederci qualcosa.\n"),
    MESSAGE(CONTENTS, "{} vedi: "),
    MESSAGE(NOTHING_INSIDE, "Dentro non c'e' niente.\n"),
    MESSAGE(NOTHING_ON_TOP, "Sopra non c'e' niente.\n"),
    MESSAGE(LOOK_INSIDE_CLOSED, "Per guardarci dentro, devi aprire {}.\n"),
    MESSAGE(OPENED, "Apri {}.\n"),
    MESSAGE(ALREADY_OPEN, "Non puoi aprire {} piu' di cosi'.\n"),
    MESSAGE(OPEN_LOCKED, "Niente da fare: {} non si apre senza la chiave giusta.\n"),
    MESSAGE(CLOSE_NOTHING, "Che cosa vuoi chiudere?\n"),
    MESSAGE(NOT_CLOSABLE, "Ma ti sembra che si possa chiudere?!?\n"),
    MESSAGE(CLOSED, "Chiudi {}.\n"),
    MESSAGE(ALREADY_CLOSED, "Non puoi chiudere {} piu' di cosi'.\n"),
    MESSAGE(UNLOCK_NOTHING, "Che cosa vuoi sbloccare?\n"),
    MESSAGE(UNLOCK_WITH_WHAT, "Con che cosa vuoi sbloccare {}?\n"),
    MESSAGE(LOCK_NOTHING, "Che cosa vuoi bloccare?\n"),
    MESSAGE(LOCK_WITH_WHAT, "Con che cosa vuoi bloccare {}?\n"),
    MESSAGE(NO_LOCK, "Non c'e' nessuna serratura.\n"),
    MESSAGE(NOT_LOCKED, "Non c'e' niente da sbloccare.\n"),
    MESSAGE(ALREADY_LOCKED, "Non c'e' niente da bloccare: la serratura e' gia' chiusa.\n"),
    MESSAGE(WRONG_KEY, "Non funziona: {} non entra nella serratura.\n"),
    MESSAGE(UNLOCKED, "Con un clic, sblocchi {}.\n"),
    MESSAGE(LOCKED, "Con un clic, blocchi {}.\n"),
    MESSAGE(CLOSE_FIRST, "Prima devi chiudere {}.\n"),
    MESSAGE(OPEN_FIRST, "Prima devi aprire {}.\n"),
    MESSAGE(PUT_NOTHING, "Che cosa vuoi mettere, e dove?\n"),
    MESSAGE(PUT_WHERE, "Dimmi anche dove.\n"),
    MESSAGE(NOT_A_HOLDER, "Li' non ci puoi mettere niente.\n"),
    MESSAGE(PUT_IN_ITSELF, "Non puoi mettere una cosa dentro se stessa.\n"),
    MESSAGE(PUT_DONE, "Fatto.\n"),
    MESSAGE(REMOVE_NOTHING, "Che cosa vuoi togliere?\n"),
    MESSAGE(NOT_IN_THERE, "Li' non c'e'.\n"),
    MESSAGE(LIGHT_NOTHING, "Che cosa vuoi accendere?\n"),
    MESSAGE(NOT_LIGHTABLE, "Non e' una cosa che si accende.\n"),
    MESSAGE(LIT, "Accendi {}.\n"),
    MESSAGE(ALREADY_LIT, "Non puoi accendere {} piu' di cosi'.\n"),
    MESSAGE(EXTINGUISH_NOTHING, "Che cosa vuoi spegnere?\n"),
    MESSAGE(NOT_EXTINGUISHABLE, "Non e' una cosa che si spegne.\n"),
    MESSAGE(EXTINGUISHED, "Spegni {}.\n"),
    MESSAGE(ALREADY_OFF, "Non puoi spegnere {} piu' di cosi'.\n"),
};

#undef MESSAGE

// Each default sits at the index of its id, so that a message is found by indexing alone.
constexpr bool EveryIdInPlace() {
    // Counts the entries seen; comparing each id with its position catches a missing, doubled or
    // swapped line, since any of these shifts some id off its place.
    std::size_t index = 0;
    for (const Default& message : DEFAULTS) {
        if (message.id != static_cast<int>(index++)) {
            return false;
        }
    }
    // After the loop index is the number of entries, so a table in order that stops short also
    // fails: dropping the last line leaves index at COUNT - 1.
    return index == messages::COUNT;
}
// A failure stops the build, so Replace can index DEFAULTS by id and the constructor fills every
// slot of texts.
static_assert(EveryIdInPlace(), "the defaults must list every message once, in the order of Id");

// Two characters long; Placeholders and FormatTo skip past a match by adding 2, which depends on
// this length.
constexpr char PLACEHOLDER[] = "{}";

// Counts non-overlapping {} in the text, resuming two characters after each match: "{}{}" counts
// 2, "{{}}" counts 1, and a lone "{" or "}" counts nothing.
std::size_t Placeholders(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find(PLACEHOLDER); at != std::string_view::npos;
         at = text.find(PLACEHOLDER, at + 2)) {
        ++count;
    }
    return count;
}

}  // namespace

// The static_assert proves DEFAULTS covers each id once, so every slot of texts starts with its
// default; a game's replacements come later through Replace.
MessageTable::MessageTable() {
    for (const Default& message : DEFAULTS) {
        texts[message.id] = message.text;
    }
}

// Every check runs before texts is touched, so a call that throws leaves the message as it was.
void MessageTable::Replace(messages::Id id, std::string text) {
    // Id is an enum over int, so any int cast to it can arrive here; both ends are checked before
    // it indexes DEFAULTS.
    if (id < 0 || id >= messages::COUNT) {
        throw std::invalid_argument("ReplaceMessage: no message has the id " +
                                    Ludo::ConvertToString(static_cast<int>(id)));
    }
    // Copied into a std::string so that the error texts below can be joined with +.
    const std::string name = DEFAULTS[id].name;
    // An empty replacement is refused even for a message whose default holds no placeholder.
    if (text.empty()) {
        throw std::invalid_argument("ReplaceMessage: the text for " + name + " is empty");
    }
    // The count comes from the default, not from the current text, so replacing a message twice
    // meets the same rule: for UNKNOWN_VERB, "Verbo {}?" passes, while "Verbo?" or "{} {}" throws.
    const std::size_t wanted = Placeholders(DEFAULTS[id].text);
    if (Placeholders(text) != wanted) {
        // Every default holds zero or one placeholder, so these two wordings cover every count
        // wanted.
        throw std::invalid_argument("ReplaceMessage: the text for " + name +
                                    (wanted == 0 ? " must not hold the placeholder {}"
                                                 : " must hold the placeholder {} exactly once"));
    }
    // The text was taken by value, so it is moved in without another copy.
    texts[id] = std::move(text);
}

// Builds a fresh string on each call; callers that format often can use FormatTo and keep one
// buffer.
std::string MessageTable::Format(messages::Id id, std::string_view part) const {
    std::string formatted;
    FormatTo(id, part, formatted);
    return formatted;
}

void MessageTable::FormatTo(messages::Id id, std::string_view part, std::string& out) const {
    // Unlike Replace, this does not check the id; it must lie below COUNT.
    const std::string& text = texts[id];
    // Only the first {} is looked for; Replace keeps at most one in any text.
    const std::size_t at = text.find(PLACEHOLDER);
    // A text without a placeholder is copied whole and `part` is ignored, so a caller may pass a
    // part with any message.
    if (at == std::string::npos) {
        out = text;
        return;
    }
    // Reserving the final length first lets the assign and both appends run without growing `out`
    // again; storage left from an earlier call is reused.
    out.reserve(text.size() + part.size());
    // For "Vedo {}.\n" and part "la chiave": at is 5, so "Vedo " is copied, the part follows, and
    // the text from position 7 adds ".\n", giving "Vedo la chiave.\n".
    out.assign(text, 0, at).append(part).append(text, at + 2, std::string::npos);
}

}  // namespace ternorbis
