#include <ternorbis/engine/ObTerm.h>

#include <ternorbis/util/TextUtils.h>

namespace ternorbis {

std::list<std::string> NormaliseWords(const std::string& text) {
    std::string cleaned;
    Ludo::CleanText(text, cleaned);
    Ludo::ToUpper(cleaned);
    std::list<std::string> words;
    Ludo::SplitWords(cleaned, words);
    return words;
}

ObTerm::ObTerm(int id, const std::string& text) : ObEntity(id), words(NormaliseWords(text)) {}

void ObTerm::AddWords(const std::string& text) {
    words.splice(words.end(), NormaliseWords(text));
}

}  // namespace ternorbis
