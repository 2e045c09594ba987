#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundpaint {

struct Sound {
    std::string file;  // the name under resources/sounds
    Signal samples;    // in full-scale units, every magnitude below 1
};

// Every sound of the game, each drawn from its own fixed seed.
std::vector<Sound> allSounds();

// The sounds one by one.
Signal engine();     // the rumble of the descent engine, looped while the flame shows
Signal sputter();    // the engine choking on an empty tank
Signal touchdown();  // a soft landing
Signal crunch();     // a landing that bends the craft
Signal explosion();  // a crash, the loudest of all
Signal liftoff();    // the ascent stage leaving the descent stage
Signal chime();      // the rescue

}  // namespace soundpaint
