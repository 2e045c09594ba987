#pragma once

namespace replay {

// True for a character that shows nothing on its own or changes how the text around it
// shows: a control, a format character (direction marks and isolates, zero-width characters,
// the soft hyphen, the byte order mark), a line or paragraph separator, or a default
// ignorable code point such as a variation selector. The table comes from the Unicode data
// (script/invisibleranges.py).
bool invisible(char32_t code);

}  // namespace replay
