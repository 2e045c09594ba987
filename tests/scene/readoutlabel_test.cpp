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
