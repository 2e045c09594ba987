#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace replay {

// Bytes made safe to show on a terminal: printable ASCII and well-formed UTF-8 letters stay;
// every character that is not visible on its own (see invisible.h: controls, NUL, direction
// marks, zero-width characters, the byte order mark...), the backslash and every byte that is
// not well-formed UTF-8 become \xNN, byte by byte.
std::string escaped(std::string_view bytes);

// At most `limit` characters of `bytes`, escaped and between single quotes, with "..."
// after the closing quote when some were left out.
std::string quoted(std::string_view bytes, std::size_t limit = 32);

}  // namespace replay
