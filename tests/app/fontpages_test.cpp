// The font files' pages go back to the system once the window's text is drawn, and come back
// from the file when a new glyph needs them; nothing else mapped is touched.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "app/fontpages.h"
#include "app/fonts.h"

namespace {

// The resident KiB of the mappings whose start and path `wanted` accepts, from smaps.
long residentKiB(const std::function<bool(unsigned long long, const std::string&)>& wanted) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool counting = false;
    long total = 0;
    while (std::getline(smaps, line)) {
        unsigned long long first = 0;
        unsigned long long end = 0;
        int pathAt = 0;
        // Two hex addresses joined by a dash mark the first line of a mapping; a field line such
        // as "AnonHugePages:" yields one number at most. %n is not counted in the result, so
        // `pathAt` is tested on its own.
        if (std::sscanf(line.c_str(), "%llx-%llx %*s %*s %*s %*s %n", &first, &end, &pathAt) == 2 &&
            pathAt > 0) {
            // The answer holds for the field lines that follow, up to the next mapping's first
            // line.
            counting = wanted(first, line.substr(static_cast<std::size_t>(pathAt)));
            continue;
        }
        long kib = 0;
        if (counting && std::sscanf(line.c_str(), "Rss: %ld kB", &kib) == 1) {
            total += kib;
        }
    }
    return total;
}

// The suffixes are matched in lower case only, so a file named like FACE.TTF is not counted here.
long fontResidentKiB() {
    return residentKiB([](unsigned long long, const std::string& path) {
        const auto dot = path.rfind('.');
        return dot != std::string::npos && (path.compare(dot, std::string::npos, ".ttf") == 0 ||
                                            path.compare(dot, std::string::npos, ".otf") == 0);
    });
}

// Matches on the first address of a mapping, as mmap returned it; an address further in would find
// nothing and give 0.
long residentAt(const void* start) {
    return residentKiB([start](unsigned long long first, const std::string&) {
        return first == reinterpret_cast<std::uintptr_t>(start);
    });
}

QImage drawn(const QFont& font, const QString& text) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Guards against a drawing that left the image blank, which would compare equal to another blank
// one.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

// A file of two pages, each byte `fill`, mapped whole.
struct MappedFile {
    // A failure on the way leaves `bytes` null, which a test must check before use. `size` has its
    // value already, since member initialisers run before this body.
    MappedFile(const QString& path, char fill, int protection) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray(int(size), fill)) != qint64(size)) {
            return;
        }
        file.close();
        FILE* opened = std::fopen(QFile::encodeName(path).constData(), "r+");
        if (!opened) {
            return;
        }
        void* at = mmap(nullptr, size, protection, MAP_PRIVATE, fileno(opened), 0);
        // The mapping keeps its own hold on the file, so the stream can be closed.
        std::fclose(opened);
        bytes = at == MAP_FAILED ? nullptr : static_cast<char*>(at);
    }
    ~MappedFile() {
        if (bytes) {
            munmap(bytes, size);
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::size_t size = 2 * std::size_t(sysconf(_SC_PAGESIZE));
    char* bytes = nullptr;
};

}  // namespace

TEST(FontPages, AreGivenBackAndReadAgainForANewGlyph) {
    const QImage caption = drawn(gameFont(16), QStringLiteral("Rapport d'alunissage"));
    ASSERT_TRUE(hasInk(caption));
    // Without resident font pages to begin with, the zero expected after the release would prove
    // nothing.
    ASSERT_GT(fontResidentKiB(), 0) << "the face drawn with is not a mapped font file";

    EXPECT_GT(releaseFontPages(), 0);
    EXPECT_EQ(fontResidentKiB(), 0);

    // Drawn glyphs are kept by the toolkit; a size not drawn before reads the face again.
    EXPECT_EQ(drawn(gameFont(16), QStringLiteral("Rapport d'alunissage")), caption);
    EXPECT_TRUE(hasInk(drawn(gameFont(37, true), QStringLiteral("Décollage 0123456789"))));
    EXPECT_GT(fontResidentKiB(), 0);
}

// Sets a font file with private writes and a file of another kind beside an unwritten font file
// with an upper-case suffix: only the last may lose its pages.
TEST(FontPages, LeaveWrittenAndOtherMappingsAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MappedFile written(dir.filePath(QStringLiteral("written.ttf")), 'a', PROT_READ | PROT_WRITE);
    MappedFile other(dir.filePath(QStringLiteral("notes.txt")), 'b', PROT_READ);
    MappedFile face(dir.filePath(QStringLiteral("FACE.TTF")), 'c', PROT_READ);
    ASSERT_TRUE(written.bytes && other.bytes && face.bytes);
    // Gives the private mapping pages of its own, which the file does not hold: dropped, they
    // would read 'a' again.
    std::memset(written.bytes, 'w', written.size);
    // File pages become resident when they are read, and the volatile sum keeps the compiler from
    // leaving the reads out.
    volatile char touched = 0;
    for (std::size_t i = 0; i < other.size; i += 64) {
        touched = touched + other.bytes[i] + face.bytes[i];
    }
    ASSERT_GT(residentAt(other.bytes), 0);
    ASSERT_GT(residentAt(face.bytes), 0);

    releaseFontPages();

    EXPECT_EQ(written.bytes[0], 'w');
    EXPECT_EQ(written.bytes[written.size - 1], 'w');
    EXPECT_GT(residentAt(other.bytes), 0);
    // Must come before the next read of `face`, which brings a page back in.
    EXPECT_EQ(residentAt(face.bytes), 0);
    EXPECT_EQ(face.bytes[face.size - 1], 'c');  // read back from the file
}
