/*
 * Searches one table in both directions, from ending to word and from word to ending.
 */
#include "app/logbook/endings.h"

#include <utility>

namespace logbook {

namespace {

using flight::Ending;

// Flight files store these words, so changing one makes readEntry() refuse files already written
// with it.
const std::pair<Ending, const char*> kNames[] = {
    {Ending::None, "none"},
    {Ending::Success, "success"},
    {Ending::HeavyDamage, "heavy-damage"},
    {Ending::Crash, "crash"},
    {Ending::Rescue, "rescue"},
    {Ending::BackAlready, "back-already"},
    {Ending::TakeoffDamage, "takeoff-damage"},
    {Ending::TakeoffCrash, "takeoff-crash"},
};

}  // namespace

const char* endingName(Ending ending) {
    for (const auto& [e, name] : kNames) {
        if (e == ending) {
            return name;
        }
    }
    return "none";
}

std::optional<Ending> endingNamed(std::string_view name) {
    for (const auto& [e, n] : kNames) {
        // "none" is there for writing; reading it gives nothing, as an unknown word does.
        if (e != Ending::None && name == n) {
            return e;
        }
    }
    return std::nullopt;
}

bool isLanding(Ending ending) {
    return ending == Ending::Success || ending == Ending::HeavyDamage;
}

}  // namespace logbook
