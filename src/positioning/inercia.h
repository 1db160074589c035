#pragma once
#include <string>
#include <vector>

#include "positioning/analisis_correspondencias.h"
#include "shell/formato.h"

// What a student reads beside a perceptual map to judge it, as statistics packages summarise a
// correspondence analysis: the total inertia and each axis's share of it, the χ² of the rating
// table taken as a contingency table, and for each brand and attribute its mass, its contribution
// to each axis and the quality of its representation on the plane (cos²).

struct InerciaPunto {
    double Masa = 0;                              // its share of the grand total of the ratings
    double Contribucion1 = 0, Contribucion2 = 0;  // share of each axis's inertia it accounts for
    double Calidad = 0;                           // cos² on the plane: share of its inertia the map shows
};

struct ResumenInercia {
    double Total = 0;           // Σ mass × squared χ² distance to the centroid = χ² / n
    double Eje1 = 0, Eje2 = 0;  // principal inertias of the two axes drawn
    double Porcentaje1 = 0, Porcentaje2 = 0;
    double Chi2 = 0;
    int GradosLibertad = 0;  // (brands − 1) × (attributes − 1)
    double P = 1;
    std::vector<InerciaPunto> Marcas, Atributos;
};

// The summary of a finished analysis (`r.NumEjes` 2); every figure is zero before any run.
ResumenInercia ResumirInercia(const ResultadoAnalisis& r);

// "Eje 1: 0,0351 (63,4 %)": axis a (1 or 2) with its inertia and share, as the map shows it.
std::string TextoEje(const ResumenInercia& s, int a, const Separadores& sep);
// "χ² = 8,68 con 21 g.l. (p = 0,9955)": the test of the table as a whole.
std::string TextoChi2(const ResumenInercia& s, const Separadores& sep);
