#include "script/invisible.h"

#include <algorithm>
#include <iterator>

namespace replay {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kInvisible[] = {
#include "script/invisibleranges.inc"
};

}  // namespace

bool invisible(char32_t code) {
    // The first range that ends at or after `code`.
    const Range* range = std::lower_bound(std::begin(kInvisible), std::end(kInvisible), code,
                                          [](const Range& r, char32_t c) { return r.last < c; });
    return range != std::end(kInvisible) && range->first <= code;
}

}  // namespace replay
