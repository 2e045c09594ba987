#pragma once

// The window's fixed layout, written once: the window builds its controls from these boxes,
// and the flight reads the tops and heights it moves the craft by. Positions are left, top in
// the parent's client coordinates; all in pixels.
namespace flight::layout {

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// The window itself: its place on the screen and its client size.
constexpr Box Form1{256, 145, 687, 467};

// On the window, in creation order.
constexpr Box Shape1{312, 7, 66, 440};
constexpr Box picred{311, 6, 68, 440};
constexpr Box pic{6, 7, 290, 440};
constexpr Box flam1{134, 45, 9, 27};
constexpr Box jox{108, 14, 54, 43};
constexpr Box Shape2{344, 9, 1, 439};
constexpr Box lux{144, 9, 5, 5};
constexpr Box nuagepic{103, 419, 80, 28};
constexpr Box Image1{633, 414, 45, 45};
constexpr Box base{108, 425, 63, 18};
constexpr Box module{108, 401, 54, 43};
constexpr Box limite{311, 6, 68, 98};
constexpr Box Shape3{311, 362, 68, 1};
constexpr Box Panel1{392, 6, 286, 211};
constexpr Box Panel2{392, 224, 286, 181};

// Inside Panel1, the controls panel.
constexpr Box Label1{177, 68, 13, 24};
constexpr Box mot{37, 50, 55, 53};
constexpr Box gauge{15, 149, 91, 42};
constexpr Box Label2{130, 139, 30, 13};
constexpr Box Label3{94, 195, 16, 13};
constexpr Box Label4{6, 194, 29, 13};
constexpr Box power{124, 25, 47, 115};
constexpr Box comnew{216, 174, 50, 24};

// Inside Panel2, the report panel.
constexpr Box rapport{16, 59, 254, 83};
constexpr Box StaticText1{48, 7, 203, 24};
constexpr Box comdecoll{94, 147, 94, 26};

// The slider's positions: 0, full thrust, at the top.
constexpr int kSliderMin = 0;
constexpr int kSliderMax = 10;
constexpr int kSliderStart = 9;

// The gauge's range, which is the tank: the fuel is the gauge's value.
constexpr int kFuelMax = 2000;

}  // namespace flight::layout
