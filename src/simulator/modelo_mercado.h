#pragma once
#include <functional>

#include "simulator/estado_simulacion.h"

// The market model of "RVA-03": the index of each new period and the processing of a period for
// "Mi empresa" and the two program-run competitors, Alfa and Omega.

// A uniform random number in [0, 1); tests fix the sequence.
using Aleatorio = std::function<double()>;
// A generator seeded from the clock.
Aleatorio AleatorioReloj();
// The generator of period p's index, seeded from what the file holds up to period p − 1 (the
// competitors' price factor drawn at the start among it) and p: leaving the decisions window and
// opening it again draws the same index and forecast.
Aleatorio AleatorioPeriodo(const EstadoSimulacion& e, int p);

// Base purchase costs per unit, internal units.
constexpr double CosteBaseA = 120000;
constexpr double CosteBaseB = 90000;
// Research spend of a period in which the index forecast is bought.
constexpr int32_t CosteInvestigacion = 1000000;

// The period-0 values of a new simulation; draws the competitors' price factor.
void EstadoInicial(EstadoSimulacion& e, const Aleatorio& aleatorio);

// The real index of period p and its forecast (two random numbers).
void NuevoIndice(EstadoSimulacion& e, int p, const Aleatorio& aleatorio);

// Potential demand of one company for models A and B (before the competition): the larger model
// draws a little of the smaller one's demand (T, the cross effect; 0 when both are 0).
struct Demanda {
    double DA = 0, DB = 0, T = 0, VentasA = 0, VentasB = 0;
};
Demanda DemandaPotencial(double precioA, double precioB, double publicidad, double puntosVenta,
                         double indiceReal);

// Factor on both base costs for an ordinary purchase of n units in all.
double FactorDescuento(double n);

// Processes period p (1..20) from the decisions of "Mi empresa" and the state of period p − 1:
// the competitors' decisions, every result of period p, and the competitors' base-period sales
// when p = 1. Depends only on the state, so processing a period again gives the same figures.
void SimularPeriodo(EstadoSimulacion& e, int p);
