/*
 * Lends the caller's writer a stream over standard output and turns the outcome into an exit
 * status.
 */
#include "tools/common/standardoutput.h"

#include <unistd.h>

#include <cstring>
#include <iostream>

#include "tools/common/checkedoutput.h"

namespace tools {

int writeStandardOutput(const char* name, const std::function<void(std::ostream&)>& write) {
    CheckedOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    write(out);
    out.flush();
    // Failures during write or flush are remembered, so this one test covers them.
    if (!output.close()) {
        std::cerr << name << ": cannot write standard output: " << std::strerror(output.error())
                  << '\n';
        return kCannotWrite;
    }
    return 0;
}

}  // namespace tools
