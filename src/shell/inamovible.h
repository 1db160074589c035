#pragma once
#include <Qt>
#include <cstdint>

class QWidget;

// The Motif window-manager hints of a window that may not be moved or resized: what the window
// manager may do with it (close it, when it has a close button) and which decorations it draws.
struct PistasVentana {
    uint32_t Campos, Funciones, Decoraciones;
};
PistasVentana PistasInamovible(Qt::WindowFlags banderas);

// Asks the window manager not to move or resize the window, whenever it is shown (Qt declares
// every window movable). Only the X11 platform has a way to say it; elsewhere nothing happens.
void Inamovible(QWidget* ventana);
// Whether Inamovible was applied to the window.
bool EsInamovible(const QWidget* ventana);
