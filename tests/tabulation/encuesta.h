/*
 * Builds the survey stored in the fixture tabulacion-encuesta.tab, so tests can compare reading
 * and writing against it. Only question 2's answer count is set; the other two keep the base's
 * default of 2.
 */
#pragma once
#include "tabulation/base_tabulacion.h"

// The survey of the fixture tabulacion-encuesta.tab: 3 questions with 2, 3 and 2 answers, 5 cases.
inline BaseTabulacion Encuesta() {
    BaseTabulacion b;
    b.NumVariables = 3;
    b.NumCasos = 5;
    b.Pregunta(1) = "Sexo";
    b.Pregunta(2) = "Edad";
    b.Pregunta(3) = "¿Usa el producto?";
    b.NumRespuestas[2] = 3;
    const char* respuestas[3][3] = {
        {"Hombre", "Mujer"}, {"De 18 a 30 años", "De 31 a 50 años", "Más de 50 años"}, {"Sí", "No"}};
    for (int q = 1; q <= 3; ++q)
        for (int k = 1; k <= b.Respuestas(q); ++k) b.Respuesta(k, q) = respuestas[q - 1][k - 1];
    b.Casos = {"121", "213", "  1", "132", "221"};
    return b;
}
