#include "script/quote.h"

#include <cstdint>

#include "script/invisible.h"

namespace replay {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0 if it is not one.
std::size_t sequenceLength(std::string_view s, char32_t& code) {
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1f, lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0f, lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < lowest || surrogate || code > 0x10ffff) {
        return 0;  // an overlong form, half of a UTF-16 pair, or beyond Unicode
    }
    return length;
}

// Characters that would not show as themselves: the invisible ones, and the backslash, which
// would make a real byte and an escaped one look the same.
bool shownEscaped(char32_t c) {
    return c == '\\' || invisible(c);
}

void appendHex(std::string& out, std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    for (unsigned char b : bytes) {
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 0xf];
    }
}

// Escapes up to `limit` characters; returns how many bytes of `bytes` it used.
std::size_t escapeInto(std::string& out, std::string_view bytes, std::size_t limit) {
    std::size_t at = 0;
    for (std::size_t shown = 0; at < bytes.size() && shown < limit; ++shown) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(bytes.substr(at), code);
        if (length == 0) {
            appendHex(out, bytes.substr(at, 1));
            at += 1;
            continue;
        }
        if (shownEscaped(code)) {
            appendHex(out, bytes.substr(at, length));
        } else {
            out.append(bytes.substr(at, length));
        }
        at += length;
    }
    return at;
}

}  // namespace

std::string escaped(std::string_view bytes) {
    std::string out;
    escapeInto(out, bytes, bytes.size());
    return out;
}

std::string quoted(std::string_view bytes, std::size_t limit) {
    std::string out = "'";
    const std::size_t used = escapeInto(out, bytes, limit);
    out += '\'';
    if (used < bytes.size()) {
        out += "...";
    }
    return out;
}

}  // namespace replay
