/*
 * Builds a dictionary from every term's words, then turns the typed words into term numbers. The
 * first word must be a known verb. Each later word is skipped if ignorable, and otherwise must be
 * known, and if it names an object, that object must be carried or here. The first failure prints
 * the reason and returns false, leaving the terms found so far in commandTerms.
 */
#include "engine/OrbisGame.h"

void OrbisGame::BuildDictionary() {
    for (const auto& entry : terms) {
        for (const std::string& word : entry.second.GetWords()) {
            dictionary.Add(word, entry.first);
        }
    }
}

bool OrbisGame::ParseCommand() {
    commandTerms.clear();
    if (commandWords.empty()) {
        io->Print("Eh?!?\n");
        return false;
    }
    const std::string& verb = commandWords.front();
    // The verb is never tested as ignorable, so an ignorable first word still has to be in the
    // dictionary.
    const int* const verbTerm = dictionary.Find(verb);
    if (verbTerm == nullptr) {
        io->Print("Non conosco il verbo '" + verb + "'.\n");
        return false;
    }
    commandTerms.push_back(*verbTerm);
    for (auto word = commandWords.begin() + 1; word != commandWords.end(); ++word) {
        // Tested first, so a word that is both ignorable and a term is skipped after the verb.
        if (ignorableWords.Contains(*word)) {
            continue;
        }
        const int* const found = dictionary.Find(*word);
        if (found == nullptr) {
            io->Print("Non conosco la parola '" + *word + "'.\n");
            return false;
        }
        const int term = *found;
        // A term whose number is also an object's ID is checked as that object.
        if (const ObObject* const object = objects.Find(term)) {
            const int where = object->GetLocation();
            if (where != CARRIED && where != currentLocation) {
                io->Print(*word + "? Qui non ne vedo.\n");
                return false;
            }
        }
        commandTerms.push_back(term);
    }
    return true;
}
