#include "flight/fpu.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace flight {

void setupArithmetic() {
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    // Set even when the flight computes in software: the tests hold the x87 unit's results
    // against the software type's.
    fpu_control_t word;
    _FPU_GETCW(word);
    word &= ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE);  // clear the precision field
    word &= ~(_FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO);
    word |= _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(word);
#endif
}

}  // namespace flight
