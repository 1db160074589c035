/*
 * Builds the two-way table of two questions and turns it into display forms. Tabular counts the
 * cases into a TablaCruzada, and Celdas lays that table out as a grid of strings under the chosen
 * percentage base. TextoTabla reads back only that grid and the two question texts, so any change
 * to the grid's layout must be matched there. Estadisticos puts into words the independence test
 * run on the counts. Tabular does not check its variable numbers; ComprobarTabulacion only rejects
 * an empty database and variables left at 0.
 */
#include "tabulation/tabular.h"

#include "shell/cp1252.h"

// The checks run in this order, so an empty database is reported before a missing choice.
std::string ComprobarTabulacion(const BaseTabulacion& base, int variableFila, int variableColumna) {
    if (base.NumVariables == 0) return "No hay variables definidas";
    if (base.NumCasos == 0) return "No hay datos entrados";
    if (variableFila == 0) return "Tiene que seleccionar una variable fila";
    if (variableColumna == 0) return "Tiene que seleccionar una variable columna";
    return {};
}

TablaCruzada Tabular(const BaseTabulacion& base, int variableFila, int variableColumna) {
    TablaCruzada t;
    t.VariableFila = variableFila;
    t.VariableColumna = variableColumna;
    t.R = base.Respuestas(variableFila);
    t.C = base.Respuestas(variableColumna);
    t.Frecuencias.assign(size_t(t.R), std::vector<int>(size_t(t.C)));
    t.TotalFila.assign(size_t(t.R), 0);
    t.TotalColumna.assign(size_t(t.C), 0);
    for (int c = 1; c <= base.NumCasos; ++c) {
        // A code is the digit value of its byte: '3' gives 3, and a byte below '1', such as a
        // blank, gives less than 1.
        const int r = (unsigned char)base.Codigo(c, variableFila) - '0';
        const int k = (unsigned char)base.Codigo(c, variableColumna) - '0';
        // With R = 3, a row code of '0' or '4' keeps the case out of every cell and total, so
        // Total plus Excluidos always equals NumCasos.
        if (r < 1 || r > t.R || k < 1 || k > t.C) {
            ++t.Excluidos;
            continue;
        }
        ++t.Frecuencias[size_t(r - 1)][size_t(k - 1)];
        ++t.TotalFila[size_t(r - 1)];
        ++t.TotalColumna[size_t(k - 1)];
        ++t.Total;
    }
    return t;
}

namespace {

// A zero total, as for an empty category, gives 0.0 instead of dividing by zero.
std::string Porcentaje(int parte, int total, const Separadores& sep) {
    return Formato(total == 0 ? 0.0 : 100.0 * parte / total, "##0.0", sep);
}

}  // namespace

CeldasTabla Celdas(const BaseTabulacion& base, const TablaCruzada& t, const Separadores& sep,
                   BasePorcentaje porcentajes) {
    // For R = 2 and C = 3 the grid is 6 rows by 9 cells, and the total row is index 5.
    const size_t filas = size_t(t.R + 4), columnas = size_t(2 * t.C + 3);
    const int total = t.R + 3;
    CeldasTabla g(filas, std::vector<std::string>(columnas));
    const auto celda = [&g](int fila, int col) -> std::string& { return g[size_t(fila)][size_t(col)]; };
    // The share of a count in row r (0 for the total row) and column k (0 for the total column).
    const auto porcentaje = [&](int parte, int r, int k) {
        const int totalFila = r ? t.TotalFila[size_t(r - 1)] : t.Total;
        const int totalColumna = k ? t.TotalColumna[size_t(k - 1)] : t.Total;
        // With the column base the total row (r = 0) always shows 100, and the total column holds
        // each row's share of the grand total; the row base mirrors this. With the grand-total
        // base every cell is a share of Total, and only the corner shows 100. Example, column
        // base: a count of 5 in a column whose total is 20 shows 25.0.
        switch (porcentajes) {
            case BasePorcentaje::Columna:
                return r ? Porcentaje(parte, k ? totalColumna : t.Total, sep) : Formato(100, "##0.0", sep);
            case BasePorcentaje::Fila:
                return k ? Porcentaje(parte, r ? totalFila : t.Total, sep) : Formato(100, "##0.0", sep);
            case BasePorcentaje::Total:
                break;
        }
        return r == 0 && k == 0 ? Formato(100, "##0.0", sep) : Porcentaje(parte, t.Total, sep);
    };
    const std::string fila = MayusculasUtf8(base.Pregunta(t.VariableFila));
    const std::string columna = MayusculasUtf8(base.Pregunta(t.VariableColumna));
    for (int h = 0; h < 3; ++h) celda(h, 0) = fila;
    celda(0, 1) = celda(0, 2) = "     ";
    celda(1, 1) = celda(1, 2) = "TOTAL";
    // Odd columns (1, 3, 5, ...) are frequencies and even ones are percentages, which matches 2k +
    // 1 and 2k + 2.
    for (int col = 1; col < int(columnas); ++col) celda(2, col) = col % 2 ? "Frecuencia" : "%";
    for (int k = 1; k <= t.C; ++k) {
        const int totalColumna = t.TotalColumna[size_t(k - 1)];
        celda(0, 2 * k + 1) = celda(0, 2 * k + 2) = columna;
        celda(1, 2 * k + 1) = celda(1, 2 * k + 2) = base.Respuesta(k, t.VariableColumna);
        celda(total, 2 * k + 1) = std::to_string(totalColumna);
        celda(total, 2 * k + 2) = porcentaje(totalColumna, 0, k);
    }
    for (int r = 1; r <= t.R; ++r) {
        const int f = r + 2, totalFila = t.TotalFila[size_t(r - 1)];
        celda(f, 0) = base.Respuesta(r, t.VariableFila);
        celda(f, 1) = std::to_string(totalFila);
        celda(f, 2) = porcentaje(totalFila, r, 0);
        for (int k = 1; k <= t.C; ++k) {
            celda(f, 2 * k + 1) = std::to_string(t.Frecuencia(r, k));
            celda(f, 2 * k + 2) = porcentaje(t.Frecuencia(r, k), r, k);
        }
    }
    celda(total, 0) = "          TOTAL";
    celda(total, 1) = std::to_string(t.Total);
    celda(total, 2) = porcentaje(t.Total, 0, 0);
    return g;
}

// The test sees only the counted frequencies, so excluded cases play no part in it.
TextoEstadisticos Estadisticos(const TablaCruzada& t, int numCasos, const Separadores& sep) {
    const Independencia i = PruebaIndependencia(t.Frecuencias);
    TextoEstadisticos e;
    if (i.GradosLibertad == 0)
        e.Prueba = "Prueba de independencia: hacen falta al menos dos filas y dos columnas con casos";
    else
        e.Prueba = "Chi-cuadrado de independencia: " + Formato(i.Chi2, PatronChi2, sep) +
                   "   Grados de libertad: " + std::to_string(i.GradosLibertad) +
                   "   Significación (p): " + Formato(i.P, PatronProbabilidad, sep) +
                   "   V de Cramér: " + Formato(i.VCramer, PatronProbabilidad, sep);
    if (i.Celdas > 0) {
        // Example: 3 of 12 cells below 5 reads as 25.0 %.
        e.Esperadas = std::to_string(i.EsperadasMenores5) + " casillas (" +
                      Formato(100.0 * i.EsperadasMenores5 / i.Celdas, "##0.0", sep) +
                      " %) tienen una frecuencia esperada menor que 5. La frecuencia esperada mínima es " +
                      Formato(i.MinimaEsperada, "#,##0.00", sep) + ".";
        e.Aviso = i.Aviso();
        if (e.Aviso) e.Esperadas = "Atención: " + e.Esperadas + " La prueba no es fiable.";
    }
    e.Excluidos = "Casos excluidos por una respuesta vacía o fuera de rango: " + std::to_string(t.Excluidos) +
                  " de " + std::to_string(numCasos);
    return e;
}

namespace {

// Characters `desde`..`desde + n − 1` (0-based, counted in characters, not bytes).
std::string Trozo(const std::string& utf8, size_t desde, size_t n) {
    std::string r;
    size_t caracter = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // A byte starts a character unless its top two bits are 10, the UTF-8 continuation mark.
        // The count rises at each start after the first, so continuation bytes stay with their
        // character. In "añb" both bytes of "ñ" are character 1, so Trozo(s, 1, 1) gives "ñ".
        const bool inicio = ((unsigned char)utf8[i] & 0xC0) != 0x80;
        if (inicio && i > 0) ++caracter;
        if (caracter >= desde + n) break;
        if (caracter >= desde) r += utf8[i];
    }
    return r;
}

size_t Caracteres(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Characters `desde`.. of the text, cut or filled with blanks to `ancho`.
std::string Izquierda(const std::string& utf8, size_t ancho, size_t desde = 0) {
    std::string r = Trozo(utf8, desde, ancho);
    // Trozo returns at most ancho characters, so the blank count is never negative; "añ" padded to
    // 4 gets two blanks, not one.
    return r + std::string(ancho - Caracteres(r), ' ');
}

std::string Derecha(const std::string& texto) { return FormatoTexto(texto, "@@@@@"); }

std::string Repetir(const std::string& pieza, int veces) {
    std::string r;
    for (int i = 0; i < veces; ++i) r += pieza;
    return r;
}

}  // namespace

std::string TextoTabla(const CeldasTabla& g, const std::string& preguntaFila,
                       const std::string& preguntaColumna, const std::string& fin) {
    // The category count is taken back from the grid width: 9 cells give C = (9 − 3) / 2 = 3.
    const int filas = int(g.size()), C = (int(g[0].size()) - 3) / 2;
    const std::string blancos22(22, ' '), blancos35(35, ' ');
    std::string s = "TABULACIÓN CRUZADA DE DATOS" + fin + std::string(27, '=') + fin + fin;
    s += "Variable fila:    " + MayusculasUtf8(preguntaFila) + fin;
    s += "Variable columna: " + MayusculasUtf8(preguntaColumna) + fin + fin;
    // The column question is indented 35 blanks plus 5 per category, and it is printed as typed
    // rather than in capitals.
    s += blancos35 + std::string(size_t(5 * C), ' ') + preguntaColumna + fin;
    s += blancos35 + std::string(size_t(12 * C - 1), '-') + fin;
    // Each answer label is split over two lines of 11 characters, characters 0–10 then 11–21;
    // anything longer is cut.
    std::string linea9 = blancos35, linea10 = blancos22 + "   TOTAL     ";
    for (int k = 1; k <= C; ++k) {
        linea9 += Izquierda(g[1][size_t(2 * k + 1)], 11) + " ";
        linea10 += Izquierda(g[1][size_t(2 * k + 1)], 11, 11) + " ";
    }
    s += linea9 + fin + linea10 + fin;
    s += blancos22 + "----------- " + Repetir(" -----------", C) + fin;
    s += Izquierda(preguntaFila, 22) + "Frec.   %   " + Repetir(" Frec.   %  ", C) + fin;
    s += "--------------------- ----- ----- " + Repetir(" ----- -----", C) + fin;
    // A category row and the total row: the label, then every number right-aligned in 5.
    const auto fila = [&](int f, const std::string& etiqueta) {
        const auto& c = g[size_t(f)];
        std::string l = etiqueta + Derecha(c[1]) + " " + Derecha(c[2]) + "  ";
        for (int k = 1; k <= C; ++k)
            l += Derecha(c[size_t(2 * k + 1)]) + " " + Derecha(c[size_t(2 * k + 2)]) + " ";
        return l + fin;
    };
    // Grid rows 3 up to the next-to-last are the categories. Each label is fitted to 21 characters
    // plus a blank, so the numbers line up under the 22-wide header.
    for (int f = 3; f < filas - 1; ++f) s += fila(f, Izquierda(g[size_t(f)][0], 21) + " ");
    s += blancos22 + "----- ----- " + Repetir(" ----- -----", C) + fin;
    s += fila(filas - 1, std::string(14, ' ') + "TOTAL   ");
    return s;
}
