#include "scene/readoutlabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// Columns of the label that hold a dark pixel: black letters, smoothed at their edges.
int inkedColumns(const QImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

TEST(ReadoutLabel, SizesItselfToItsTextAndKeepsItsLeftEdge) {
    QWidget panel;
    panel.resize(300, 100);
    QFont font = panel.font();
    font.setPixelSize(19);
    ReadoutLabel label("V", &panel);
    label.setFont(font);
    label.move(177, 68);
    const QFontMetrics metrics(font);
    for (const char* text : {"V", "V: 5,0 m/s", "V: -169,1 m/s"}) {
        label.setText(text);
        label.adjustSize();
        EXPECT_EQ(label.pos(), QPoint(177, 68)) << text;
        EXPECT_EQ(label.height(), metrics.height()) << text;
        // Glyphs at their advances: the width a text-out gives, within kerning's pixel or two.
        EXPECT_NEAR(label.width(), metrics.horizontalAdvance(text), 2) << text;
    }
}

TEST(ReadoutLabel, WritesItsTextInTheForegroundColour) {
    ReadoutLabel label("V: 5,0 m/s");
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.adjustSize();
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int inked = inkedColumns(shown);
    EXPECT_GT(inked, label.width() / 3) << "the letters are drawn across the label";
    EXPECT_EQ(shown.pixel(shown.width() - 1, 0), qRgb(255, 255, 255)) << "on the parent's colour";

    label.setText("V");
    label.adjustSize();
    const QImage shorter = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(inkedColumns(shorter), inked);
}

// What the toolkit's own text drawing shows for the text, on white at the label's place.
QImage drawnByTheToolkit(const ReadoutLabel& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, QFontMetrics(label.font()).ascent()), label.text());
    return image;
}

// The label's glyphs drawn by the toolkit one after another, each at the sum of the advances
// before it, on its own background: what the label must show whichever way it gets there.
// With `only`, just that glyph is drawn, at its place.
QImage glyphsAtTheirAdvances(const QFont& font, const QString& text, QSize size, int only = -1,
                             int left = 0) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(239, 239, 239));
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> indexes = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(indexes);
    QList<quint32> drawn;
    QList<QPointF> positions;
    qreal x = left;
    for (int i = 0; i < indexes.size(); ++i) {
        if (only < 0 || only == i) {
            drawn << indexes[i];
            positions << QPointF(x, QFontMetrics(font).ascent());
        }
        x += advances[i].x();
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(drawn);
    run.setPositions(positions);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

// Whether two of the text's glyphs, drawn alone at their places, change a pixel in common.
bool inksOverlap(const QFont& font, const QString& text, QSize size) {
    QList<QRect> inks;
    for (int i = 0; i < text.size(); ++i) {
        const QImage alone = glyphsAtTheirAdvances(font, text, size, i);
        QRect ink;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (alone.pixel(x, y) != qRgb(239, 239, 239)) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        for (const QRect& other : inks) {
            if (other.intersects(ink)) {
                return true;
            }
        }
        inks << ink;
    }
    return false;
}

// Every text, in faces whose advances fall on whole pixels and between them, and one whose
// letters overlap, shows exactly what drawing its glyphs at their advances shows, however
// often its characters come back.
TEST(ReadoutLabel, ShowsTheGlyphsTheToolkitDrawsAtTheirAdvances) {
    struct Case {
        const char* family;
        int pixels;
        bool italic;
        std::vector<const char*> texts;
    };
    const std::vector<Case> cases = {
        {"DejaVu Sans", 19, false, {"V: 0,0 m/s", "V: 5,1 m/s", "V: -169,1 m/s", "V: 5,1 m/s"}},
        {"Liberation Sans", 19, false, {"V: 12.3 m/s", "V: -0.7 m/s", "V: 12.3 m/s"}},
        {"Liberation Sans Narrow", 19, false, {"V: 5.0 m/s", "V: 44.4 m/s", "V: 5.0 m/s"}},
        {"DejaVu Serif", 23, false, {"V: 987654321.0 m/s", "V: 1234567890.9 m/s"}},
        {"Liberation Serif", 31, true, {"V: ffj m/s", "fff", "V: 1 m/s"}},
    };
    bool overlapped = false;
    for (const Case& c : cases) {
        QFont font(QLatin1String(c.family));
        font.setPixelSize(c.pixels);
        font.setItalic(c.italic);
        ReadoutLabel label(QStringLiteral("V"));
        label.setFont(font);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, QColor(239, 239, 239));
        label.setPalette(palette);
        label.setAutoFillBackground(true);
        label.setContentsMargins(0, 0, 0, 0);
        for (const char* text : c.texts) {
            label.setText(QLatin1String(text));
            label.adjustSize();
            const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shown == glyphsAtTheirAdvances(font, label.text(), label.size()))
                << c.family << " " << c.pixels << ": " << text;
            overlapped |= inksOverlap(font, label.text(), label.size());
        }
        // The same text further right, once the label's margin moves it.
        label.setContentsMargins(5, 0, 0, 0);
        const QImage moved = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(moved == glyphsAtTheirAdvances(font, label.text(), label.size(), -1, 5))
            << c.family << " " << c.pixels << ": " << label.text().toStdString() << ", moved";
    }
    EXPECT_TRUE(overlapped) << "no text has glyphs whose inks overlap";
}

// A character the label's face lacks comes from the face the toolkit falls back to, as in
// any other label: the Arabic decimal separator shows as itself, not as the face's empty box.
TEST(ReadoutLabel, DrawsACharacterItsFaceLacksFromTheFallbackFace) {
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    const QString arabicSeparator = QString(QChar(0x066B));
    ASSERT_FALSE(QRawFont::fromFont(font).supportsCharacter(arabicSeparator.front()))
        << "the test needs a face without the Arabic decimal separator";
    // The toolkit's own labels take it from another installed face (DejaVu Sans has it).
    QTextLayout layout(arabicSeparator, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    ASSERT_EQ(layout.glyphRuns().size(), 1);
    EXPECT_TRUE(layout.glyphRuns().front().rawFont().supportsCharacter(QChar(0x066B)))
        << "no installed face has the Arabic decimal separator";
    for (const QString& text : {QStringLiteral("V"), QStringLiteral(","), arabicSeparator,
                                QStringLiteral("5") + arabicSeparator + QStringLiteral("0")}) {
        ReadoutLabel label(text);
        label.setFont(font);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, Qt::white);
        label.setPalette(palette);
        label.setAutoFillBackground(true);
        label.setContentsMargins(0, 0, 0, 0);
        label.adjustSize();
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = drawnByTheToolkit(label);
        EXPECT_GT(inkedColumns(shown), 0) << text.toStdString();
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                differing += shown.pixel(x, y) != expected.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << text.toStdString();
    }
}

}  // namespace
