#pragma once
#include <QString>

// Opens the market-and-environment browser from the main menu (entry 0): starts the browser
// program, which brings the web engine with it, with the first bookmark as its starting address.
// The menu panel comes back, and takes the focus, when that program ends; if it cannot be started
// a message tells the student what to do and the menu comes back at once. While it runs, a second
// request does nothing; it is ended if the menu closes.
void AbrirNavegador();

// File name of the browser program: beside talvera in the build folder, in lib/talvera/ once
// installed.
inline const QString ProgramaNavegador = QStringLiteral("talvera-navegador");

namespace Navegador {
// For tests: the program to start and the starting address to give it.
void FijarPrograma(const QString& ruta);
void FijarDireccion(const QString& direccion);
// True while the browser program runs.
bool Abierto();
}  // namespace Navegador
