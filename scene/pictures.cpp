#include "scene/pictures.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fewer rows than the raster engine shares out among threads.
constexpr int kBandRows = 64;

struct PageRange {
    std::uintptr_t first;
    std::uintptr_t end;
};

// The whole pages inside one uncompressed built-in file's bytes, if it has any.
void addWholePages(const QString& path, std::vector<PageRange>& ranges) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t end = (begin + static_cast<std::uintptr_t>(resource.size())) / page * page;
    if (end > first) {
        ranges.push_back({first, end});
    }
}

// Every built-in picture's and icon's whole pages, found once.
const std::vector<PageRange>& pictureBytes() {
    static const std::vector<PageRange> ranges = [] {
        std::vector<PageRange> found;
        for (const QString& folder : {QStringLiteral(":/pictures"), QStringLiteral(":/icon")}) {
            QDirIterator files(folder, QDir::Files);
            while (files.hasNext()) {
                addWholePages(files.next(), found);
            }
        }
        return found;
    }();
    return ranges;
}

// Once decoded, a picture's bytes in the program file are not needed until it is loaded
// again: their pages go back to the system, which reads them in again from its file cache
// when they are. Reading one picture maps its neighbours' pages back too (the system maps a
// whole 64 KB stretch of a file around the page asked for), so every picture's pages are
// given back each time, and only whole pages inside a file's own bytes.
void releaseBytes() {
    for (const PageRange& range : pictureBytes()) {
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
