/*
 * Has every picture painted in memory before the first is written, then stores them one by one
 * under the folder given as the sole argument. The first file that fails ends the run with status
 * 1, leaving those already written in place; a bad command line gives 2.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <system_error>

#include "pictures.h"
#include "tools/common/toolstart.h"

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& path, const paintpics::OutputFile& file) {
    std::error_code ec;
    // An existing folder is no error here, so success is judged by ec and not by the returned
    // value.
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        std::cerr << "jox-paintpics: cannot create folder " << path.parent_path() << ": "
                  << ec.message() << '\n';
        return false;
    }
    bool written = false;
    if (file.image.isNull()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        // Closing flushes the buffer, so a full disk shows in the stream's state before it is read
        // below.
        out.close();
        written = bool(out);
    } else {
        written = file.image.save(QString::fromStdString(path.string()));
    }
    if (!written) {
        std::cerr << "jox-paintpics: cannot write " << path << '\n';
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    tools::startTool("jox-paintpics");
    // With an empty OUTDIR the joined paths would be relative and land in the current folder.
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: jox-paintpics OUTDIR\n"
                     "Draws the game's pictures and icons into OUTDIR/pictures and OUTDIR/icon.\n";
        return 2;
    }
    try {
        const fs::path outdir(argv[1]);
        for (const paintpics::OutputFile& file : paintpics::paintAll()) {
            if (!writeFile(outdir / file.path, file)) {
                return 1;
            }
        }
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to stand before the general
        // one.
        tools::outOfMemory();  // thrown by Qt itself, or for an image it could not have
    } catch (const std::exception& e) {
        std::cerr << "jox-paintpics: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
