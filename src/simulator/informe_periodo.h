#pragma once
#include <string>

#include "shell/formato.h"
#include "shell/tabla_texto.h"
#include "simulator/estado_simulacion.h"

// The figures derived from a period's results, and the period report sent to the print window.

// Format patterns of the results window and the report.
constexpr const char* FormatoUnidades = "#,###,##0 ";
constexpr const char* FormatoImportes = "##,###,###,##0 ";
constexpr const char* FormatoPorcentaje = "##,###,##0.00% ";
constexpr const char* FormatoIndiceReal = "#,##0.00";
constexpr const char* FormatoIndiceEstimado = "#,###.00";

// Profitability (profit / revenue), share of the three companies' revenue and efficiency index
// (revenue in thousands of euros × profit in thousands of euros) of company c in period k; with
// `acumulado`, the same over the cumulative revenue and profit. A ratio over no revenue is 0.
double Rentabilidad(const EstadoSimulacion& e, int c, int k, bool acumulado = false);
double Participacion(const EstadoSimulacion& e, int c, int k, bool acumulado = false);
double IndiceEficacia(const EstadoSimulacion& e, int c, int k, bool acumulado = false);

// The company with the greatest cumulative revenue × cumulative profit in period k (the earliest
// on a tie).
Empresa Ganador(const EstadoSimulacion& e, int k);

// "AÑO: 1 - TRIMESTRE: 1"-style texts and the index line of the top bar.
std::string TextoIndices(const EstadoSimulacion& e, int k, const Separadores& sep);

// The 70-line report of period k, lines ending in CR LF, in UTF-8.
std::string InformePeriodo(const EstadoSimulacion& e, int k, const Separadores& sep = {});

// The figures of that report as a table: a header row, then one row per figure (section, concept,
// Mi empresa, Alfa, Omega), formatted as the report shows them; units and costs have one row per
// model.
FilasTabla TablaInformePeriodo(const EstadoSimulacion& e, int k, const Separadores& sep = {});
