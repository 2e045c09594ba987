/*
 * Compares two pictures pixel by pixel and words the result for a test's failure message.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <string>

// Where two pictures of a window differ, for a failure message.
inline std::string whereTheyDiffer(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    // Starts null, so the first differing pixel becomes the whole box; equal pictures report 0,0
    // 0x0.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return QStringLiteral("differ in %1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .toStdString();
}
