#include "game/Bitmancer.h"

using namespace ternorbis;

using namespace BitmancerIds;

// Only what the texts of a place name, so that a player who examines what was just described
// gets an answer. The replies describe and never help: the way through stays in the puzzles.
void Bitmancer::BuildScenery(WorldTables& world) {
    // "cucina" is the verb of cooking too, but scenery is understood only after the verb.
    world.AddScenery(KITCHEN, "cucina",
                     "Piccola e senza pretese. In una villa cosi' grande, la cucina l'avranno\n"
                     "progettata per ultima.");

    world.AddScenery(ATRIUM, "atrio ingresso",
                     "Immenso, te l'ho gia' detto. Vuoi che lo misuri a passi?");
    world.AddScenery(ATRIUM, "pareti parete muri muro",
                     "Altissime, e coperte di affreschi sbiaditi da cima a fondo.");
    world.AddScenery(ATRIUM, "affreschi affresco dipinti",
                     "Cosi' sbiaditi che non si capisce piu' cosa rappresentino: battaglie,\n"
                     "santi, o forse il ritratto di qualche antenato particolarmente bruttino.");
    world.AddScenery(ATRIUM, "angolo",
                     "Nell'angolo troneggia il ficus, splendido e un tantino vanitoso.");
    // Seen from here the pantry and the kitchen are places, not the wardrobe nor the verb.
    world.AddScenery(ATRIUM, "cucina",
                     "Da qui se ne intravede appena un pezzetto, a sud. Piccola, a occhio.");
    world.AddScenery(ATRIUM, "dispensa sgabuzzino",
                     "Uno sgabuzzino, a nord. Da qui non sembra un granche'.");
    // East is the end of the mission, not a way on: the reply must not invite the player out.
    world.AddScenery(ATRIUM, "uscita",
                     "Di li' si esce dalla villa. Comodo, se ti andasse di abbandonare la\n"
                     "missione... e di spiegarlo poi al Conte.");
    world.AddScenery(ATRIUM, "scalone scale scala",
                     "Uno scalone monumentale, fatto apposta per le entrate a effetto.\n"
                     "Peccato che tu sia arrivato col teletrasporto.");
    world.AddScenery(ATRIUM, "scritte scritta",
                     "Lettere contorte, in una lingua incomprensibile. Per quel che ne sai,\n"
                     "potrebbe esserci scritto 'attenti al cane'.");

    // Not "dispensa": in the pantry that word names the wardrobe.
    world.AddScenery(PANTRY, "sgabuzzino",
                     "Squallido resta squallido, comunque lo si voglia chiamare.");

    // Not "paravento": hiding behind it needs the word.
    world.AddScenery(BLUE_HALL, "salone sala stanza",
                     "Un salone che ha visto tempi migliori. E il blu elettrico non aiuta.");
    world.AddScenery(BLUE_HALL, "pareti parete muri muro",
                     "Scrostate, e tappezzate di strani disegni geometrici. Sempre meglio\n"
                     "della carta da parati, comunque.");
    world.AddScenery(BLUE_HALL, "disegni disegno",
                     "Cerchi, triangoli, spirali... quasi tutti di un blu elettrico. Non ne\n"
                     "capisci il senso, ma ti mettono addosso un certo disagio.");
    // The cell is gone once its door gives way: the corners must not name it.
    world.AddScenery(BLUE_HALL, "angolo angoli",
                     "Quattro angoli, come in ogni stanza che si rispetti. Di quelli\n"
                     "occupati ti ho gia' parlato.");
    world.AddScenery(BLUE_HALL, "sbarre",
                     "Grosse sbarre di ferro, un po' arrugginite. Dietro, solo buio.");

    world.AddScenery(LANDING, "pianerottolo",
                     "Un pianerottolo qualunque. Se non fosse per la porta, non ci sarebbe\n"
                     "proprio niente da vedere.");
    world.AddScenery(LANDING, "scritta cartello",
                     "Dice 'Studio'. Chiaro, conciso... austero, direi.");
    // True whether the door is open or not.
    world.AddScenery(LANDING, "studio",
                     "Sta oltre la porta, a nord. Almeno, cosi' dice la scritta.");

    world.AddScenery(STUDY, "studio stanza",
                     "Tutto qui dentro e' austero: se la stanza avesse una faccia, sarebbe\n"
                     "imbronciata.");
    // The revolver and the book may be gone from it: the desk must not name them.
    world.AddScenery(STUDY, "scrivania",
                     "Preziosa, in legno massiccio. Una scrivania cosi' non si compra:\n"
                     "si eredita.");
    world.AddScenery(STUDY, "cartello scritta",
                     "C'e' scritto 'Studio', nel caso avessi ancora qualche dubbio.");

    world.AddScenery(BEHIND_SCREEN, "camaleonti camaleonte",
                     "Camaleonti verdi su fondo rosso. Se volevano mimetizzarsi, hanno\n"
                     "sbagliato paravento.");
    world.AddScenery(BEHIND_SCREEN, "nascondiglio",
                     "Come nascondiglio non e' male. Come panorama, lascia a desiderare.");
}
