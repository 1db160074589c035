#pragma once
#include <array>
#include <string>
#include <vector>

#include "demand/estimacion.h"

// All eight demand models fitted to the same observations and ranked by fit, so a student can
// see at once which function describes the data best.

struct ComparacionModelo {
    int Modelo = Lineal;
    bool Aplicable = false;
    std::string Motivo;  // when not applicable: the message choosing the model would show
    double R2 = 0;       // as the model's coefficient line gives it
    // Standard error of the estimate on the demand's own scale: √(Σ(Q − E)² / (n − parameters));
    // only when there are more observations than fitted parameters.
    bool ConError = false;
    double ErrorEstandar = 0;
};

// The short name of model k ("Lineal", …, "De Gompertz").
const char* NombreModelo(int modelo);

// The text typed in each model's potential field (only the three models that need one read it).
using PotencialesModelos = std::array<std::string, NumModelos>;

// Every model fitted on the observations of `e`: the applicable ones by R² from best to worst,
// then the refused ones, ties in model order.
std::vector<ComparacionModelo> CompararModelos(EntradaEstimacion e, const PotencialesModelos& potencial);
