/*
 * Checks the CR LF text format of a transport problem, written by EscribirTransporte and read back
 * by LeerTransporte. Lineas splits the output into lines, and Demostracion loads the demonstration
 * case through the problem's 1-based setters. A 2 × 3 problem saved after one Calcular is read
 * back field by field, and a table of malformed inputs checks that reading stops at the first bad
 * line and reports the file as incomplete.
 */
#include "transport/datos_transporte.h"

#include <gtest/gtest.h>

namespace {

// Only text ended by "\r\n" becomes a line, so anything after the last CR LF is dropped: "a\r\nb"
// gives {"a"}, and an empty string gives no lines.
std::vector<std::string> Lineas(const std::string& s) {
    std::vector<std::string> r;
    for (size_t a = 0, b; (b = s.find("\r\n", a)) != std::string::npos; a = b + 2)
        r.push_back(s.substr(a, b - a));
    return r;
}

ProblemaTransporte Demostracion() {
    const CasoTransporte& c = CasoDemostracion();
    ProblemaTransporte p;
    for (int i = 1; i <= 4; ++i) p.FijarOferta(i, c.Oferta[size_t(i - 1)]);
    for (int j = 1; j <= 5; ++j) p.FijarDemanda(j, c.Demanda[size_t(j - 1)]);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j) p.FijarCoste(i, j, c.Coste[size_t(i - 1)][size_t(j - 1)]);
    return p;
}

TEST(FicheroTte, DemostracionAntesDeCalcularTiene52LineasYLasCantidadesVacias) {
    // The 52 lines are 2 counts, 4 supplies, 5 demands, 1 total, 20 quantities and 20 costs, so
    // l[2] is the first supply, l[6] the first demand, l[11] the total and l[32] to l[51] the
    // costs.
    const std::vector<std::string> l = Lineas(EscribirTransporte(Demostracion(), 6500));
    ASSERT_EQ(l.size(), 52u);
    EXPECT_EQ(l[0], " 4 ");
    EXPECT_EQ(l[1], " 5 ");
    EXPECT_EQ(l[2], " 1000 ");
    EXPECT_EQ(l[6], " 1600 ");
    EXPECT_EQ(l[11], " 6500 ");
    for (size_t k = 12; k < 32; ++k) EXPECT_EQ(l[k], "") << k;
    EXPECT_EQ(l[32], " 3 ");
    EXPECT_EQ(l[51], " 4 ");
}

TEST(FicheroTte, UnProblemaDe2x3GuardadoTrasUnPasoSeReleeIgual) {
    ProblemaTransporte p;
    p.Dimensionar(2, 3);
    const double coste[2][3] = {{5, 3, 1}, {1, 3, 5}};
    p.FijarOferta(1, 60);
    p.FijarOferta(2, 40);
    for (int j = 1; j <= 3; ++j) p.FijarDemanda(j, j == 1 ? 50 : j == 2 ? 30 : 20);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) p.FijarCoste(i, j, coste[i - 1][j - 1]);
    p.Calcular();  // moves 20 units through 2:1: the saved quantities are the next solution's
    const std::string bytes = EscribirTransporte(p, 100);
    // 2 counts + 2 supplies + 3 demands + 1 total + 6 quantities + 6 costs = 20 lines.
    EXPECT_EQ(Lineas(bytes).size(), 20u);
    const LecturaTransporte l = LeerTransporte(bytes);
    ASSERT_TRUE(l.Completa);
    EXPECT_EQ(l.NumOrigenes, 2);
    EXPECT_EQ(l.NumDestinos, 3);
    EXPECT_EQ(l.Oferta, (std::vector<Valor>{60, 40}));
    EXPECT_EQ(l.TotalOferta, Valor(100));
    // The north-west corner gives 50, 10, 0 / 0, 20, 20; moving 20 units through 2:1 takes 20 from
    // 1:1 and 2:2 and adds 20 to 1:2, giving these row-major quantities.
    EXPECT_EQ(l.Envio, (std::vector<Valor>{30, 30, 0, 20, 0, 20}));
    EXPECT_EQ(l.Coste, (std::vector<Valor>{5, 3, 1, 1, 3, 5}));
}

struct Malo {
    const char* Nombre;
    std::string Bytes;
    int Origenes, Destinos;
    size_t Ofertas, Costes;
};

class FicheroMalo : public testing::TestWithParam<Malo> {};

TEST_P(FicheroMalo, SeLeeHastaDondeLlega) {
    const Malo& c = GetParam();
    const LecturaTransporte l = LeerTransporte(c.Bytes);
    EXPECT_FALSE(l.Completa);
    EXPECT_EQ(l.NumOrigenes, c.Origenes);
    EXPECT_EQ(l.NumDestinos, c.Destinos);
    EXPECT_EQ(l.Oferta.size(), c.Ofertas);
    EXPECT_EQ(l.Coste.size(), c.Costes);
}

// In Truncado the two supplies, the two demands, the total and four empty quantities are read, and
// the text ends after one cost line; in TextoEnUnaOferta the "x" stops reading after the first
// supply.
INSTANTIATE_TEST_SUITE_P(
    Transporte, FicheroMalo,
    testing::Values(Malo{"Vacio", "", 0, 0, 0, 0}, Malo{"OrigenesFueraDeRango", " 7 \r\n 3 \r\n", 0, 0, 0, 0},
                    Malo{"DestinosNoEnteros", " 2 \r\n 2.5 \r\n", 2, 0, 0, 0},
                    Malo{"Truncado",
                         " 2 \r\n 2 \r\n 5 \r\n 5 \r\n 5 \r\n 5 \r\n 10 \r\n\r\n\r\n\r\n\r\n 1 \r\n", 2, 2, 2,
                         1},
                    Malo{"TextoEnUnaOferta", " 2 \r\n 2 \r\n 5 \r\n x \r\n", 2, 2, 1, 0}),
    [](const testing::TestParamInfo<Malo>& i) { return std::string(i.param.Nombre); });

}  // namespace
