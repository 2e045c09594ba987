#pragma once

#include <string>
#include <vector>

#include <QImage>

namespace paintpics {

// One file the game ships: a picture that Qt writes in the format its name ends with, or,
// when image is null, the bytes of text as they are.
struct OutputFile {
    std::string path;  // relative to the output folder
    QImage image;
    std::string text;
};

// Every file the game ships, drawn anew; the same pixels on every run.
std::vector<OutputFile> paintAll();

}  // namespace paintpics
