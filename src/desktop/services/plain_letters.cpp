/*
 * Copies a text code point by code point and has GLib take apart only the joined Arabic forms.
 */
#include "desktop/services/plain_letters.h"

#include <glib.h>

#include <array>

#include "platform/base/strings.h"

namespace pelvaro {

std::string withPlainLetters(std::string_view text) {
    std::u32string plain;
    for (const char32_t point : decodeUtf8(text)) {
        if (!isJoinedArabicForm(point)) {
            plain += point;
            continue;
        }
        std::array<gunichar, G_UNICHAR_MAX_DECOMPOSITION_LENGTH> letters{};
        // TRUE asks for compatibility decomposition, which the joined forms need. One form can
        // yield several letters, such as lam and alef, hence the count.
        const gsize count = g_unichar_fully_decompose(point, TRUE, letters.data(), letters.size());
        plain.append(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return encodeUtf8(plain);
}

}  // namespace pelvaro
