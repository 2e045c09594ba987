#pragma once

class TForm1;

// The tooltips, which name each control's key, and the names and descriptions that screen
// readers give the controls, the logo and the scene.
void describeControls(TForm1& form);
