// jox-soundpaint FOLDER: synthesises every sound of the game into FOLDER, one WAV file each.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sounds.h"
#include "wavfile.h"

int main(int argc, char** argv) {
    // The dash test makes a mistyped option print the usage instead of being taken for a folder
    // name.
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: jox-soundpaint FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With an error code this overload returns false instead of throwing, so a missing folder ends
    // up here too.
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "jox-soundpaint: %s is not a folder\n", argv[1]);
        return 1;
    }
    // All sounds are synthesised before the first is written. A failed write ends the run and
    // leaves the earlier files in place.
    for (const soundpaint::Sound& sound : soundpaint::allSounds()) {
        const std::string path = (folder / sound.file).string();
        if (!soundpaint::writeWav(path, sound.samples)) {
            std::fprintf(stderr, "jox-soundpaint: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
