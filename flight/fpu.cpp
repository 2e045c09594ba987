#include "flight/fpu.h"

#include <fpu_control.h>

namespace flight {

void setupArithmetic() {
    fpu_control_t word;
    _FPU_GETCW(word);
    word &= ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE);  // clear the precision field
    word &= ~(_FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO);
    word |= _FPU_EXTENDED | _FPU_RC_NEAREST;
    _FPU_SETCW(word);
}

}  // namespace flight
