#include "tabulation/tabular.h"

#include <gtest/gtest.h>

#include "encuesta.h"

namespace {

std::vector<std::vector<int>> Frecuencias(const TablaCruzada& t) { return t.Frecuencias; }

// One question with three answers and the codes of six cases, invalid ones among them.
BaseTabulacion TresCategorias(std::vector<std::string> casos) {
    BaseTabulacion b;
    b.NumVariables = 2;
    b.NumCasos = int(casos.size());
    b.Pregunta(1) = "Región";
    b.Pregunta(2) = "Uso";
    b.NumRespuestas[1] = 3;
    for (int k = 1; k <= 3; ++k) b.Respuesta(k, 1) = "Zona " + std::to_string(k);
    b.Respuesta(1, 2) = "Sí";
    b.Respuesta(2, 2) = "No";
    b.Casos = std::move(casos);
    return b;
}

}  // namespace

TEST(Tabular, LasComprobacionesVanEnOrden) {
    BaseTabulacion b = Encuesta();
    EXPECT_EQ(ComprobarTabulacion(b, 1, 2), "");
    EXPECT_EQ(ComprobarTabulacion(b, 2, 2), "");  // the same question on both axes is allowed
    EXPECT_EQ(ComprobarTabulacion(b, 1, 0), "Tiene que seleccionar una variable columna");
    EXPECT_EQ(ComprobarTabulacion(b, 0, 0), "Tiene que seleccionar una variable fila");
    b.NumCasos = 0;
    EXPECT_EQ(ComprobarTabulacion(b, 0, 0), "No hay datos entrados");
    b.NumVariables = 0;
    EXPECT_EQ(ComprobarTabulacion(b, 0, 0), "No hay variables definidas");
}

TEST(Tabular, SoloCuentanLosCodigosDentroDeLasCategorias) {
    // Case 2 answers 3 to a two-answer question, case 3 leaves the first question empty.
    const TablaCruzada t = Tabular(Encuesta(), 1, 3);
    EXPECT_EQ(Frecuencias(t), (std::vector<std::vector<int>>{{1, 1}, {1, 0}}));
    EXPECT_EQ(t.TotalFila, (std::vector<int>{2, 1}));
    EXPECT_EQ(t.TotalColumna, (std::vector<int>{2, 1}));
    EXPECT_EQ(t.Total, 3);
    // Zero, a letter, a byte above 127, a blank and a 4: none of them is a category.
    const TablaCruzada u = Tabular(TresCategorias({"11", "01", "a2",
                                                   "\xE9"
                                                   "1",
                                                   " 1", "41", "32"}),
                                   1, 2);
    EXPECT_EQ(Frecuencias(u), (std::vector<std::vector<int>>{{1, 0}, {0, 0}, {0, 1}}));
    EXPECT_EQ(u.Total, 2);
}

TEST(Tabular, LaMismaPreguntaEnLosDosEjesLlenaLaDiagonalCon100) {
    const BaseTabulacion b = TresCategorias({"1", "2", "3", "3", "2", "3"});
    const TablaCruzada t = Tabular(b, 1, 1);
    EXPECT_EQ(Frecuencias(t), (std::vector<std::vector<int>>{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}));
    const CeldasTabla g = Celdas(b, t, Separadores());
    ASSERT_EQ(g.size(), 7u);
    ASSERT_EQ(g[0].size(), 9u);
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(g[size_t(r + 2)][size_t(2 * k + 2)], r == k ? "100,0" : "0,0");
    EXPECT_EQ(g[3][2], "16,7");
    EXPECT_EQ(g[5][2], "50,0");
}

TEST(Tabular, LasCeldasDeLaRejillaConUnaCategoriaVacia) {
    // Nobody lives in zone 2: its column holds 0 and 0,0, its total 0 and 100,0.
    const BaseTabulacion b = TresCategorias({"11", "12", "31", "3 ", "32"});
    const CeldasTabla g = Celdas(b, Tabular(b, 2, 1), Separadores());
    const CeldasTabla esperadas = {
        {"USO", "     ", "     ", "REGIÓN", "REGIÓN", "REGIÓN", "REGIÓN", "REGIÓN", "REGIÓN"},
        {"USO", "TOTAL", "TOTAL", "Zona 1", "Zona 1", "Zona 2", "Zona 2", "Zona 3", "Zona 3"},
        {"USO", "Frecuencia", "%", "Frecuencia", "%", "Frecuencia", "%", "Frecuencia", "%"},
        {"Sí", "2", "50,0", "1", "50,0", "0", "0,0", "1", "50,0"},
        {"No", "2", "50,0", "1", "50,0", "0", "0,0", "1", "50,0"},
        {"          TOTAL", "4", "100,0", "2", "100,0", "0", "100,0", "2", "100,0"},
    };
    EXPECT_EQ(g, esperadas);
}

TEST(Tabular, PorcentajesPorFilaYDelTotal) {
    // Uso by Región: Sí 1 0 1, No 1 0 1 (zone 2 empty); only the number cells are compared.
    const BaseTabulacion b = TresCategorias({"11", "12", "31", "3 ", "32"});
    const TablaCruzada t = Tabular(b, 2, 1);
    const auto porcentajes = [&](BasePorcentaje base) {
        std::vector<std::vector<std::string>> p;
        for (const auto& fila : Celdas(b, t, Separadores(), base))
            p.push_back({fila[2], fila[4], fila[6], fila[8]});
        return std::vector<std::vector<std::string>>(p.begin() + 3, p.end());
    };
    // By row: each row adds up to 100 across, the total column shows 100, the total row the
    // share of each column in the grand total.
    EXPECT_EQ(porcentajes(BasePorcentaje::Fila),
              (std::vector<std::vector<std::string>>{{"100,0", "50,0", "0,0", "50,0"},
                                                     {"100,0", "50,0", "0,0", "50,0"},
                                                     {"100,0", "50,0", "0,0", "50,0"}}));
    // Of the total: every cell over the 4 cases counted.
    EXPECT_EQ(porcentajes(BasePorcentaje::Total),
              (std::vector<std::vector<std::string>>{{"50,0", "25,0", "0,0", "25,0"},
                                                     {"50,0", "25,0", "0,0", "25,0"},
                                                     {"100,0", "50,0", "0,0", "50,0"}}));
    EXPECT_EQ(t.Excluidos, 1);  // "3 " has no answer to Uso
}

TEST(Tabular, EstadisticosBajoLaTabla) {
    // Age by use in the survey: the empty first age row is left out, 2 cases lack a code.
    const BaseTabulacion b = Encuesta();
    const TextoEstadisticos e = Estadisticos(Tabular(b, 2, 3), b.NumCasos, Separadores());
    EXPECT_EQ(e.Prueba,
              "Chi-cuadrado de independencia: 3,000   Grados de libertad: 1   Significación (p): "
              "0,0833   V de Cramér: 1,0000");
    EXPECT_TRUE(e.Aviso);
    EXPECT_EQ(e.Esperadas,
              "Atención: 4 casillas (100,0 %) tienen una frecuencia esperada menor que 5. La "
              "frecuencia esperada mínima es 0,33. La prueba no es fiable.");
    EXPECT_EQ(e.Excluidos, "Casos excluidos por una respuesta vacía o fuera de rango: 2 de 5");
    // Everybody answers Sí: with a single column there is nothing to test.
    const BaseTabulacion todosSi = TresCategorias({"11", "21", "31"});
    EXPECT_EQ(Estadisticos(Tabular(todosSi, 1, 2), 3, Separadores()).Prueba,
              "Prueba de independencia: hacen falta al menos dos filas y dos columnas con casos");
}

TEST(Tabular, CambiarFilaYColumnaTransponeLasFrecuencias) {
    const BaseTabulacion b = Encuesta();
    const TablaCruzada t = Tabular(b, 1, 2), u = Tabular(b, 2, 1);
    ASSERT_EQ(u.R, t.C);
    ASSERT_EQ(u.C, t.R);
    for (int r = 1; r <= t.R; ++r)
        for (int k = 1; k <= t.C; ++k) EXPECT_EQ(u.Frecuencia(k, r), t.Frecuencia(r, k));
    // Always column percentages: Hombre is half of 31 to 50 in one table, and in the other one
    // the 31 to 50 are half of the men.
    EXPECT_EQ(Celdas(b, t, Separadores())[3][6], "50,0");
    EXPECT_EQ(Celdas(b, u, Separadores())[4][4], "50,0");
    EXPECT_EQ(Celdas(b, u, Separadores())[3][4], "0,0");
}

TEST(TextoTabla, DieciseisPartesEnColumnasFijas) {
    const BaseTabulacion b = Encuesta();
    const std::string texto = TextoTabla(Celdas(b, Tabular(b, 1, 2), Separadores()), "Sexo", "Edad");
    const std::string esperado =
        "TABULACIÓN CRUZADA DE DATOS\r\n"
        "===========================\r\n"
        "\r\n"
        "Variable fila:    SEXO\r\n"
        "Variable columna: EDAD\r\n"
        "\r\n"
        "                                                  Edad\r\n"
        "                                   -----------------------------------\r\n"
        "                                   De 18 a 30  De 31 a 50  Más de 50 a \r\n"
        "                         TOTAL     años        años        ños         \r\n"
        "                      -----------  ----------- ----------- -----------\r\n"
        "Sexo                  Frec.   %    Frec.   %   Frec.   %   Frec.   %  \r\n"
        "--------------------- ----- -----  ----- ----- ----- ----- ----- -----\r\n"
        "Hombre                    2  50,0      0   0,0     1  50,0     1 100,0 \r\n"
        "Mujer                     2  50,0      1 100,0     1  50,0     0   0,0 \r\n"
        "                      ----- -----  ----- ----- ----- ----- ----- -----\r\n"
        "              TOTAL       4 100,0      1 100,0     2 100,0     1 100,0 \r\n";
    EXPECT_EQ(texto, esperado);
}

TEST(TextoTabla, UnaCategoriaDe15CaracteresSeParteEnLasLineas9Y10) {
    BaseTabulacion b = Encuesta();
    b.Respuesta(1, 1) = "Trabajador fijo";  // 15 characters
    const std::string texto = TextoTabla(Celdas(b, Tabular(b, 2, 1), Separadores()), "Edad", "Sexo", "\n");
    std::vector<std::string> lineas;
    for (size_t a = 0, z; (z = texto.find('\n', a)) != std::string::npos; a = z + 1)
        lineas.push_back(texto.substr(a, z - a));
    ASSERT_EQ(lineas.size(), 18u);  // 16 parts, three category rows
    EXPECT_EQ(lineas[8], std::string(35, ' ') + "Trabajador  Mujer       ");
    EXPECT_EQ(lineas[9], std::string(22, ' ') + "   TOTAL     " + "fijo        " + std::string(12, ' '));
}
