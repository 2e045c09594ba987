// libFuzzer target for the script reader. For any bytes at all, the reader must not crash,
// must read the bytes the same whether they come at once or in two pieces, must quote them
// in its message only as one bounded line of printable UTF-8 without a character that is not
// visible on its own, and every command it accepts must read back the same once written out
// again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/invisible.h"
#include "script/script.h"
#include "script/scriptwriter.h"

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "script reader fuzz: %s\n", what);
        std::abort();
    }
}

// Well-formed UTF-8 without a character that shows nothing or changes the text around it: a
// decoder of its own, not the quoting code, on the table of such characters from the Unicode
// data.
bool printableUtf8(std::string_view s) {
    static const std::uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const std::size_t extra = lead < 0x80   ? 0
                                  : lead < 0xc0 ? 4
                                  : lead < 0xe0 ? 1
                                  : lead < 0xf0 ? 2
                                  : lead < 0xf8 ? 3
                                                : 4;
        if (extra == 4 || i + extra >= s.size()) {
            return false;  // a stray byte, or a sequence cut by the end
        }
        std::uint32_t code = extra == 0 ? lead : lead & (0x3fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3f);
        }
        const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
        const bool surrogate = code >= 0xd800 && code <= 0xdfff;
        if (code < lowest[extra] || surrogate || code > 0x10ffff || control ||
            replay::invisible(code)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::size_t lines(std::string_view s) {
    std::size_t n = 1;
    for (char c : s) {
        n += c == '\n';
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    replay::ScriptReader whole;
    whole.feed(bytes);
    whole.finish();

    const std::size_t cut = size == 0 ? 0 : data[0] % size;
    replay::ScriptReader pieces;
    if (pieces.feed(bytes.substr(0, cut))) {
        pieces.feed(bytes.substr(cut));
    }
    pieces.finish();
    require(whole.failed() == pieces.failed(), "pieces and whole disagree on failing");
    require(whole.commands() == pieces.commands(), "pieces and whole read different commands");

    if (whole.failed()) {
        const replay::ScriptError& e = whole.error();
        require(e.line >= 1 && e.line <= lines(bytes), "the bad line is not in the script");
        require(e.line == pieces.error().line && e.message == pieces.error().message,
                "pieces and whole blame differently");
        require(!e.message.empty() && e.message.size() <= 600, "message empty or too long");
        require(printableUtf8(e.message), "message not printable UTF-8");
        return 0;
    }
    std::string written;
    for (const replay::Command& c : whole.commands()) {
        require(c.line >= 1 && c.line <= lines(bytes), "a command outside the script");
        written += replay::commandText(c) + "\n";
    }
    replay::ScriptReader again;
    require(again.feed(written) && again.finish(), "a written script does not read back");
    require(again.commands() == whole.commands(), "a written script reads back differently");
    return 0;
}
