#pragma once

#include "image.h"

namespace paintpics {

// The wreck, 63 x 45 on white: the two stages torn apart round a yellow burst. The game
// shows only the top-left 54 x 43, so everything that matters lies there.
RgbImage paintCrash();

}  // namespace paintpics
