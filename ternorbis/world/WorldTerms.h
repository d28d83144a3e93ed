#pragma once

namespace ternorbis {

// The verbs the world model adds to the standard vocabulary, with their words: a game adds
// words with WorldTables::AddWords and its own actions for them, which run before the model's.
// Their ids lie far above any a game numbers its own terms with. Opening is the standard
// terms::OPEN (apri, spalanca).
namespace terms {

enum ModelId : int {
    CLOSE = 2000000001,  // chiudi
    UNLOCK,              // sblocca
    LOCK,                // blocca
    PUT,                 // metti inserisci infila appoggia riponi
    REMOVE,              // togli estrai rimuovi
    LIGHT,               // accendi
    EXTINGUISH,          // spegni
};

}  // namespace terms

}  // namespace ternorbis
