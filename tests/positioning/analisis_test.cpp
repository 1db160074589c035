/*
 * Tests the correspondence analysis of positioning tables in several ways. It checks the
 * demonstration table against known inertias and signed coordinates, and checks degenerate tables.
 * It checks that each input fault stops the run with its own status, message and zeroed map, and
 * that the rotation bound stops the run too. Finally it checks random tables against Eigen's
 * symmetric eigensolver. Tabla turns rows of text into a table, with one row per attribute and one
 * entry per brand, and gives every point a generated name that the error messages quote.
 */
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>

#include "positioning/analisis_correspondencias.h"

namespace {

// A list of 4 rows of 3 strings gives 4 attributes and 3 brands, named "Marca 1" to "Marca 3" and
// "Atr 1" to "Atr 4". The brand count is read from the first row, so every row is expected to have
// that length.
TablaPosicionamiento Tabla(const std::vector<std::vector<std::string>>& filas) {
    TablaPosicionamiento t;
    t.NumAtributos = int(filas.size());
    t.NumMarcas = int(filas[0].size());
    t.Valoracion = filas;
    for (int i = 0; i < t.NumMarcas; ++i) t.NombreMarca[size_t(i)] = "Marca " + std::to_string(i + 1);
    for (int j = 0; j < t.NumAtributos; ++j) t.NombreAtributo[size_t(j)] = "Atr " + std::to_string(j + 1);
    return t;
}

// Checks both axes against one tolerance, and tags any failure with que so a failing loop names
// the point.
void ExpectCoordenada(const Coordenada& c, double eje1, double eje2, double tol, const std::string& que) {
    EXPECT_NEAR(c.Eje1, eje1, tol) << que;
    EXPECT_NEAR(c.Eje2, eje2, tol) << que;
}

}  // namespace

// Four brands give three non-trivial axes, so ValorPropio has three entries. The expected
// coordinates carry signs, so the orientation of each axis is part of what is checked. The
// tolerance of 0.0005 matches the three decimals given.
TEST(AnalisisCorrespondencias, DemostracionDaLosEjesYLasCoordenadasConSusSignos) {
    const ResultadoAnalisis r = AnalisisCorrespondencias(DemostracionPosicionamiento());
    ASSERT_EQ(r.Estado, EstadoAnalisis::Bien);
    EXPECT_EQ(r.NumEjes, 2);
    ASSERT_EQ(r.ValorPropio.size(), 3u);
    EXPECT_NEAR(r.ValorPropio[0], 0.035, 0.0005);
    EXPECT_NEAR(r.ValorPropio[1], 0.016, 0.0005);
    const double marcas[4][2] = {{0.104, -0.125}, {0.226, 0.172}, {-0.318, -0.037}, {-0.123, 0.128}};
    for (int i = 0; i < 4; ++i)
        ExpectCoordenada(r.CoordMarcas[size_t(i)], marcas[i][0], marcas[i][1], 0.0005,
                         "marca " + std::to_string(i));
    const double atributos[8][2] = {{-0.096, 0.004}, {-0.069, -0.045}, {-0.275, -0.131}, {-0.030, 0.063},
                                    {-0.055, 0.101}, {0.329, -0.011},  {0.190, 0.169},   {0.359, -0.320}};
    for (int j = 0; j < 8; ++j)
        ExpectCoordenada(r.CoordAtributos[size_t(j)], atributos[j][0], atributos[j][1], 0.0005,
                         "atributo " + std::to_string(j + 1));
    // The demonstration converges in fewer than 100 rotations. The rotation-limit test below
    // reuses the exact count it needs.
    EXPECT_LT(r.Rotaciones, 100);
}

TEST(AnalisisCorrespondencias, TablasDegeneradas) {
    // Every brand with the same profile: no structure, every point at the centre.
    const ResultadoAnalisis proporcional =
        AnalisisCorrespondencias(Tabla({{"2", "4", "6"}, {"1", "2", "3"}, {"3", "6", "9"}, {"1", "2", "3"}}));
    ASSERT_EQ(proporcional.Estado, EstadoAnalisis::Bien);
    // Pointers let one loop walk both coordinate lists without copying them.
    for (const auto* lista : {&proporcional.CoordMarcas, &proporcional.CoordAtributos})
        for (const Coordenada& c : *lista) ExpectCoordenada(c, 0, 0, 1e-6, "proporcional");

    // Identical columns B and D sit on the same point; "10" from a file counts in full.
    const ResultadoAnalisis iguales = AnalisisCorrespondencias(
        Tabla({{"10", "3", "4", "3"}, {"9", "3", "8", "3"}, {"2", "7", "5", "7"}, {" 6", "1", "9", "1"}}));
    ASSERT_EQ(iguales.Estado, EstadoAnalisis::Bien);
    // Columns 2 and 4 of every row are equal (3,3,7,1), so brands B and D must land on the same
    // point on both axes.
    ExpectCoordenada(iguales.CoordMarcas[1], iguales.CoordMarcas[3].Eje1, iguales.CoordMarcas[3].Eje2, 1e-6,
                     "B y D");
    // This table differs only in the first cell (9 instead of 10). Brand A moving by more than
    // 1e-3 on axis 1 shows the two-digit value was used whole; the leading space in " 6" is
    // accepted as well.
    const ResultadoAnalisis nueve = AnalisisCorrespondencias(
        Tabla({{"9", "3", "4", "3"}, {"9", "3", "8", "3"}, {"2", "7", "5", "7"}, {" 6", "1", "9", "1"}}));
    EXPECT_GT(std::fabs(nueve.CoordMarcas[0].Eje1 - iguales.CoordMarcas[0].Eje1), 1e-3);
}

// In each case the faulty cell or column decides the outcome. A blank or all-space cell is missing
// data, and only that case gets the "ADVERTENCIA" title. Column 2 summing to zero or less, as in
// -5+2+2 = -1, empties brand 2; the row of attribute 2 summing 1-3+2 = 0 empties that attribute.
// 1E308+1E308 overflows the total to infinity.
TEST(AnalisisCorrespondencias, ComprobacionesDetienenElCalculoConSuMensaje) {
    struct Caso {
        const char* Nombre;
        std::vector<std::vector<std::string>> Filas;
        EstadoAnalisis Estado;
        std::string Mensaje, Titulo;
    };
    const Caso casos[] = {
        {"casilla vacía",
         {{"1", "2", "3"}, {"1", "", "3"}, {"1", "2", "3"}},
         EstadoAnalisis::FaltanDatos,
         "¡Faltan datos en la tabla!",
         "ADVERTENCIA"},
        {"sólo espacios",
         {{"1", "2", "3"}, {"1", "2", "3"}, {"1", "2", "  "}},
         EstadoAnalisis::FaltanDatos,
         "¡Faltan datos en la tabla!",
         "ADVERTENCIA"},
        {"marca a cero",
         {{"1", "0", "3"}, {"1", "x", "3"}, {"1", "0", "3"}},
         EstadoAnalisis::MarcaSinDatos,
         "La columna 'Marca 2' no tiene datos - Recodifique la variable",
         ""},
        {"primera marca negativa",
         {{"1", "-5", "-3"}, {"1", "2", "-3"}, {"1", "2", "3"}},
         EstadoAnalisis::MarcaSinDatos,
         "La columna 'Marca 2' no tiene datos - Recodifique la variable",
         ""},
        {"atributo a cero",
         {{"1", "2", "3"}, {"1", "-3", "2"}, {"1", "2", "3"}},
         EstadoAnalisis::AtributoSinDatos,
         "Las valoraciones del atributo 2 'Atr 2' suman cero o menos - Revise la tabla",
         ""},
        {"total infinito",
         {{"1E308", "1E308", "3"}, {"1", "2", "3"}, {"1", "2", "3"}},
         EstadoAnalisis::ValoresExcesivos,
         "Las valoraciones de la tabla son demasiado grandes - Revise la tabla",
         ""},
    };
    for (const Caso& c : casos) {
        const ResultadoAnalisis r = AnalisisCorrespondencias(Tabla(c.Filas));
        EXPECT_EQ(r.Estado, c.Estado) << c.Nombre;
        EXPECT_EQ(r.Mensaje, c.Mensaje) << c.Nombre;
        EXPECT_EQ(r.Titulo, c.Titulo) << c.Nombre;
        // A stopped run leaves zero coordinates with the run's counts.
        EXPECT_EQ(r.NumEjes, 2) << c.Nombre;
        ASSERT_EQ(r.CoordMarcas.size(), 3u) << c.Nombre;
        // A tolerance of zero demands exact zeros, not merely small values.
        for (const Coordenada& g : r.CoordAtributos) ExpectCoordenada(g, 0, 0, 0, c.Nombre);
    }
}

// The iteration is bounded: a run that reaches the bound stops with a message, not a map.
TEST(AnalisisCorrespondencias, ElLimiteDeRotacionesDetieneElCalculo) {
    // Rerunning with one rotation fewer than the demonstration needs, passed as the second
    // argument, forces the bound to be hit.
    const int necesarias = AnalisisCorrespondencias(DemostracionPosicionamiento()).Rotaciones;
    const ResultadoAnalisis r = AnalisisCorrespondencias(DemostracionPosicionamiento(), necesarias - 1);
    EXPECT_EQ(r.Estado, EstadoAnalisis::SinConvergencia);
    EXPECT_EQ(r.Mensaje,
              "No se ha podido obtener el mapa: el cálculo de los ejes no converge - Revise la tabla");
    // The count reported is the bound that was reached, and the brand coordinates stay at zero.
    EXPECT_EQ(r.Rotaciones, necesarias - 1);
    EXPECT_EQ(r.CoordMarcas[0].Eje1, 0);
}

// The program's own Jacobi steps against Eigen's solver on random tables: the same inertias and,
// up to one sign per axis, the same coordinates.
TEST(AnalisisCorrespondencias, CoincideConUnaBibliotecaEnTablasAlAzar) {
    // The fixed seed makes the 400 tables the same on every run.
    std::mt19937 azar(20261213);
    int comparadas = 0;
    for (int caso = 0; caso < 400; ++caso) {
        // Between 3 and 8 brands and between 3 and 10 attributes.
        const int n = 3 + int(azar() % 6), m = 3 + int(azar() % 8);
        // The strings are attribute by brand, as Tabla expects, while N is brand by attribute.
        // Values from 1 to 9 keep every row and column sum positive.
        std::vector<std::vector<std::string>> filas(size_t(m), std::vector<std::string>(size_t(n), ""));
        Eigen::MatrixXd N(n, m);
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < n; ++i) {
                const int v = 1 + int(azar() % 9);
                filas[size_t(j)][size_t(i)] = std::to_string(v);
                N(i, j) = v;
            }
        // c holds the brand totals, r the attribute totals and T the grand total.
        const Eigen::VectorXd c = N.rowwise().sum(), r = N.colwise().sum().transpose();
        const double T = N.sum();
        Eigen::MatrixXd S(n, n);
        // S(a,b) = Σ_j N(a,j)·N(b,j)/r_j / √(c_a·c_b). This n×n matrix is symmetric, and its
        // largest eigenvalue is the trivial 1.
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                S(a, b) = (N.row(a).array() * N.row(b).array() / r.transpose().array()).sum() /
                          std::sqrt(c(a) * c(b));
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(S);
        const Eigen::VectorXd lambda = solver.eigenvalues();  // ascending: n - 1 is the trivial one
        // Vectors are only comparable where the eigenvalues are well apart.
        const double separacion = std::min(lambda(n - 2) - lambda(n - 3), lambda(n - 1) - lambda(n - 2));
        const ResultadoAnalisis res = AnalisisCorrespondencias(Tabla(filas));
        ASSERT_EQ(res.Estado, EstadoAnalisis::Bien) << caso;
        // There are n-1 non-trivial inertias, compared largest first: ValorPropio[a] against
        // lambda(n-2-a). fabs absorbs a zero eigenvalue that rounds slightly negative.
        for (int a = 0; a < n - 1; ++a)
            EXPECT_NEAR(res.ValorPropio[size_t(a)], std::fabs(lambda(n - 2 - a)), 1.5e-5);  // Weyl's bound
        // Nearly equal eigenvalues leave the eigenvectors ill-determined, so those tables only
        // check inertias. A gap of 0.01, for example, allows 0.005 per coordinate.
        if (separacion < 1e-3) continue;
        // The iteration stops with off-diagonal elements up to about 1e-5: vectors err by that
        // much over the gap between eigenvalues.
        const double tol = 5e-5 / separacion;
        ++comparadas;
        for (int eje = 0; eje < 2; ++eje) {
            // Axis 1 uses the second-largest eigenvector and axis 2 the third, skipping the
            // trivial one.
            const Eigen::VectorXd u = solver.eigenvectors().col(n - 2 - eje);
            const double raiz = std::sqrt(std::fabs(lambda(n - 2 - eje)));
            Eigen::VectorXd F(n), G(m);
            // Brand principal coordinate: the eigenvector entry divided by √(c_i/T) gives the
            // standard coordinate, and multiplying by √λ gives the principal one.
            for (int i = 0; i < n; ++i) F(i) = u(i) / std::sqrt(c(i) / T) * raiz;
            // Each attribute is the average of the brands' standard coordinates weighted by its
            // profile N(i,j)/r(j). This yields its principal coordinate without a further factor.
            for (int j = 0; j < m; ++j) {
                G(j) = 0;
                for (int i = 0; i < n; ++i) G(j) += N(i, j) / r(j) * u(i) / std::sqrt(c(i) / T);
            }
            // The sign is taken from the brand with the largest |F|, where a sign cannot be lost
            // in rounding. The whole axis is flipped when that brand's value disagrees in sign.
            Eigen::Index mayor = 0;
            F.cwiseAbs().maxCoeff(&mayor);
            const Coordenada& referencia = res.CoordMarcas[size_t(mayor)];
            const double signo = (eje == 0 ? referencia.Eje1 : referencia.Eje2) * F(mayor) < 0 ? -1 : 1;
            for (int i = 0; i < n; ++i) {
                const Coordenada& f = res.CoordMarcas[size_t(i)];
                EXPECT_NEAR(eje == 0 ? f.Eje1 : f.Eje2, signo * F(i), tol) << caso << " marca " << i;
            }
            for (int j = 0; j < m; ++j) {
                const Coordenada& g = res.CoordAtributos[size_t(j)];
                EXPECT_NEAR(eje == 0 ? g.Eje1 : g.Eje2, signo * G(j), tol) << caso << " atributo " << j;
            }
        }
    }
    // Requiring over 300 of the 400 tables ensures the gap test does not quietly skip most of the
    // comparison.
    EXPECT_GT(comparadas, 300);
}
