#include "app/fontpages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    text.remove_prefix(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

// The outline formats the font library maps whole.
bool isFontFile(std::string_view path) {
    static constexpr std::array<std::string_view, 6> kSuffixes = {".ttf", ".otf", ".ttc",
                                                                  ".otc", ".pfb", ".pfa"};
    for (std::string_view suffix : kSuffixes) {
        if (endsWithNoCase(path, suffix)) {
            return true;
        }
    }
    return false;
}

// The process's map, read and taken apart with the system's own calls and plain loops: the
// library's streams, strings and scanning would each bring code into memory that nothing else
// in the game runs, as much as the fonts give back.
std::vector<char> readMaps() {
    std::vector<char> text;
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    std::size_t used = 0;
    for (;;) {
        text.resize(used + 16384);
        const ssize_t n = read(fd, text.data() + used, text.size() - used);
        if (n <= 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    close(fd);
    text.resize(used);
    return text;
}

// The next field of `line` that spaces end, taken off its front.
std::string_view field(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find(' '), line.size());
    const std::string_view taken = line.substr(0, end);
    line.remove_prefix(end);
    return taken;
}

bool hex(std::string_view digits, std::uintptr_t& value) {
    value = 0;
    for (char c : digits) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) {
            return false;
        }
        value = value * 16 + static_cast<std::uintptr_t>(d);
    }
    return !digits.empty();
}

// One line of the map: start-end perms offset device inode path.
struct Mapping {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
    std::string_view perms;
    std::string_view path;
};

bool parse(std::string_view line, Mapping& m) {
    const std::string_view range = field(line);
    m.perms = field(line);
    for (int skipped = 0; skipped < 3; ++skipped) {
        field(line);
    }
    const std::size_t path = line.find_first_not_of(' ');
    m.path = path == std::string_view::npos ? std::string_view() : line.substr(path);
    const std::size_t dash = range.find('-');
    return dash != std::string_view::npos && hex(range.substr(0, dash), m.first) &&
           hex(range.substr(dash + 1), m.end) && m.end > m.first && m.perms.size() >= 3;
}

}  // namespace

int releaseFontPages() {
    const std::vector<char> maps = readMaps();
    std::string_view rest(maps.data(), maps.size());
    int released = 0;
    while (!rest.empty()) {
        const std::size_t newline = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(std::min(newline + 1, rest.size()));
        Mapping m;
        // A written page of a private mapping would be lost; one that cannot be written was
        // never changed, and reads back from the file as it was.
        if (!parse(line, m) || m.perms.substr(0, 3) != "r--" || !isFontFile(m.path)) {
            continue;
        }
        if (madvise(reinterpret_cast<void*>(m.first), m.end - m.first, MADV_DONTNEED) == 0) {
            ++released;
        }
    }
    return released;
}
