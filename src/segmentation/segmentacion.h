#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "segmentation/variables_muestra.h"
#include "shell/formato.h"

// Counts by category: index [variable 0..7][code 1..6] (code 0 unused).
using Frecuencias = std::array<std::array<int, MaxCategoriasMuestra + 1>, NumVariablesMuestra>;

// The selected categories of each variable: bit k is set when code k is selected.
using Seleccion = std::array<std::uint8_t, NumVariablesMuestra>;

struct Segmento {
    Frecuencias FrecuenciaSegmento{};
    int TamanoSegmento = 0;
};

// The survey sample as the work window reads it from SEG.DAT.
struct Muestra {
    // One person a record: the eight category codes (1-based), in file order.
    std::vector<std::array<std::uint8_t, NumVariablesMuestra>> RegistroMuestra;
    Frecuencias FrecuenciaMuestra{};

    // The recount: a person belongs when, for every variable with some category selected, their
    // category is one of the selected ones (or within a variable, and across variables).
    Segmento Segmentar(const Seleccion& seleccion) const;
};

// Reads SEG.DAT: exactly 2,000 lines (more are ignored) whose first eight characters are the codes
// of the eight variables. On a fault, `error` names the file and the first bad line and nothing is
// kept; the window does not open without all 2,000 valid records.
bool LeerMuestra(const std::string& bytes, Muestra& muestra, std::string& error);
// The message for a sample file that cannot be opened.
std::string MensajeSinMuestra();

// One category row of the profile grid, as the grid shows it.
struct FilaPerfil {
    std::string Variable, Categoria;
    std::string NumeroMuestra, PorcentajeMuestra;    // "#,### " and "##0.00 "
    std::string NumeroSegmento, PorcentajeSegmento;  // "#,##0 " and "##0.00 "
    // Segment % ÷ sample % × 100 ("##0 "), blank when nobody in the sample is in the category;
    // Desvio is +1 at or above IndiceAlto, −1 at or below IndiceBajo, else 0.
    std::string Indice;
    int Desvio = 0;
};
constexpr double IndiceAlto = 120, IndiceBajo = 80;

// The 26 category rows (grid rows 2 to 27) for the sample and a segment.
std::vector<FilaPerfil> Perfil(const Muestra& muestra, const Segmento& segmento, const Separadores& sep);
// The size boxes below the grid ("#,##0").
std::string TextoTamano(int personas, const Separadores& sep);
