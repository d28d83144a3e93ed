#pragma once

#include <string>

namespace ternorbis {

// Roads through the villa, each from the menu, to start the play where a test needs it.

inline const std::string NEW_GAME = R"(
    > 1
    >
    >
    >
    >
    >
    \nL'atrio della villa e' veramente immenso.
)";

inline const std::string RAW_CHICKEN_IN_THE_KITCHEN = NEW_GAME + R"(
    > n
    > apri armadio
    > prendi pollo
    > s
    > s
    Ti trovi in una cucina
)";

inline const std::string KEY_IN_HAND = RAW_CHICKEN_IN_THE_KITCHEN + R"(
    > cucina pollo
    > aspetta
    > mangia pollo
    >
    > prendi chiave
)";

inline const std::string IN_THE_STUDY = KEY_IN_HAND + R"(
    > n
    > a
    > apri porta
    > n
    Non ci sono dubbi, sei nello studio.
)";

// The dog opens the portal at once: the blue hall needs nothing else.
inline const std::string IN_THE_BLUE_HALL = NEW_GAME + R"(
    > accarezza cane
    >
    >
    >
    >
    > o
    Questo doveva essere un tempo un salone sontuoso
)";

}  // namespace ternorbis
