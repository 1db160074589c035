#pragma once
#include "shell/formato.h"
#include "shell/tabla_texto.h"
#include "simulator/estado_simulacion.h"

// The simulation over the quarters played: each company's figures and scorecard in every period,
// for the "Evolución" window and `talvera-calc simulador --historia`. Money in euros.
struct CifrasPeriodo {
    double CuotaUnidades = 0;         // share of the units the three companies sold
    double CuotaValor = 0;            // share of their revenue
    double MargenA = 0, MargenB = 0;  // gross margin per model: (price − average cost) / price
    double Rotacion = 0;              // units sold / average of the opening and closing stock
    double PublicidadPorUnidad = 0;   // advertising spent per unit sold
    double Beneficio = 0, BeneficioAcum = 0;
    double PrecioA = 0, PrecioB = 0;
    double VentasA = 0, VentasB = 0;
    double ExistenciasA = 0, ExistenciasB = 0;  // closing stock
    double PuntosVenta = 0;
    double IndiceEficacia = 0;  // revenue × profit, in thousands of euros
};

// Company c in period k (1..e.Periodo). A ratio over nothing (no units, no stock, no price) is 0.
CifrasPeriodo Cifras(const EstadoSimulacion& e, int c, int k);

constexpr const char* NombresEmpresas[NumEmpresas + 1] = {"", "Mi empresa", "Alfa", "Omega"};

// One row per period played (header first): period, year, quarter, the real and forecast index,
// then the figures of each company in turn, formatted as the results window shows them.
FilasTabla TablaHistoria(const EstadoSimulacion& e, const Separadores& sep = {});
