#pragma once

#include <string>

namespace ternorbis {

// An object's name with its definite article in place of the indefinite or partitive one it is
// listed with: "una chiave d'oro" is "la chiave d'oro", "un armadietto" "l'armadietto", "dei
// fiammiferi" "i fiammiferi". A name without such an article is given back as it is.
std::string DefiniteName(const std::string& name);

// Where something is in or on the thing named `definite` (a definite name), with the
// preposition joined to its article and capitalised: "Nell'armadietto", "Sul tavolo".
std::string PlaceInOrOn(const std::string& definite, bool on);

}  // namespace ternorbis
