#pragma once

#include <cstdint>
#include <string>

#include "flight/flight.h"

namespace replay {

// One line of output: the state after a tick of `timer` ("descent", "takeoff" or "none").
// `dot` is the dot drawn on that tick, or null when none was.
std::string stateLine(std::uint64_t round, const char* timer, const flight::Flight& flight,
                      const flight::Dot* dot);

// A float as C's "%a" writes it once widened to double, in the C locale whatever the
// process's locale.
std::string hexFloat(float value);

// A JSON string literal, escaping only what JSON requires.
std::string jsonString(const std::string& text);

}  // namespace replay
