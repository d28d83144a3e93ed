#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <ternorbis/engine/ItalianNames.h>
#include <ternorbis/engine/Lexicon.h>
#include <ternorbis/engine/OrbisGame.h>
#include <ternorbis/engine/StandardTerms.h>
#include <ternorbis/engine/World.h>
#include <ternorbis/engine/WorldChecks.h>
#include <ternorbis/engine/WorldLayer.h>

namespace ternorbis {

namespace {

// Words the engine understands for every game whose own vocabulary leaves them free.
struct EngineWord {
    const char* words;
    int term;           // a standard term the words join, or 0
    std::uint8_t role;  // what the engine makes of them otherwise
};

const EngineWord ENGINE_WORDS[] = {
    {"x", terms::LOOK, 0},
    {"l", terms::LOOK, 0},
    {"va andiamo", terms::GO, 0},
    {"sali", terms::UP, 0},
    {"scendi", terms::DOWN, 0},
    {"ancora", 0, WordInfo::REPEAT},
    {"oops ops", 0, WordInfo::CORRECT},
    {"tutto", 0, WordInfo::ALL},
    {"scale scala scalinata gradini", 0, WordInfo::STAIRS},
    // The articulated prepositions the standard ignorable words lack, and adverbs of place
    // that add nothing a command of this parser could use.
    {"del dello della dei degli delle dell dal dallo dalla dai dagli dalle dall nello nella nei "
     "negli nelle nell col coi sullo sui ai dentro verso fino",
     0, WordInfo::IGNORABLE},
};

// Where objects' names may span several words, the prepositions that end one name before the
// next, as in METTI LA CHIAVE NELLA SCATOLA; DI, as in SCATOLA DI FIAMMIFERI, is no such word.
// D is the elided DI of CHIAVE D'ORO.
const char NAME_BREAKS[] =
    "a ad al all allo ai agli alla alle da dal dall dallo dai dagli dalla dalle in nel nell "
    "nello nei negli nella nelle su sul sull sullo sui sugli sulla sulle con col coi dentro "
    "sopra sotto";
const char NAME_JOINS[] = "d";

// A word that ends a command and begins the next one, unless the game uses it.
const char SEPARATOR_WORD[] = "POI";
constexpr std::size_t SEPARATOR_WORD_LENGTH = sizeof SEPARATOR_WORD - 1;

// Stands in the command for TUTTO until the turn deals with it.
constexpr int ALL_OBJECTS = -6;

// What the scanner makes of each byte: a letter or digit is a word's character, given in upper
// case; anything else is a blank, except the punctuation that ends a command.
constexpr char BLANK = 0;
constexpr char SEPARATOR = 1;

struct CharCodes {
    char of[256];
};
constexpr CharCodes MakeCharCodes() {
    CharCodes table{};
    for (int c = 0; c < 256; ++c) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        table.of[c] = upper || digit ? static_cast<char>(c) : BLANK;
        if (c >= 'a' && c <= 'z') {
            table.of[c] = static_cast<char>(c - 'a' + 'A');
        }
    }
    table.of[static_cast<unsigned char>('.')] = SEPARATOR;
    table.of[static_cast<unsigned char>(',')] = SEPARATOR;
    table.of[static_cast<unsigned char>(';')] = SEPARATOR;
    return table;
}
constexpr CharCodes CHAR_CODES = MakeCharCodes();

char CodeOf(char c) {
    return CHAR_CODES.of[static_cast<unsigned char>(c)];
}

std::string UpperWord(const char* text, std::size_t length) {
    std::string word(text, length);
    for (char& c : word) {
        c = CodeOf(c);
    }
    return word;
}

// A word of a typed line: ASCII letters and digits, anything else being a break.
struct Word {
    const char* text = nullptr;
    std::size_t length = 0;
    std::uint32_t hash = 0;
};

// Reads the words of one command of a typed line, in one pass, hashing them as it goes. The
// parser's scanner upper-cases each word in place, as the lexicon compares words; one that
// only looks ahead leaves the line as it is.
template <bool UpperInPlace>
class CommandScanner {
public:
    using Line = std::conditional_t<UpperInPlace, std::string, const std::string>;

    CommandScanner(Line& line, std::size_t position, bool separatorWord)
        : line(line.data()),
          at(this->line + std::min(position, line.size())),
          end(this->line + line.size()),
          separatorWord(separatorWord) {}

    // The next word of the command; false at its end, which is then passed, and from then on.
    bool Next(Word& word) {
        if (ended) {
            return false;
        }
        char code = BLANK;
        while (at != end && (code = CodeOf(*at)) == BLANK) {
            ++at;
        }
        if (at == end || code == SEPARATOR) {
            at += at == end ? 0 : 1;
            ended = true;
            return false;
        }
        word.text = at;
        std::uint32_t hash = Lexicon::EMPTY_HASH;
        do {
            if constexpr (UpperInPlace) {
                *at = code;
            }
            hash = Lexicon::NextHash(hash, code);
            ++at;
            // The string's terminating null, a blank, ends the last word without a length test.
        } while ((code = CodeOf(*at)) > SEPARATOR);
        word.hash = hash;
        word.length = static_cast<std::size_t>(at - word.text);
        if (separatorWord && IsSeparatorWord(word)) {
            ended = true;
            return false;
        }
        if (first == nullptr) {
            first = word.text;
        }
        last = at;
        return true;
    }

    // Passes the rest of the command.
    void SkipRest() {
        Word word;
        while (Next(word)) {
        }
    }

    std::size_t Position() const { return Offset(at); }
    // Where the words read so far lie in the line.
    std::size_t FirstWordBegin() const { return first == nullptr ? Position() : Offset(first); }
    std::size_t LastWordEnd() const { return last == nullptr ? Position() : Offset(last); }
    std::size_t Offset(const char* c) const { return static_cast<std::size_t>(c - line); }

private:
    static bool IsSeparatorWord(const Word& word) {
        if (word.length != SEPARATOR_WORD_LENGTH) {
            return false;
        }
        for (std::size_t i = 0; i < word.length; ++i) {
            if (CodeOf(word.text[i]) != SEPARATOR_WORD[i]) {
                return false;
            }
        }
        return true;
    }

    using Text = std::conditional_t<UpperInPlace, char, const char>;

    Text* line;
    Text* at;
    Text* end;
    const char* first = nullptr;
    const char* last = nullptr;
    bool separatorWord;
    bool ended = false;
};

// Keeps of `objects` those in `fit` and says whether any were, leaving `objects` as it was when
// none is.
bool KeepFitting(std::vector<const ObObject*>& objects, const std::vector<const ObObject*>& fit) {
    const auto misfit = [&fit](const ObObject* object) {
        return std::find(fit.begin(), fit.end(), object) == fit.end();
    };
    if (std::all_of(objects.begin(), objects.end(), misfit)) {
        return false;
    }
    objects.erase(std::remove_if(objects.begin(), objects.end(), misfit), objects.end());
    return true;
}

// Whether `text` holds the two upper-case words `first` and `second`, one after the other, in
// any case: words being its letters and digits.
bool HasWords(const std::string& text, const char* first, std::size_t firstLength,
              const char* second, std::size_t secondLength) {
    const auto wordAt = [&text](std::size_t at, const char* word, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) {
            if (at + i >= text.size() || CodeOf(text[at + i]) != word[i]) {
                return false;
            }
        }
        return at + length >= text.size() || CodeOf(text[at + length]) <= SEPARATOR;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((at > 0 && CodeOf(text[at - 1]) > SEPARATOR) || !wordAt(at, first, firstLength)) {
            continue;
        }
        std::size_t next = at + firstLength;
        while (next < text.size() && CodeOf(text[next]) <= SEPARATOR) {
            ++next;
        }
        if (wordAt(next, second, secondLength)) {
            return true;
        }
    }
    return false;
}

bool IsDirection(int term) {
    return term >= terms::NORTH && term <= terms::DOWN;
}

}  // namespace

void OrbisGame::BuildLexicon(std::vector<WordClash>& clashes) {
    // Room for every word at once: the terms', the ignorable ones, the engine's and the scenery's.
    std::size_t words = worldTables->ignorableWords.size() + 80;
    for (const auto& entry : worldTables->terms) {
        words += entry.second.GetWords().size();
    }
    for (const ObScenery& place : worldTables->scenery) {
        words += place.words.size();
    }
    lexicon->Reserve(words);
    const bool sharedNames = worldLayer != nullptr;
    for (const auto& entry : worldTables->terms) {
        // No object is added once the world is built, so the pointer lasts.
        const ObObject* const object = worldTables->objects.Find(entry.first);
        for (const std::string& word : entry.second.GetWords()) {
            WordInfo& info = lexicon->Entry(word);
            if (sharedNames && object != nullptr && (info.term == 0 || info.names >= 0)) {
                if (info.names < 0) {
                    info.names = static_cast<int>(nameLists.size());
                    nameLists.emplace_back();
                    info.term = entry.first;
                    info.object = object;
                }
                std::vector<const ObObject*>& named = nameLists[info.names];
                if (!named.empty() && named.back() == object) {
                    clashes.push_back(WordClash{word, entry.first, entry.first});
                } else {
                    named.push_back(object);
                }
                continue;
            }
            if (info.term != 0) {
                clashes.push_back(WordClash{word, info.term, entry.first});
                continue;
            }
            info.term = entry.first;
            info.object = object;
        }
    }
    for (const auto& word : worldTables->ignorableWords) {
        lexicon->Entry(word).roles |= WordInfo::IGNORABLE;
    }
    if (standardVocabulary) {
        for (const EngineWord& engineWord : ENGINE_WORDS) {
            for (const std::string& word : NormaliseWords(engineWord.words)) {
                WordInfo& info = lexicon->Entry(word);
                // A word of the game's keeps its meaning; only an article may also be a verb.
                if (info.term != 0 || (info.roles != 0 && engineWord.term == 0)) {
                    continue;
                }
                info.term = engineWord.term;
                info.roles |= engineWord.role;
            }
        }
        separatorWord = lexicon->Find(SEPARATOR_WORD) == nullptr;
    }
    if (sharedNames) {
        for (const std::string& word : NormaliseWords(NAME_BREAKS)) {
            WordInfo& info = lexicon->Entry(word);
            if (info.term == 0 || (info.roles & WordInfo::IGNORABLE) != 0) {
                info.roles |= WordInfo::IGNORABLE | WordInfo::BREAKS;
            }
        }
        for (const std::string& word : NormaliseWords(NAME_JOINS)) {
            WordInfo& info = lexicon->Entry(word);
            if (info.term == 0) {
                info.roles |= WordInfo::IGNORABLE;
            }
        }
    }
    for (std::size_t i = 0; i < worldTables->scenery.size(); ++i) {
        for (const std::string& word : worldTables->scenery[i].words) {
            WordInfo& info = lexicon->Entry(word);
            sceneryPlaces.push_back(SceneryPlace{worldTables->scenery[i].location,
                                                 SCENERY_TERM - static_cast<int>(i), info.scenery});
            info.scenery = static_cast<int>(sceneryPlaces.size() - 1);
        }
    }
}

int OrbisGame::SceneryHere(const WordInfo& word) const {
    for (int place = word.scenery; place >= 0; place = sceneryPlaces[place].next) {
        if (sceneryPlaces[place].location == currentLocation) {
            return sceneryPlaces[place].term;
        }
    }
    return 0;
}

bool OrbisGame::InView(const ObObject& object) const {
    if (worldLayer != nullptr) {
        return worldLayer->InReach(object);
    }
    return object.GetLocation() == CARRIED || object.GetLocation() == currentLocation;
}

int OrbisGame::ObjectNamed(const std::vector<const ObObject*>& candidates, const WordInfo& word,
                           const std::string& typed, bool oneWord) {
    std::vector<const ObObject*>& inReach = reachableObjects;
    inReach.clear();
    for (const ObObject* object : candidates) {
        if (InView(*object)) {
            inReach.push_back(object);
        }
    }
    // What is taken is not carried yet, and what is dropped is: that alone may tell them apart.
    const int verb = commandTerms.front();
    if (inReach.size() > 1 && commandTerms.size() == 1 && standardVocabulary &&
        (verb == terms::TAKE || verb == terms::DROP)) {
        const bool carried = verb == terms::DROP;
        const auto fits = std::count_if(
            inReach.begin(), inReach.end(),
            [carried](const ObObject* o) { return (o->GetLocation() == CARRIED) == carried; });
        if (fits > 0 && static_cast<std::size_t>(fits) < inReach.size()) {
            inReach.erase(std::remove_if(inReach.begin(), inReach.end(),
                                         [carried](const ObObject* o) {
                                             return (o->GetLocation() == CARRIED) != carried;
                                         }),
                          inReach.end());
        }
    }
    if (inReach.size() == 1) {
        return inReach.front()->GetID();
    }
    if (inReach.size() > 1) {
        return AskWhichOne(inReach);
    }
    if (oneWord && word.scenery >= 0) {
        if (const int place = SceneryHere(word)) {
            return place;
        }
    }
    gameIO->Print(Message(messages::NOT_HERE, typed));
    return 0;
}

bool OrbisGame::ReadNameWord(const WordInfo& word, const char* text, std::size_t length) {
    const std::vector<const ObObject*>& fit = nameLists[word.names];
    // A word no object shares with the words before it begins the next name, and so does one
    // after a preposition, unless the name of an object that could be meant has both, as
    // LAMPADA A PETROLIO has A PETROLIO.
    if (nameRead.start != nullptr &&
        (nameRead.breakText == nullptr ||
         std::any_of(phraseObjects.begin(), phraseObjects.end(),
                     [&](const ObObject* object) {
                         return HasWords(object->GetShortText(), nameRead.breakText,
                                         nameRead.breakLength, text, length);
                     })) &&
        KeepFitting(phraseObjects, fit)) {
        nameRead.oneWord = false;
        nameRead.breakText = nullptr;
        return true;
    }
    if (nameRead.start != nullptr && !EndName()) {
        return false;
    }
    phraseObjects.assign(fit.begin(), fit.end());
    nameRead.start = &word;
    nameRead.breakText = nullptr;
    nameRead.text = text;
    nameRead.length = length;
    nameRead.oneWord = true;
    return true;
}

bool OrbisGame::EndName() {
    const int object = ObjectNamed(phraseObjects, *nameRead.start,
                                   std::string(nameRead.text, nameRead.length), nameRead.oneWord);
    nameRead.start = nullptr;
    if (object == 0) {
        return false;
    }
    commandTerms.push_back(object);
    if (nameRead.firstObject == 0 && object > 0) {
        nameRead.firstObject = object;
    }
    return true;
}

int OrbisGame::AskWhichOne(std::vector<const ObObject*> objects) {
    for (;;) {
        std::string names;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            names += i == 0 ? "" : i + 1 == objects.size() ? " o " : ", ";
            names += DefiniteName(objects[i]->GetShortText());
        }
        std::string answer;
        gameIO->AskLine(Message(messages::WHICH_ONE, names), answer);
        // An answer is words of the objects' names alone, which must leave fewer of them.
        std::vector<const ObObject*> left = objects;
        bool named = false;
        std::string words = answer;
        CommandScanner<true> scanner(words, 0, separatorWord);
        Word word;
        while (scanner.Next(word)) {
            const WordInfo* const info = lexicon->Find(word.text, word.length, word.hash);
            if (info != nullptr && (info->roles & WordInfo::IGNORABLE) != 0) {
                continue;
            }
            named =
                info != nullptr && info->names >= 0 && KeepFitting(left, nameLists[info->names]);
            if (!named) {
                break;
            }
        }
        if (named && left.size() == 1) {
            return left.front()->GetID();
        }
        if (!named || left.size() == objects.size()) {
            // Not an answer but the player's next command, or a blank line that lets it go.
            answerLine = std::move(answer);
            answeredWithCommand = true;
            return 0;
        }
        objects = std::move(left);
    }
}

int OrbisGame::PronounVerb(const char* word, std::size_t length) const {
    // A verb of three letters at least, then LO, LA, LI or LE.
    if (length < 5 || CodeOf(word[length - 2]) != 'L') {
        return 0;
    }
    const char vowel = CodeOf(word[length - 1]);
    if (vowel != 'O' && vowel != 'A' && vowel != 'I' && vowel != 'E') {
        return 0;
    }
    std::string verb = UpperWord(word, length - 2);
    const auto termOf = [this](const std::string& candidate) {
        const WordInfo* const info = lexicon->Find(candidate);
        return info == nullptr || info->object != nullptr ? 0 : info->term;
    };
    if (const int term = termOf(verb)) {
        return term;
    }
    // The infinitive without its last vowel: ESAMINAR-LO is ESAMINA, APRIR-LO is APRI, and
    // PRENDER-LO is PRENDI.
    if (verb.back() != 'R') {
        return 0;
    }
    verb.pop_back();
    if (const int term = termOf(verb)) {
        return term;
    }
    if (verb.back() != 'E') {
        return 0;
    }
    verb.back() = 'I';
    return termOf(verb);
}

OrbisGame::Parsed OrbisGame::ParseCommand(std::string& text, std::size_t& position) {
    commandTerms.clear();
    unknownBegin = unknownEnd = 0;
    CommandScanner<true> scanner(text, position, separatorWord);
    // Every way out passes the rest of the command and notes where it lay.
    const auto finish = [&](Parsed parsed) {
        scanner.SkipRest();
        commandBegin = scanner.FirstWordBegin();
        commandEnd = scanner.LastWordEnd();
        position = scanner.Position();
        return parsed;
    };
    const auto unknown = [&](const Word& word, messages::Id reply) {
        gameIO->Print(Message(reply, UpperWord(word.text, word.length)));
        unknownBegin = scanner.Offset(word.text);
        unknownEnd = unknownBegin + word.length;
        return finish(Parsed::Refused);
    };
    const auto notHere = [&](const std::string& word) {
        gameIO->Print(Message(messages::NOT_HERE, word));
        return finish(Parsed::Refused);
    };

    Word word;
    if (!scanner.Next(word)) {
        // A question mark alone is a player who does not know what to type.
        const bool asking = text.find('?', position) < scanner.Position();
        gameIO->Print(Message(asking ? messages::QUESTION_MARK : messages::EMPTY_COMMAND));
        return finish(Parsed::Nothing);
    }
    const WordInfo* info = lexicon->Find(word.text, word.length, word.hash);
    if (info != nullptr && info->term == 0) {
        if ((info->roles & WordInfo::UNDO) != 0) {
            return finish(Parsed::Undo);
        }
        if ((info->roles & WordInfo::REPEAT) != 0) {
            return finish(Parsed::Repeat);
        }
        if ((info->roles & WordInfo::CORRECT) != 0) {
            // The correction is the rest of the command, which the caller reads.
            commandBegin = scanner.Position();
            scanner.SkipRest();
            commandEnd = scanner.LastWordEnd();
            position = scanner.Position();
            return Parsed::Correct;
        }
    }
    if (info != nullptr && info->term != 0) {
        commandTerms.push_back(info->term);
    } else if (const int verb = PronounVerb(word.text, word.length)) {
        commandTerms.push_back(verb);
        if (referent == 0) {
            gameIO->Print(Message(messages::PRONOUN_WITHOUT_OBJECT));
            return finish(Parsed::Refused);
        }
        const ObObject& object = worldTables->objects.Get(referent);
        if (!InView(object)) {
            return notHere(worldTables->terms.Get(referent).GetWords().front());
        }
        commandTerms.push_back(referent);
    } else {
        return unknown(word, messages::UNKNOWN_VERB);
    }

    const int verb = commandTerms.front();
    // The first object the command names, which a pronoun will stand for next.
    int named = commandTerms.size() > 1 ? commandTerms[1] : 0;
    const bool climbing = standardVocabulary && (verb == terms::UP || verb == terms::DOWN);
    bool all = false;
    nameRead.start = nullptr;
    nameRead.breakText = nullptr;
    nameRead.firstObject = 0;
    while (scanner.Next(word)) {
        info = lexicon->Find(word.text, word.length, word.hash);
        if (info == nullptr) {
            return unknown(word, messages::UNKNOWN_WORD);
        }
        // Tested first, so a word that is both ignorable and a term is skipped after the verb.
        if ((info->roles & WordInfo::IGNORABLE) != 0) {
            if (nameRead.start != nullptr && (info->roles & WordInfo::BREAKS) != 0) {
                // The name ends here, unless the preposition turns out to be part of it.
                if (nameRead.breakText != nullptr && !EndName()) {
                    return finish(Parsed::Refused);
                }
                nameRead.breakText = word.text;
                nameRead.breakLength = word.length;
            }
            continue;
        }
        if (info->names >= 0) {
            if (!ReadNameWord(*info, word.text, word.length)) {
                return finish(Parsed::Refused);
            }
            continue;
        }
        if (nameRead.start != nullptr && !EndName()) {
            return finish(Parsed::Refused);
        }
        const ObObject* const object = info->object;
        if (object != nullptr && InView(*object)) {
            // Two words of one object, as in L'ARMADIO DELLA DISPENSA, name it once.
            if (std::find(commandTerms.begin() + 1, commandTerms.end(), info->term) ==
                commandTerms.end()) {
                commandTerms.push_back(info->term);
            }
            named = named == 0 ? info->term : named;
            continue;
        }
        if (const int place = info->scenery >= 0 ? SceneryHere(*info) : 0) {
            // Going up or down the stairs the description names is going up or down.
            if (!climbing) {
                commandTerms.push_back(place);
            }
            continue;
        }
        if (object != nullptr) {
            return notHere(UpperWord(word.text, word.length));
        }
        if (info->term != 0) {
            commandTerms.push_back(info->term);
        } else if ((info->roles & WordInfo::STAIRS) != 0) {
            // Stairs are only ever gone up or down; anything else is done to stairs not here.
            if (!climbing) {
                return notHere(UpperWord(word.text, word.length));
            }
        } else if ((info->roles & WordInfo::ALL) != 0) {
            commandTerms.push_back(ALL_OBJECTS);
            all = true;
        } else if (info->scenery >= 0 && climbing) {
            // The stairs one end names lead back from the other: SCENDI LO SCALONE upstairs.
            continue;
        } else if (info->scenery >= 0) {
            return notHere(UpperWord(word.text, word.length));
        } else {
            return unknown(word, messages::UNKNOWN_WORD);
        }
    }

    if (nameRead.start != nullptr && !EndName()) {
        return finish(Parsed::Refused);
    }
    named = named == 0 ? nameRead.firstObject : named;
    if (all) {
        if (commandTerms.size() == 2 && (verb == terms::TAKE || verb == terms::DROP)) {
            return finish(Parsed::All);
        }
        gameIO->Print(Message(messages::ALL_ONLY_TAKE_DROP));
        return finish(Parsed::Refused);
    }
    // VAI A NORD goes as N does.
    if (standardVocabulary && verb == terms::GO && commandTerms.size() == 2 &&
        IsDirection(commandTerms[1])) {
        commandTerms.erase(commandTerms.begin());
    }
    if (named != 0) {
        referent = named;
    }
    return finish(Parsed::Command);
}

bool OrbisGame::FindNextCommand() {
    // Only looked at: the command is shown as typed before it is parsed.
    const std::string& line = typedLine;
    while (nextCommand < line.size()) {
        CommandScanner<false> scanner(line, nextCommand, separatorWord);
        Word word;
        if (scanner.Next(word)) {
            nextCommand = scanner.Offset(word.text);
            return true;
        }
        nextCommand = scanner.Position();
    }
    return false;
}

std::string OrbisGame::NextCommandText() const {
    CommandScanner<false> scanner(typedLine, nextCommand, separatorWord);
    scanner.SkipRest();
    return typedLine.substr(scanner.FirstWordBegin(),
                            scanner.LastWordEnd() - scanner.FirstWordBegin());
}

bool OrbisGame::IsUndoCommand(const std::string& line) const {
    std::string words = line;
    CommandScanner<true> scanner(words, 0, separatorWord);
    Word word;
    if (!undoAvailable || !scanner.Next(word)) {
        return false;
    }
    const WordInfo* const info = lexicon->Find(word.text, word.length, word.hash);
    return info != nullptr && (info->roles & WordInfo::UNDO) != 0;
}

bool OrbisGame::StillInView() {
    for (std::size_t i = 1; i < commandTerms.size(); ++i) {
        const int* const term = &commandTerms[i];
        const ObObject* const object = worldTables->objects.Find(*term);
        if (object != nullptr && !InView(*object)) {
            gameIO->Print(
                Message(messages::NOT_HERE, worldTables->terms.Get(*term).GetWords().front()));
            return false;
        }
        if (IsSceneryTerm(*term)) {
            const ObScenery& place =
                worldTables->scenery[static_cast<std::size_t>(SCENERY_TERM - *term)];
            if (place.location != currentLocation) {
                gameIO->Print(Message(messages::NOT_HERE, place.words.front()));
                return false;
            }
        }
    }
    return true;
}

}  // namespace ternorbis
