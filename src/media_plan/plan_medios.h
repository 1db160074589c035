#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/formato.h"

// The media plan: the number of insertions in each medium that gives the most impacts within the
// budget, in whole insertions, in exact rational arithmetic. The linear relaxation is solved by
// the simplex method with penalised artificial variables (big M); Gomory's fractional cuts, each
// resolved by dual simplex steps, then lead to the integer plan. Should the cuts not reach it
// within their limit, branch and bound finishes, so the plan shown is always the optimum.

constexpr int MinMedios = 2;
constexpr int MaxMedios = 10;

// One row of the work window, as read from its boxes; 0 in a limit means no limit.
struct Medio {
    double Audiencia = 0;       // thousands of impacts per insertion
    double CosteInsercion = 0;  // euros
    double MinInserciones = 0;
    double MaxInserciones = 0;
};

struct DatosPlan {
    double Presupuesto = 0;
    std::vector<Medio> Medios;
};

// The result cells of one medium, formatted as the window shows them.
struct FilaPlan {
    std::string Inserciones, Inversion, Impactos;
};

// What the linear (non-integer) optimum tells beside the whole plan, formatted as shown.
struct LecturaRelajacion {
    std::string OptimoLineal;        // thousands of impacts, "###,###,###,##0.00"
    std::string ImpactosPerdidos;    // the linear optimum less the plan's impacts, the same
    std::string PresupuestoSinUsar;  // euros, "###,###,###,##0"
    std::string ValorEuro;           // thousands of impacts one more euro brings, "###,##0.000000"
};

struct ResultadoPlan {
    std::vector<std::string> Mensajes;  // message boxes, in the order they are shown (one at most)
    bool Escrito = false;               // false when a check stopped the run: the cells keep their texts
    std::vector<double> Inserciones;    // the whole plan x_j
    int Cortes = 0;                     // Gomory cuts made
    bool PorRamificacion = false;       // the cuts gave way to branch and bound
    bool Optimo = false;                // the plan is known to be the optimum
    std::string Metodo;                 // the line under the totals: which method found the plan
    std::vector<FilaPlan> Filas;
    std::string TotalInversion, TotalImpactos;
    LecturaRelajacion Relajacion;
};

// "&PROCESAR": the checks in order, then the linear and the integer phase.
ResultadoPlan ResolverPlan(const DatosPlan& datos, const Separadores& sep = {});

// The cost per thousand impacts of a row ("###,##0.0000"), when both values are above 0.
std::optional<std::string> CostePorMil(double audiencia, double coste, const Separadores& sep = {});

// The big-M penalty of the artificial variables. It is at least 999 and exceeds what relaxing a
// minimum by one insertion could ever be worth (the largest audience per euro times the largest
// cost), so a plan that can respect its minima always does.
double Penalizacion(const DatosPlan& datos);
