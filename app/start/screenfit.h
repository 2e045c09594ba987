#pragma once

#include <QMargins>
#include <QSize>

class QScreen;

// How much a window must shrink to be whole on a screen smaller than it.

// A desktop's frame as it is guessed before the window is first shown: borders and a title
// bar a little larger than most desktops draw.
constexpr QSize kFrameGuess{12, 40};

// The scale at which a window of `window` pixels, with `frame` added around it by the desktop,
// is whole in `available`: 1 when it already is, otherwise the largest hundredth below that
// fits, but never below a quarter, where the controls could no longer be read or hit.
double fitScale(QSize window, QSize frame, QSize available);

// The size of a window of `window` pixels shown at `scale`, no pixel of it left out.
QSize scaledSize(QSize window, double scale);

// The height a Wayland desktop's own bars (a top bar, a panel, a dock) may take off an output: a
// little more than most desktops' bars. The compositor keeps windows off them and places them
// below a top bar, but tells its clients nothing of them: the toolkit there reports the whole
// output as free.
constexpr int kDesktopBarsGuess = 48;

// The room for a window on a screen of `whole` pixels whose free area the platform reports as
// `available`: that area, less room for the desktop's bars where the platform cannot know them
// (`barsTold` false) and so reports the whole screen.
QSize roomFor(QSize whole, QSize available, bool barsTold);

// The frame the desktop adds around a window whose platform reports `reported`: that frame,
// or the guess where the platform reports none though the desktop may draw one of its own
// that it does not tell (`framesTold` false: a Wayland compositor's title bar).
QSize frameAround(const QMargins& reported, bool framesTold);

// Whether the platform the game runs on tells the desktop's bars and frames: X11 does, through
// the window manager; Wayland does not.
bool desktopTold();

// The room for a window on `screen`, on the platform the game runs on; empty with no screen.
QSize roomOn(const QScreen* screen);

// The scale at which a window of `window` pixels fills a screen of `screen` pixels: the largest
// whole factor that fits, so that its pictures grow by whole pixels; where even the window as
// it is does not fit, the largest hundredth below 1 that does.
double fullScreenScale(QSize window, QSize screen);
