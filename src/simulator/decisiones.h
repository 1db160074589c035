#pragma once
#include "simulator/estado_simulacion.h"

// The decisions of "Mi empresa" as typed in the decisions window, and their checks.

// Values of the boxes (euros for prices and advertising) and of the two spin controls.
struct EntradaDecisiones {
    double CompraA = 0, CompraB = 0, PrecioA = 0, PrecioB = 0, Publicidad = 0;
    int Aperturas = 0, Cierres = 0;
};

enum class CampoDecision { Ninguno, CompraA, CompraB, PrecioA, PrecioB, Publicidad };

// The first check that fails, if any: its message and the box that takes the focus.
struct Comprobacion {
    const char* Mensaje = nullptr;
    CampoDecision Foco = CampoDecision::Ninguno;
    bool Valida() const { return Mensaje == nullptr; }
};

// Stores the decisions of period p in the order of the checks and stops at the first that fails.
// A value too large for the file's 32-bit fields is refused, never cut down.
Comprobacion AplicarDecisiones(EstadoSimulacion& e, int p, const EntradaDecisiones& d);

// Internal units of an amount typed in euros (halves to even).
int32_t UnidadesInternas(double euros);

// The unit purchase costs shown for an order of `total` units of A and B together.
struct TextosCoste {
    const char* A;
    const char* B;
};
TextosCoste TextosCosteCompra(double total);
