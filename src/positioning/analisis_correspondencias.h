#pragma once
#include <string>
#include <vector>

#include "positioning/tabla_posicionamiento.h"

// Simple correspondence analysis of the rating table: the brand profiles' principal axes found
// by the cyclic Jacobi method, the first two non-trivial axes kept, and principal coordinates
// for every brand and attribute on them.

struct Coordenada {
    double Eje1 = 0, Eje2 = 0;
};

enum class EstadoAnalisis {
    Bien,
    FaltanDatos,
    MarcaSinDatos,
    AtributoSinDatos,
    ValoresExcesivos,
    SinConvergencia
};

struct ResultadoAnalisis {
    EstadoAnalisis Estado = EstadoAnalisis::Bien;
    std::string Mensaje;  // the message box of a stopped run (beep first)
    std::string Titulo;   // its title; empty for the application's title
    // The counts of the run and the axes kept (2 from the first run on; 0 before any run).
    int NumMarcas = 0, NumAtributos = 0, NumEjes = 0;
    std::vector<Coordenada> CoordMarcas;          // F, one per brand; zero when the run stopped
    std::vector<Coordenada> CoordAtributos;       // G, one per attribute
    std::vector<double> ValorPropio;              // principal inertias, largest first (n - 1)
    std::vector<std::vector<double>> Valoracion;  // N(i, j) of a finished run, [i - 1][j - 1]
    int Rotaciones = 0;
};

inline const char* const MensajeFaltanDatos = "¡Faltan datos en la tabla!";
inline const char* const TituloFaltanDatos = "ADVERTENCIA";

// Jacobi rotations allowed before the run gives up (an 8 × 8 table needs well under a hundred).
constexpr int MaxRotaciones = 10000;

ResultadoAnalisis AnalisisCorrespondencias(const TablaPosicionamiento& t, int maxRotaciones = MaxRotaciones);
