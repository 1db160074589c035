#pragma once
#include <string>
#include <vector>

// The browser's named bookmarks, in the order the bookmark list shows them.
struct Marcador {
    std::string Nombre;
    std::string Direccion;
};

// The 28 sources on the market and its environment: statistics offices, public agencies, chambers
// of commerce, associations, the press, search engines and a university.
const std::vector<Marcador>& MarcadoresSitios();

// Position of the first search engine in the list (the "Buscar" button opens it).
constexpr int PrimerBuscador = 24;
