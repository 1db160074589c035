#pragma once
#include <vector>

// The χ² test of independence of a two-way table of counts, as statistics packages report it
// beside a cross table. Rows and columns whose total is zero are left out of χ², of its degrees
// of freedom and of the cell counts, since they carry no information about association.
struct Independencia {
    double Chi2 = 0;
    int GradosLibertad = 0;     // (kept rows − 1) × (kept columns − 1)
    double P = 1;               // probability of a χ² at least as large; 1 with no degrees of freedom
    double VCramer = 0;         // √(χ² / (n · (min(kept rows, kept columns) − 1))); 0 when undefined
    int EsperadasMenores5 = 0;  // kept cells whose expected count is under 5
    int Celdas = 0;             // kept cells: kept rows × kept columns
    double MinimaEsperada = 0;  // the smallest expected count of a kept cell

    // More than a fifth of the kept cells expect fewer than 5 cases: χ² is then unreliable.
    bool Aviso() const { return EsperadasMenores5 * 5 > Celdas; }
};

// `frecuencias[r][k]`: cases in row r and column k; every row has the same length, counts ≥ 0.
Independencia PruebaIndependencia(const std::vector<std::vector<int>>& frecuencias);
