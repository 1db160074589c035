#pragma once
#include <string>
#include <vector>

// The class league of the simulator: each student's RVA-03.DAT, its last period processed as the
// results window does when it opens, ranked by "Mi empresa"'s cumulative profit and by the sum of
// its efficiency indices over the periods played.

struct Partida {
    std::string Fichero;
    std::string Problema;  // why the file is out of the league; "" when it is in
    int Periodo = 0;
    double Beneficio = 0;    // cumulative, in euros
    double SumaIndices = 0;  // efficiency indices of periods 1..Periodo
};
Partida EvaluarPartida(const std::string& fichero, const std::string* bytes);

// CSV: puesto;fichero;periodo;año;trimestre;beneficio_acumulado;puesto_eficacia;suma_indices_eficacia;
// observaciones, in order of cumulative profit (the greater sum of indices first on a tie); the
// files out of the league come last, with no place.
std::string Clasificacion(std::vector<Partida> partidas);
