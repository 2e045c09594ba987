/* jox-wake: the machine's own floor for a program ticking 64 times a second. It sleeps to
 * each step of the game's 15.625 ms grid on the monotonic clock and does nothing else: no
 * toolkit, no X, no drawing. What it costs is what waking costs on this machine, before any
 * event loop.
 *
 *   jox-wake
 *
 * A step missed while late is skipped, never made up, as the game's timers do. */

#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

enum { kTickNs = 15625000 };

static int64_t to_ns(struct timespec t) {
    return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

static struct timespec from_ns(int64_t ns) {
    struct timespec t;
    t.tv_sec = (time_t)(ns / 1000000000);
    t.tv_nsec = (long)(ns % 1000000000);
    return t;
}

int main(int argc, char** argv) {
    (void)argv;
    if (argc != 1) {
        fprintf(stderr, "usage: jox-wake\n");
        return 2;
    }
    struct timespec now;
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
        fprintf(stderr, "jox-wake: no monotonic clock: %s\n", strerror(errno));
        return 1;
    }
    int64_t deadline = to_ns(now) + kTickNs;
    for (;;) {
        const struct timespec at = from_ns(deadline);
        const int rc = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL);
        if (rc != 0 && rc != EINTR) {
            fprintf(stderr, "jox-wake: cannot sleep: %s\n", strerror(rc));
            return 1;
        }
        if (rc == EINTR) {
            continue;
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int64_t late = to_ns(now) - deadline;
        deadline += (late / kTickNs + 1) * kTickNs;
    }
}
