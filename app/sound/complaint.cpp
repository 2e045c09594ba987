/*
 * Prints the first reason and drops the rest; the atomic exchange lets one caller through,
 * whichever thread it is on.
 */
#include "app/sound/complaint.h"

#include <cstdio>

namespace sound {

void Complaint::say(const QString& why) {
    if (said_.exchange(true)) {
        return;
    }
    std::fprintf(stderr, "jox: %s; the game plays on without sound\n", qUtf8Printable(why));
    std::fflush(stderr);
}

}  // namespace sound
