/*
 * Draws shape controls into an off-screen image filled with the kBelow colour and checks the
 * pixels, so a pixel the control left alone can be told from one it painted. Each test sizes the
 * control and sets its pen and fill before rendering, since the picture depends on all three.
 * Dotted lines go through expectDotted, which measures runs with longestRun; closed figures are
 * checked at chosen points and for mirror symmetry. The last two groups compare a control's
 * renderings with each other: before and after its figure is switched off, and whole against a few
 * pieces.
 */
#include "scene/shapecontrol.h"

#include "tests/scene/rendering.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

// The longest run of equal answers along a line of pixels.
template <typename Test>
int longestRun(const std::vector<QRgb>& pixels, Test test) {
    int longest = 0;
    int run = 0;
    for (QRgb pixel : pixels) {
        // A pixel that fails the test resets the count: answers yes, yes, no, yes give 1, 2, 0, 1,
        // so the longest is 2. An empty line gives 0.
        run = test(pixel) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Accepts a line made only of pen and background pixels, with dots and gaps of one to three
// pixels. Both must occur, so a solid line, a blank one or a single pixel fails. A failed ASSERT
// here leaves only this function; the calling test runs on.
void expectDotted(const std::vector<QRgb>& line, QRgb pen) {
    for (QRgb pixel : line) {
        ASSERT_TRUE(pixel == pen || pixel == kBelow);
    }
    const int dots = longestRun(line, [&](QRgb p) { return p == pen; });
    const int gaps = longestRun(line, [](QRgb p) { return p == kBelow; });
    EXPECT_GE(dots, 1);
    EXPECT_GE(gaps, 1);
    EXPECT_LE(dots, 3);
    EXPECT_LE(gaps, 3);
}

// The parameter is the control's size, with one side a single pixel so that the whole control is
// one line.
class DottedLine : public ::testing::TestWithParam<QSize> {};

TEST_P(DottedLine, AlternatesPenAndWhatLiesBelow) {
    ShapeControl line(ShapeControl::Kind::Rectangle);
    line.resize(GetParam());
    line.setPen(ShapeControl::Pen::Dotted, kLime);
    // Black is neither the pen's colour nor kBelow, so if this fill colour showed anywhere,
    // expectDotted would fail.
    line.setFill(ShapeControl::Fill::None, Qt::black);
    const QImage shown = renderOverBackground(line);

    // Reading row by row gives the pixels in their order along the line only because the box is
    // one pixel wide or high. In a thicker box the runs would continue from the end of one row
    // into the next.
    std::vector<QRgb> pixels;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            pixels.push_back(shown.pixel(x, y));
        }
    }
    expectDotted(pixels, kLime.rgb());
}

// One upright and one level line, so dots are checked in both directions.
INSTANTIATE_TEST_SUITE_P(ColumnLines, DottedLine, ::testing::Values(QSize(1, 439), QSize(68, 1)));

TEST(ShapeControl, HatchedZoneDrawsDiagonalsAndDotsOverWhatLiesBelow) {
    ShapeControl zone(ShapeControl::Kind::Rectangle);
    zone.resize(68, 98);
    zone.setPen(ShapeControl::Pen::Dotted, kGreen);
    zone.setFill(ShapeControl::Fill::BackwardDiagonal, kGreen);
    const QImage shown = renderOverBackground(zone);
    const QRgb green = kGreen.rgb();
    const int w = shown.width();
    const int h = shown.height();

    // The four edges are gathered separately because each must be dotted by itself. A corner pixel
    // belongs to two of them.
    std::vector<QRgb> top, bottom, left, right;
    for (int x = 0; x < w; ++x) {
        top.push_back(shown.pixel(x, 0));
        bottom.push_back(shown.pixel(x, h - 1));
    }
    for (int y = 0; y < h; ++y) {
        left.push_back(shown.pixel(0, y));
        right.push_back(shown.pixel(w - 1, y));
    }
    for (const auto& side : {top, bottom, left, right}) {
        expectDotted(side, green);
    }

    // Inside: one-pixel "/" lines, evenly spaced, and the background between them.
    std::set<int> spacings;
    int hatched = 0;
    // The outermost pixels are skipped, as they belong to the dotted outline: in the 68 by 98 box,
    // x runs from 1 to 66 and y from 1 to 96.
    for (int y = 1; y < h - 1; ++y) {
        // Reset for each row, so no distance is measured from the last line of one row to the
        // first line of the next.
        int previous = -1;
        for (int x = 1; x < w - 1; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            ASSERT_TRUE(pixel == green || pixel == kBelow) << x << "," << y;
            if (pixel != green) {
                continue;
            }
            ++hatched;
            // The upper right neighbour is checked only while it is still inside. On the outline
            // it could be a gap between dots, which says nothing about the hatching.
            if (x + 1 < w - 1 && y - 1 >= 1) {
                EXPECT_EQ(shown.pixel(x + 1, y - 1), green)
                    << "rises to the right at " << x << "," << y;
            }
            if (x + 1 < w - 1) {
                EXPECT_EQ(shown.pixel(x + 1, y), kBelow) << "one pixel wide at " << x << "," << y;
            }
            // Distances between neighbouring lines go into a set, so even spacing in all rows
            // leaves one entry: green at x = 4, 12 and 20 would add 8 twice and keep it once.
            if (previous >= 0) {
                spacings.insert(x - previous);
            }
            previous = x;
        }
    }
    EXPECT_GT(hatched, 0);
    // This has to be an ASSERT, because the next check dereferences begin(), which is invalid for
    // an empty set. A spacing of at least 3 leaves two or more background pixels between lines.
    ASSERT_EQ(spacings.size(), 1u);
    EXPECT_GE(*spacings.begin(), 3);
}

// A figure to draw and the colours expected at some of its points, in the control's own
// coordinates. A point expected to be kBelow must stay unpainted.
struct FigureCase {
    const char* name;
    ShapeControl::Kind kind;
    QSize size;
    ShapeControl::Pen pen;
    QColor penColour;
    ShapeControl::Fill fill;
    QColor fillColour;
    std::vector<std::pair<QPoint, QRgb>> expected;
};

class Figure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figure, CoversItsBoxWithOutlineAndFill) {
    const FigureCase& c = GetParam();
    ShapeControl shape(c.kind);
    shape.resize(c.size);
    shape.setPen(c.pen, c.penColour);
    shape.setFill(c.fill, c.fillColour);
    const QImage shown = renderOverBackground(shape);
    for (const auto& [point, colour] : c.expected) {
        EXPECT_EQ(shown.pixel(point), colour) << c.name << " at " << point.x() << "," << point.y();
    }
    // Mirror symmetry about the box's centre lines.
    for (int y = 0; y < shown.height(); ++y) {
        // In a row five pixels wide, x = 0 is compared with 4, 1 with 3, and 2 with itself. This
        // holds only for cases without hatching, since a "/" line mirrored left to right becomes a
        // "\" line. ASSERT stops at the first difference instead of reporting thousands in a large
        // box.
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.pixel(x, y), shown.pixel(shown.width() - 1 - x, y)) << c.name;
            ASSERT_EQ(shown.pixel(x, y), shown.pixel(x, shown.height() - 1 - y)) << c.name;
        }
    }
}

// qRgb gives fully opaque values, as pixel() does for the RGB32 image, so the two can be compared
// directly.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);

// The points are chosen on both sides of a border. In the wide circle, a 9 by 5 box leaves a
// centred square of 5 from x = (9 - 5) / 2 = 2 to 6, so the ring is at 2 and 6 while 1 and 7 stay
// clear.
INSTANTIATE_TEST_SUITE_P(
    GameShapes, Figure,
    ::testing::Values(
        // The light: a ring touching the box's four sides around a red centre, corners clear.
        FigureCase{"light",
                   ShapeControl::Kind::Circle,
                   {5, 5},
                   ShapeControl::Pen::Solid,
                   Qt::black,
                   ShapeControl::Fill::Solid,
                   Qt::red,
                   {{{2, 0}, kBlack},
                    {{0, 2}, kBlack},
                    {{4, 2}, kBlack},
                    {{2, 4}, kBlack},
                    {{2, 2}, kRed},
                    {{0, 0}, kBelow},
                    {{4, 4}, kBelow}}},
        // A circle in a wide box keeps to the centred square.
        FigureCase{"wide circle",
                   ShapeControl::Kind::Circle,
                   {9, 5},
                   ShapeControl::Pen::Solid,
                   Qt::black,
                   ShapeControl::Fill::Solid,
                   Qt::red,
                   {{{2, 2}, kBlack},
                    {{6, 2}, kBlack},
                    {{4, 2}, kRed},
                    {{1, 2}, kBelow},
                    {{7, 2}, kBelow}}},
        // The flame: no outline, the fill reaches the box's edges.
        FigureCase{"flame",
                   ShapeControl::Kind::Ellipse,
                   {9, 27},
                   ShapeControl::Pen::None,
                   Qt::black,
                   ShapeControl::Fill::Solid,
                   QColor(kAqua),
                   {{{4, 0}, kAqua},
                    {{0, 13}, kAqua},
                    {{8, 13}, kAqua},
                    {{4, 26}, kAqua},
                    {{4, 13}, kAqua},
                    {{0, 0}, kBelow},
                    {{8, 26}, kBelow}}},
        // An outline without fill leaves the inside alone.
        FigureCase{"frame",
                   ShapeControl::Kind::Rectangle,
                   {10, 6},
                   ShapeControl::Pen::Solid,
                   kLime,
                   ShapeControl::Fill::None,
                   Qt::black,
                   {{{0, 0}, kLime.rgb()},
                    {{9, 5}, kLime.rgb()},
                    {{5, 0}, kLime.rgb()},
                    {{1, 1}, kBelow},
                    {{5, 3}, kBelow}}},
        // The column: black all over.
        FigureCase{"column",
                   ShapeControl::Kind::Rectangle,
                   {66, 440},
                   ShapeControl::Pen::Solid,
                   Qt::black,
                   ShapeControl::Fill::Solid,
                   Qt::black,
                   {{{0, 0}, kBlack}, {{65, 439}, kBlack}, {{33, 220}, kBlack}}},
        // A filled box: the outline one pixel wide all round, the fill everywhere inside.
        FigureCase{"box",
                   ShapeControl::Kind::Rectangle,
                   {6, 4},
                   ShapeControl::Pen::Solid,
                   Qt::black,
                   ShapeControl::Fill::Solid,
                   Qt::red,
                   {{{0, 0}, kBlack},
                    {{5, 3}, kBlack},
                    {{3, 0}, kBlack},
                    {{0, 2}, kBlack},
                    {{5, 1}, kBlack},
                    {{2, 3}, kBlack},
                    {{1, 1}, kRed},
                    {{4, 2}, kRed}}}));

}  // namespace

namespace {

// The light blinks by its figure, not its widget: off, it leaves everything below alone and
// claims no opaque box; on again, it draws as before.
TEST(ShapeControl, AFigureTurnedOffDrawsNothingAndHidesNothingBelow) {
    // A filled rectangle covers its whole box and may claim to be opaque; a circle leaves the
    // corners unpainted and may not.
    struct Case {
        const char* name;
        ShapeControl::Kind kind;
        QSize size;
        bool opaqueWhenOn;
    } cases[] = {{"light", ShapeControl::Kind::Circle, {5, 5}, false},
                 {"column", ShapeControl::Kind::Rectangle, {66, 440}, true}};
    for (const Case& c : cases) {
        ShapeControl shape(c.kind);
        shape.resize(c.size);
        shape.setPen(ShapeControl::Pen::Solid, Qt::black);
        shape.setFill(ShapeControl::Fill::Solid, Qt::red);
        const QImage on = renderOverBackground(shape);
        const QPoint centre(c.size.width() / 2, c.size.height() / 2);
        // Makes sure the figure really shows before it is switched off; otherwise blank images
        // would match each other below. The centres are (2, 2) and (33, 220), well inside the
        // outline.
        ASSERT_EQ(on.pixel(centre), QColor(Qt::red).rgb()) << c.name;
        EXPECT_EQ(shape.testAttribute(Qt::WA_OpaquePaintEvent), c.opaqueWhenOn) << c.name;

        shape.setFigureVisible(false);
        EXPECT_FALSE(shape.figureVisible()) << c.name;
        // The attribute promises Qt that the widget paints all of its pixels. Kept while nothing
        // is drawn, it could leave old pixels standing where the background should show.
        EXPECT_FALSE(shape.testAttribute(Qt::WA_OpaquePaintEvent)) << c.name;
        QImage blank(c.size, QImage::Format_RGB32);
        blank.fill(kBelow);
        EXPECT_EQ(renderOverBackground(shape), blank) << c.name;

        shape.setFigureVisible(true);
        // Comparing with the first image also shows that pen and fill survive being switched off
        // and on.
        EXPECT_EQ(renderOverBackground(shape), on) << c.name;
        EXPECT_EQ(shape.testAttribute(Qt::WA_OpaquePaintEvent), c.opaqueWhenOn) << c.name;
    }
}

}  // namespace

namespace {

// A figure without colours: the test gives every case a green pen and a lime fill, so outline and
// fill can be told apart.
struct PieceCase {
    const char* name;
    ShapeControl::Kind kind;
    QSize size;
    ShapeControl::Pen pen;
    ShapeControl::Fill fill;
};

class Pieces : public ::testing::TestWithParam<PieceCase> {};

// A repaint of some pieces of the figure draws them as the whole figure has them, and nothing
// elsewhere: pieces along the edges, across the middle, one pixel, and the whole box at once.
TEST_P(Pieces, APaintOfSomePiecesDrawsThemAsTheWholeFigureHasThem) {
    const PieceCase& c = GetParam();
    ShapeControl shape(c.kind);
    shape.resize(c.size);
    shape.setPen(c.pen, kGreen);
    shape.setFill(c.fill, kLime);
    // The reference for all the pieces. Dots and hatching must be placed from the figure's box,
    // not from the piece being painted, or they would shift against this image.
    const QImage whole = renderOverBackground(shape);
    const int w = c.size.width();
    const int h = c.size.height();

    // For the 68 by 98 zone, the second region is columns 3 to 64 of rows 45 to 53 plus the pixel
    // (34, 97). In the column line, 3 wide, w - 6 is negative, so that rectangle is empty and only
    // the pixel (1, 438) remains. Some pieces there also reach outside the box.
    const std::vector<QRegion> asked = {
        QRegion(0, 0, w, 3) + QRegion(w - 2, 0, 2, h),
        QRegion(3, h / 2 - 4, w - 6, 9) + QRegion(w / 2, h - 1, 1, 1),
        QRegion(w / 3, h / 3, 5, 7) + QRegion(1, 2, 1, h - 3) + QRegion(w - 7, h - 5, 7, 5),
        QRegion(0, 0, w, h),
    };
    for (const QRegion& region : asked) {
        QImage pieced(c.size, QImage::Format_RGB32);
        // A fresh background for each region, so paint left by the previous one cannot hide a
        // missing or stray pixel. Passing the region's own top left corner to render keeps each
        // pixel at the same coordinates as in the whole image.
        pieced.fill(kBelow);
        // The region's bounding box lands at the offset given.
        shape.render(&pieced, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb expected = region.contains(QPoint(x, y)) ? whole.pixel(x, y) : kBelow;
                ASSERT_EQ(pieced.pixel(x, y), expected)
                    << c.name << " at " << x << "," << y << " of " << region.rectCount()
                    << " pieces";
            }
        }
    }
}

// The figures combine patterns and curves, which a partial paint could misplace. The circle's 50
// by 31 box leaves 19 spare columns, an odd number, so its square cannot have equal whole-pixel
// margins.
INSTANTIATE_TEST_SUITE_P(BigFigures, Pieces,
                         ::testing::Values(PieceCase{"zone",
                                                     ShapeControl::Kind::Rectangle,
                                                     {68, 98},
                                                     ShapeControl::Pen::Dotted,
                                                     ShapeControl::Fill::BackwardDiagonal},
                                           PieceCase{"column line",
                                                     ShapeControl::Kind::Rectangle,
                                                     {3, 439},
                                                     ShapeControl::Pen::Dotted,
                                                     ShapeControl::Fill::None},
                                           PieceCase{"ellipse",
                                                     ShapeControl::Kind::Ellipse,
                                                     {41, 29},
                                                     ShapeControl::Pen::Solid,
                                                     ShapeControl::Fill::BackwardDiagonal},
                                           PieceCase{"circle off centre",
                                                     ShapeControl::Kind::Circle,
                                                     {50, 31},
                                                     ShapeControl::Pen::Dotted,
                                                     ShapeControl::Fill::Solid},
                                           PieceCase{"flame",
                                                     ShapeControl::Kind::Ellipse,
                                                     {9, 27},
                                                     ShapeControl::Pen::None,
                                                     ShapeControl::Fill::Solid}));

}  // namespace
