#pragma once
#include <QString>
#include <vector>

#include "browser/marcadores.h"

// Opens the market-and-environment browser from the main menu (entry 0), or brings back its open
// window. The first opening loads the browser module, which brings the web engine with it; if it
// cannot be loaded a message says so and the menu comes back.
void AbrirNavegador();

// File name of the browser module, beside the program.
inline const QString ModuloNavegador = QStringLiteral("talvera-navegador.so");

namespace Navegador {
// For tests: the module to load, and the bookmarks to give the window (the first is the
// starting address).
void FijarModulo(const QString& ruta);
void FijarMarcadores(const std::vector<Marcador>& marcadores);
}  // namespace Navegador
