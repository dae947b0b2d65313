#include "Helper/NicknameRule.h"

#include <utf8proc.h>

namespace {

bool isMark(utf8proc_category_t category) {
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace

bool NicknameRule::isLetterOrDigit(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND: return true;
        default: return false;
    }
}

// Characters are counted as a reader sees them, the way legacy grapheme clusters do: a letter with
// the non-spacing marks written on it is one (an accent, a virama), a spacing vowel sign that
// stands beside its letter is one more (so "राम" has three, "தமிழ்" four), and the parts of one
// conjoined syllable (Hangul jamo) are one.
bool NicknameRule::isValid(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    int32_t characters = 0;
    utf8proc_int32_t previous = -1;
    utf8proc_int32_t breakState = 0;
    while (left > 0) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t used = utf8proc_iterate(bytes, left, &c);
        if (used <= 0 || c < 0) return false;  // not UTF-8
        bytes += used;
        left -= used;
        const utf8proc_category_t category = utf8proc_category(c);
        const bool clusterStart = previous < 0 || utf8proc_grapheme_break_stateful(previous, c, &breakState);
        previous = c;
        if (clusterStart) {
            // A character begins with a letter or a digit: never a space, a sign or a lone mark.
            if (!isLetterOrDigit(static_cast<char32_t>(c))) return false;
        } else if (!isLetterOrDigit(static_cast<char32_t>(c)) && !isMark(category)) {
            return false;  // joined on, but neither a letter nor a mark (a joiner, part of an emoji)
        }
        if (clusterStart || category == UTF8PROC_CATEGORY_MC) {
            if (++characters > MAX_LENGTH) return false;
        }
    }
    return characters >= MIN_LENGTH;
}
