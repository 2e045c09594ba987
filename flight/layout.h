#pragma once

// The window's fixed layout as far as the flight reads it: the flight moves only the tops of
// controls, and takes the scene's and the indicator's geometry from here.
namespace flight::layout {

constexpr int kPicTop = 7;
constexpr int kPicHeight = 440;
constexpr int kPicredHeight = 440;

constexpr int kJoxTop = 14;
constexpr int kModuleTop = 401;
constexpr int kBaseTop = 425;
constexpr int kFlam1Top = 45;
constexpr int kLuxTop = 9;
constexpr int kLimiteHeight = 98;

constexpr int kSliderMin = 0;
constexpr int kSliderMax = 10;
constexpr int kSliderStart = 9;

constexpr int kFuelMax = 2000;

}  // namespace flight::layout
