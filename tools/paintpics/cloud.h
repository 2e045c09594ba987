#pragma once

#include "image.h"

namespace paintpics {

// The dust cloud, 80 x 40 on white, that the game lays over the craft's feet at touchdown
// and take-off. Only the top 28 rows are ever shown.
IndexedImage paintCloud();

}  // namespace paintpics
