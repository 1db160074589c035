#pragma once
#include <string>
#include <vector>

#include "positioning/analisis_correspondencias.h"
#include "shell/formato.h"

// The perceptual map of the stored results: the screen drawing as a display list in map units
// (x 0..201 from the left, y 0..201 from the bottom, axes crossing at (100, 100)), the
// coordinates listing and the printout with its character map.

struct TrazoMapa {
    enum class Tipo { Eje, Rotulo };  // a yellow axis line of width 2; a label, top-left at (X1, Y1)
    Tipo Forma;
    double X1, Y1, X2 = 0, Y2 = 0;
    std::string Texto;
};
using DibujoMapa = std::vector<TrazoMapa>;

constexpr double LadoMapa = 201;
constexpr float DesplazamientoNormal = 5, DesplazamientoAmpliado = 2;

// The multiple of 0.1 just above the largest absolute coordinate.
double EscalaMapa(const ResultadoAnalisis& r);
DibujoMapa EjesMapa();
// The axes, then every brand's letter and every attribute's number placed with the offset o.
DibujoMapa DibujarMapa(const ResultadoAnalisis& r, float o);

// "1. Hidratante": the row header of attribute j.
std::string CabeceraAtributo(int j, const std::string& nombre);

// One row of the coordinates grid: its row, the two axis values in "##0.0000".
struct FilaCoordenadas {
    int Fila;
    std::string Eje1, Eje2;
};
std::vector<FilaCoordenadas> ListadoCoordenadas(const ResultadoAnalisis& r, const Separadores& sep);

// One printed line in Courier New with its font.
struct LineaImpresa {
    std::string Texto;
    double Puntos = 10;
    bool Negrita = false, Cursiva = false, Subrayado = false;
};
inline const char* const CreditoImpreso = "Autores: equipo docente de la asignatura de Marketing";

// The name cut into its two printed parts, each in a ten-character column.
std::string PrimeraParteNombre(const std::string& nombre);
std::string SegundaParteNombre(const std::string& nombre);

// The 53 rows of 103 characters with the labels of the stored results (empty before any run).
std::vector<std::string> MapaCaracteres(const ResultadoAnalisis& r);

// What "&Imprimir" sends to the printer: the heading, the rating table of the current table
// (attribute row headers as the grid shows them), the character map of the stored results and,
// below it, the axes' inertias and the table's χ².
std::vector<LineaImpresa> ImprimirMapa(const TablaPosicionamiento& t,
                                       const std::vector<std::string>& cabeceras, const ResultadoAnalisis& r,
                                       const Separadores& sep = {});
