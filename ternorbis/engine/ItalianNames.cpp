/*
 * Turns an Italian object name that begins with an indefinite or partitive article into its
 * definite form. It also builds the phrase for being in or on a place by joining the definite
 * article to the preposition. Both scan a fixed table of article prefixes in order and rewrite
 * only at the first match. When none matches, the name comes back unchanged, or with a plain
 * preposition put before it.
 */
#include <ternorbis/engine/ItalianNames.h>

#include <cstddef>
#include <iterator>

namespace ternorbis {

namespace {

bool StartsWith(const std::string& text, const char* prefix, std::size_t length) {
    return text.compare(0, length, prefix) == 0;
}

// Whether a word beginning with `c` takes the elided article: a vowel or a silent h.
bool Elides(char c) {
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'h':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'H':
            return true;
        default:
            return false;
    }
}

struct Article {
    const char* indefinite;
    const char* definite;
    const char* elided;  // the definite article before a vowel, or null when it never comes there
};

// Longest first, so that "uno " is not read as "un".
const Article ARTICLES[] = {
    {"degli ", "gli ", nullptr}, {"delle ", "le ", nullptr}, {"della ", "la ", "l'"},
    {"dello ", "lo ", nullptr},  {"dell'", "l'", nullptr},   {"dei ", "i ", nullptr},
    {"del ", "il ", nullptr},    {"uno ", "lo ", nullptr},   {"una ", "la ", "l'"},
    {"un'", "l'", nullptr},      {"un ", "il ", "l'"},
};

struct Joined {
    const char* article;
    const char* in;
    const char* on;
};

const Joined JOINED[] = {
    {"il ", "Nel ", "Sul "},     {"lo ", "Nello ", "Sullo "}, {"la ", "Nella ", "Sulla "},
    {"l'", "Nell'", "Sull'"},    {"i ", "Nei ", "Sui "},      {"gli ", "Negli ", "Sugli "},
    {"le ", "Nelle ", "Sulle "},
};

std::size_t Length(const char* text) {
    return std::char_traits<char>::length(text);
}

}  // namespace

std::string DefiniteName(const std::string& name) {
    for (const Article& article : ARTICLES) {
        const std::size_t length = Length(article.indefinite);
        if (!StartsWith(name, article.indefinite, length)) {
            continue;
        }
        // Only some entries elide: "un amico" gives "l'amico" while "una casa" gives "la casa". A
        // name that is just the article has no following letter, so the plain definite form is
        // used.
        const bool elided =
            article.elided != nullptr && name.size() > length && Elides(name[length]);
        return (elided ? article.elided : article.definite) + name.substr(length);
    }
    return name;
}

std::string PlaceInOrOn(const std::string& definite, bool on) {
    for (const Joined& joined : JOINED) {
        const std::size_t length = Length(joined.article);
        if (StartsWith(definite, joined.article, length)) {
            // "la cucina" with on false gives "Nella cucina"; "l'albero" with on true gives
            // "Sull'albero".
            return (on ? joined.on : joined.in) + definite.substr(length);
        }
    }
    return (on ? "Su " : "In ") + definite;
}

}  // namespace ternorbis
