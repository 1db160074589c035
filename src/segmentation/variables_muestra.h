#pragma once
#include <array>
#include <string>
#include <vector>

// The eight variables of the 2,000-person survey sample: five classification variables and the
// use or ownership of products A, B and C. Category code k is entry k of Categorias (1-based).
constexpr int NumVariablesMuestra = 8;
constexpr int NumPersonasMuestra = 2000;
constexpr int MaxCategoriasMuestra = 6;

struct VariableMuestra {
    std::string Etiqueta;                 // the label of its rows in the profile grid
    std::vector<std::string> Categorias;  // in code order
};

// Indexed 0..7 for the variables 1..8.
const std::array<VariableMuestra, NumVariablesMuestra>& VariablesMuestra();
