#pragma once

#include <string>
#include <vector>

#include "bytes.h"

namespace paintpics {

struct OutputFile {
    std::string path;  // relative to the output folder
    Bytes bytes;
};

// Every file the game ships, drawn anew; the same bytes on every run.
std::vector<OutputFile> paintAll();

}  // namespace paintpics
