#pragma once

#include <array>

namespace sound {

// The sounds that play once, each from its start to its end.
enum class Cue { Sputter, Touchdown, Crunch, Explosion, Liftoff, Chime };
constexpr int kCueCount = 6;

// The file of each sound; the engine's loop has its own.
constexpr std::array<const char*, kCueCount> kCueFiles = {
    "sputter.wav", "touchdown.wav", "crunch.wav", "explosion.wav", "liftoff.wav", "chime.wav"};
constexpr const char* kEngineFile = "engine.wav";

}  // namespace sound
