#include "scene/pictures.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fewer rows than the raster engine shares out among threads.
constexpr int kBandRows = 64;

struct ByteRange {
    std::uintptr_t first;
    std::uintptr_t end;
};

// One uncompressed built-in file's bytes, if it is one.
void addBytes(const QString& path, std::vector<ByteRange>& ranges) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
    ranges.push_back({begin, begin + static_cast<std::uintptr_t>(resource.size())});
}

// The whole pages that the built-in pictures and icons cover, found once. The resource
// compiler lays the files out one after another, each after its length, so neighbours make
// one stretch: the pages where one file ends and the next begins hold only their bytes too.
const std::vector<ByteRange>& picturePages() {
    static const std::vector<ByteRange> pages = [] {
        std::vector<ByteRange> files;
        for (const QString& folder : {QStringLiteral(":/pictures"), QStringLiteral(":/icon")}) {
            QDirIterator found(folder, QDir::Files);
            while (found.hasNext()) {
                addBytes(found.next(), files);
            }
        }
        std::sort(files.begin(), files.end(),
                  [](const ByteRange& a, const ByteRange& b) { return a.first < b.first; });
        // Files no further apart than a length field join into one stretch.
        constexpr std::uintptr_t kGap = sizeof(quint32);
        std::vector<ByteRange> stretches;
        for (const ByteRange& file : files) {
            if (!stretches.empty() && file.first <= stretches.back().end + kGap) {
                stretches.back().end = std::max(stretches.back().end, file.end);
            } else {
                stretches.push_back(file);
            }
        }
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        std::vector<ByteRange> whole;
        for (const ByteRange& stretch : stretches) {
            const std::uintptr_t first = (stretch.first + page - 1) / page * page;
            const std::uintptr_t end = stretch.end / page * page;
            if (end > first) {
                whole.push_back({first, end});
            }
        }
        return whole;
    }();
    return pages;
}

// Once decoded, a picture's bytes in the program file are not needed until it is loaded
// again: their pages go back to the system, which reads them in again from its file cache
// when they are. Reading one picture maps its neighbours' pages back too (the system maps a
// whole stretch of a file around the page asked for), so every picture's pages are given
// back each time, and only pages that hold nothing but the pictures' own bytes.
void releaseBytes() {
    for (const ByteRange& range : picturePages()) {
        madvise(reinterpret_cast<void*>(range.first), range.end - range.first, MADV_DONTNEED);
    }
}

}  // namespace

QImage readBitmap(const QString& path) {
    // Our files are all BMP: told so, and told not to guess, the reader decodes them itself
    // instead of loading every image format plugin installed to ask whether it knows them.
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    releaseBytes();
    return picture;
}

QImage loadPicture(const QString& name) {
    const QString path = QStringLiteral(":/pictures/%1.bmp").arg(name);
    QImage picture = readBitmap(path);
    if (picture.isNull()) {
        throw std::runtime_error("Cannot load the picture \"" + name.toStdString() + "\" (" +
                                 path.toStdString() + ")");
    }
    return picture;
}
