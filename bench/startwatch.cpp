// jox-startwatch: launches a program on the X display and reports how long it took for its
// window to be mapped, for the first drawing into that window to reach the X server, and for
// the first line naming Timer1 to arrive on its standard error. The program's standard error
// is copied to LOG for as long as it runs.
//
//   jox-startwatch [--map-only] LOG PROGRAM [ARGS...]
//
// Prints, on standard output, once all are known (or after 20 s without them; with
// --map-only, as soon as the window is mapped and has its first frame, for a program that
// writes no tick lines):
//   pid <pid>
//   mapped_ms <ms, or "none">
//   first_tick_ms <ms, or "none">
//   first_frame_ms <ms, or "none">
//   ready
// and exits when the program has exited, with its status. A SIGTERM, SIGINT or SIGHUP it gets
// is passed on to the program.
//
// The map is seen as a MapNotify on the root window (no window manager runs on the benchmark's
// own X server, so the program's top-level window is a child of the root), matched to the
// program by the window's _NET_WM_PID. Nothing is polled: both instants are the arrival of an
// event, timed against the monotonic clock from just before the fork.
//
// The first frame is seen through the DAMAGE extension: every top-level window gets a damage
// object as soon as it is created (long before the program can map it), reporting once when
// something is first drawn into it. Drawing into a window that is not mapped touches no pixel
// and reports nothing, and a Qt window that the program never draws into reports nothing after
// its map either (the server paints nothing of its own there, unlike the exposure of a plain
// Xlib window with a background), so for a Qt program the first report after the map is its
// own first frame arriving.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr long long kGiveUpNs = 20'000'000'000LL;

volatile sig_atomic_t childPid = 0;

void passOn(int signal) {
    if (childPid > 0) {
        kill(childPid, signal);
    }
}

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

long windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return -1;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

// The windows watched may be gone by the time a request about them is handled (a program's
// short-lived windows, or the program's end): such an error is no fault of ours.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

std::string ms(long long ns) {
    if (ns < 0) {
        return "none";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ns) / 1e6);
    return text;
}

void report(pid_t child, long long mapped, long long firstTick, long long firstFrame) {
    std::printf("pid %ld\nmapped_ms %s\nfirst_tick_ms %s\nfirst_frame_ms %s\nready\n",
                static_cast<long>(child), ms(mapped).c_str(), ms(firstTick).c_str(),
                ms(firstFrame).c_str());
    std::fflush(stdout);
}

bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool mapOnly = false;
    if (argc > 1 && std::strcmp(argv[1], "--map-only") == 0) {
        mapOnly = true;
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: jox-startwatch [--map-only] LOG PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "jox-startwatch: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    int damageEvents = 0;
    int damageErrors = 0;
    const bool damage = XDamageQueryExtension(display, &damageEvents, &damageErrors) != 0;
    if (!damage) {
        std::fprintf(stderr, "jox-startwatch: the X server has no DAMAGE extension\n");
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const int log = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) {
        std::fprintf(stderr, "jox-startwatch: %s: %s\n", argv[1], std::strerror(errno));
        return 2;
    }
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0) {
        std::perror("jox-startwatch: pipe");
        return 2;
    }

    const long long launched = nowNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("jox-startwatch: fork");
        return 2;
    }
    if (child == 0) {
        dup2(err[1], STDERR_FILENO);
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "jox-startwatch: %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    close(err[1]);
    childPid = child;
    struct sigaction forward {};
    forward.sa_handler = passOn;
    sigemptyset(&forward.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &forward, nullptr);
    }

    long long mapped = -1;
    long long firstTick = -1;
    long long firstFrame = -1;
    Window mappedWindow = None;
    std::vector<Damage> damages;
    bool reported = false;
    std::string line;  // the log line being read, until the first tick is found
    char buffer[1 << 14];
    while (true) {
        const bool known =
            mapped >= 0 && (firstTick >= 0 || mapOnly) && (firstFrame >= 0 || !damage);
        if (!reported && (known || nowNs() - launched > kGiveUpNs)) {
            report(child, mapped, firstTick, firstFrame);
            reported = true;
            // No more X events are read from here on: none may stay queued, or the loop below
            // would never wait again, spinning on them and missing the program's exit.
            XSelectInput(display, root, NoEventMask);
            for (const Damage watched : damages) {
                XDamageDestroy(display, watched);
            }
            damages.clear();
            XSync(display, True);
        }
        pollfd fds[2] = {{err[0], POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
        const int watched = reported ? 1 : 2;
        if (XPending(display) == 0 &&
            poll(fds, static_cast<nfds_t>(watched), reported ? -1 : 100) < 0 && errno != EINTR) {
            break;
        }
        while (!reported && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && damage && event.xcreatewindow.parent == root &&
                !event.xcreatewindow.override_redirect) {
                damages.push_back(
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
                XFlush(display);
            }
            if (event.type == MapNotify && mapped < 0 && event.xmap.event == root &&
                !event.xmap.override_redirect && windowPid(display, event.xmap.window) == child) {
                mapped = nowNs() - launched;
                mappedWindow = event.xmap.window;
            }
            if (damage && event.type == damageEvents + XDamageNotify && firstFrame < 0 &&
                mappedWindow != None &&
                reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == mappedWindow) {
                firstFrame = nowNs() - launched;
            }
        }
        if ((fds[0].revents & (POLLIN | POLLHUP)) != 0) {
            const ssize_t n = read(err[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;  // the program has exited
            }
            const long long arrived = nowNs() - launched;
            writeAll(log, buffer, n);
            for (ssize_t i = 0; i < n && firstTick < 0; ++i) {
                if (buffer[i] != '\n') {
                    line += buffer[i];
                    continue;
                }
                if (line.find("Timer1 ") != std::string::npos) {
                    firstTick = arrived;
                }
                line.clear();
            }
        }
    }
    if (!reported) {
        report(child, mapped, firstTick, firstFrame);
    }
    close(log);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    XCloseDisplay(display);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
