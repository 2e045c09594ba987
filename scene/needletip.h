#pragma once

#include <QPoint>

// Where the gauge's needle ends, on a face width × height with the dial's centre at
// (width div 2, height - 1): round(cx × (1 − cos a)), round(cy × (1 − sin a)) with
// a = π × percentage / 100, computed in the extended type and rounded half to even.
QPoint gaugeNeedleTip(int width, int height, int percentage);
