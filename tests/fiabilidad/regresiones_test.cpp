// Faults the fuzzers and the monkey found, each with the input that showed it.
#include <gtest/gtest.h>

#include "quiz/musica.h"
#include "transport/datos_transporte.h"

namespace {

TEST(Regresiones, TransporteConCuentaOTotalFueraDeRangoSeDejaDeLeer) {
    // A count of 5e37 origins was converted to int before its range was checked.
    const LecturaTransporte cuenta = LeerTransporte(std::string(43, '9') + "00\n\n 5 \r\n");
    EXPECT_EQ(cuenta.NumOrigenes, 0);
    EXPECT_FALSE(cuenta.Completa);
    // A total of 1e300 was converted to the window's long.
    const LecturaTransporte total = LeerTransporte("2\r\n2\r\n1\r\n1\r\n1\r\n1\r\n1E300\r\n");
    EXPECT_EQ(total.Demanda.size(), 2u);
    EXPECT_FALSE(total.TotalLeido);
}

TEST(Regresiones, SumaDeCantidadesEnormesNoDesbordaElTotal) {
    // Twenty nines typed in a supply box: the long total overflowed.
    EXPECT_EQ(SumaTotal({99999999999999999999.0, 5}), long(TopeTotal));
    EXPECT_EQ(SumaTotal({-1e300, -1e300}), -long(TopeTotal));
    EXPECT_EQ(SumaTotal({1e308, 1e308, -1e308}), long(TopeTotal));  // the partial sum is infinite
    EXPECT_EQ(SumaTotal({250, 250.5}), 500);
}

TEST(Regresiones, MusicaLeeUnEnteroRodeadoDeBlancos) {
    struct Caso {
        const char* Linea;
        int Valor;
    } casos[] = {{"1\r\n", 1}, {"  0  \r\n", 0}, {"+1", 1},          {"-1", -1}, {"1x", 0},
                 {"", 0},      {"+-1", 0},       {"99999999999", 0}, {"1 1", 0}};
    for (const Caso& c : casos) EXPECT_EQ(ValorMusica(c.Linea), c.Valor) << c.Linea;
}

}  // namespace
