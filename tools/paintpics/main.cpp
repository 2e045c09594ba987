#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "pictures.h"

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& path, const paintpics::Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        std::cerr << "jox-paintpics: cannot create folder " << path.parent_path() << ": "
                  << ec.message() << '\n';
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "jox-paintpics: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: jox-paintpics OUTDIR\n"
                     "Draws the game's pictures and icons into OUTDIR/pictures and OUTDIR/icon.\n";
        return 2;
    }
    try {
        const fs::path outdir(argv[1]);
        for (const paintpics::OutputFile& file : paintpics::paintAll()) {
            if (!writeFile(outdir / file.path, file.bytes)) {
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "jox-paintpics: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
