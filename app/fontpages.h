#pragma once

// Once the window's text is drawn: the pages of the font files that the font library has mapped
// go back to the system, which reads them in again from its file cache when a glyph not yet
// drawn needs them. The toolkit keeps every glyph it has drawn, so the faces' files are read
// only for new glyphs, a few times in a whole game; their pages would otherwise stay resident
// for the whole game, some 350 KiB of the three faces the window uses. Only mappings that can
// be neither written nor run are touched, so nothing is lost with them. Gives the number of
// mappings given back.
int releaseFontPages();
