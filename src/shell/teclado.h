#pragma once

class QWidget;

// The program's keyboard rules, applied once to the whole application (main and the window tests
// call it right after creating the application object); every window gets them without doing
// anything:
// - the focus mark: a two-tone frame (dark outside, yellow inside) drawn around whichever control
//   has the keyboard focus, buttons, boxes, grids, bars, spin controls and graph areas alike;
// - the focus return: when a window closes or hides, the window that was active when it was shown
//   takes the focus back (or, if that one is gone or hidden, the window that opened it, and so on).
void AplicarReglasTeclado();

// The control the focus mark surrounds now (null when none is shown).
QWidget* ControlMarcado();
