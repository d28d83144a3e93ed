#include <ternorbis/engine/ObTerm.h>

#include <cstddef>

#include <ternorbis/util/TextUtils.h>
#include <ternorbis/util/TypedText.h>

namespace ternorbis {

std::list<std::string> NormaliseWords(const std::string& text) {
    // An accented vowel is folded as a typed one is, into the vowel and an apostrophe, which the
    // parser reads as a break: a word written with an accented last letter matches it typed with
    // the accent, with the apostrophe or bare, as the instructions tell players.
    const std::string folded = Ludo::IsPlainAscii(text) ? text : Ludo::FoldAccents(text);
    std::string cleaned;
    Ludo::CleanText(folded, cleaned);
    // Any other byte above 127 stays in its word, for the checks of the world to name it: the
    // parser reads such a byte as a break, so no typed word could ever match that one.
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (static_cast<unsigned char>(folded[i]) > 127) {
            cleaned[i] = folded[i];
        }
    }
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
