#pragma once
#include <string>
#include <vector>

#include "shell/formato.h"
#include "tabulation/base_tabulacion.h"
#include "tabulation/independencia.h"

// The two-way table of two questions of the database: frequencies, column percentages, totals,
// the table grid's cells and the plain text for the print window.

// The checks of the tabulate button, in order: the message of the first that fails, or "" when
// the table can be made. A variable of 0 is one not chosen in its list.
std::string ComprobarTabulacion(const BaseTabulacion& base, int variableFila, int variableColumna);

struct TablaCruzada {
    int VariableFila = 0, VariableColumna = 0;
    int R = 0, C = 0;                           // answers of the row and of the column question
    std::vector<std::vector<int>> Frecuencias;  // [r − 1][k − 1]
    std::vector<int> TotalFila, TotalColumna;
    int Total = 0;
    int Excluidos = 0;  // cases with a code missing or out of range in either question
    int Frecuencia(int r, int k) const { return Frecuencias[size_t(r - 1)][size_t(k - 1)]; }
};

// Counts every case whose two codes are both within their questions' answers (digit value of
// the byte); empty and invalid cells leave the case out. The variables are 1..NumVariables.
TablaCruzada Tabular(const BaseTabulacion& base, int variableFila, int variableColumna);

// What each percentage cell is a share of: its column total (the table's default), its row
// total or the grand total. The total row and the total column follow the same base.
enum class BasePorcentaje { Columna, Fila, Total };

// The table grid: R + 4 rows of 2C + 3 cells. Rows 0..2 are the headers, row 3 + r − 1 holds row
// category r, the last row the totals; column 0 the row labels, columns 1 and 2 the total, and
// columns 2k + 1 and 2k + 2 frequency and percentage of column category k.
using CeldasTabla = std::vector<std::vector<std::string>>;
CeldasTabla Celdas(const BaseTabulacion& base, const TablaCruzada& t, const Separadores& sep,
                   BasePorcentaje porcentajes = BasePorcentaje::Columna);

// The table as fixed-pitch text, built from the cells of the shown table and the two questions
// as typed; every line ends with `finLinea`.
std::string TextoTabla(const CeldasTabla& celdas, const std::string& preguntaFila,
                       const std::string& preguntaColumna, const std::string& finLinea = "\r\n");

// How the statistics under the table show χ², p and Cramér's V.
inline const char* const PatronChi2 = "#,##0.000";
inline const char* const PatronProbabilidad = "0.0000";

// The lines shown below the table: the χ² test, the cells with few expected cases (a warning
// when they are more than a fifth, `Aviso`), and the cases left out of the counts.
struct TextoEstadisticos {
    std::string Prueba, Esperadas, Excluidos;
    bool Aviso = false;
};
TextoEstadisticos Estadisticos(const TablaCruzada& t, int numCasos, const Separadores& sep);
