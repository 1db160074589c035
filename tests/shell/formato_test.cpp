#include "shell/formato.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "shell/calc_comun.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"

namespace {

struct CasoFormato {
    double Valor;
    const char* Patron;
    const char* Esperado;
};

TEST(Formato, PatronesConSeparadoresEspanoles) {
    const CasoFormato casos[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {0, "#,##0.00", "0,00"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {1234567.891, "###,###,###,##0", "1.234.568"},
        {0.125, "0.00", "0,13"},                  // halves away from zero
        {1.005, "0.00", "1,01"},                  // decimal rounding, not binary
        {2.5, "##0", "3"},
        {-0.001, "0.00", "0,00"},                 // no minus on a value shown as zero
        {0, "###,###", ""},                       // no "0" in the pattern: zero shows no digits
        {0.5, "#,###.00", ",50"},
        {12345, "#,###,##0 ", "12.345 "},         // trailing blank copied
        {12345, " #,###,##0", " 12.345"},         // leading blank copied
        {0.997, "##0.0%", "99,7%"},
        {0.05, "##,###,##0.00% ", "5,00% "},
        {2.5, "##0.0#####", "2,5"},               // optional decimals drop trailing zeros
        {2, "##0.0#####", "2,0"},
        {1.0 / 3, "##0.0#####", "0,333333"},
        {9.999, "#######0.00", "10,00"},          // carry into the integer part
        {999999.5, "#,##0", "1.000.000"},
        {7, "#", "7"},
        {0.4, "#", ""},
        {-2.345, "##0.0000", "-2,3450"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Formato(c.Valor, c.Patron), c.Esperado) << c.Valor << " en " << c.Patron;
}

TEST(Formato, SeparadoresDelSistema) {
    Separadores ingles{".", ","};
    EXPECT_EQ(Formato(1234.5, "#,##0.00", ingles), "1,234.50");
}

TEST(Formato, ArrobaAlineaADerecha) {
    EXPECT_EQ(FormatoTexto("abc", "@@@@@"), "  abc");
    EXPECT_EQ(FormatoTexto("año", "@@@@"), " año");  // one place per character, not per byte
    EXPECT_EQ(FormatoTexto("largo", "@@"), "largo");
}

TEST(TextoNumero, TextoPlanoYEstiloImpreso) {
    const std::pair<double, const char*> casos[] = {
        {350, "350"},     {-0.5, "-0.5"},     {1.5, "1.5"},         {0, "0"},
        {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"}, {1e20, "1E+20"},
        {2.5e-20, "2.5E-20"}, {100, "100"},
    };
    for (auto [v, t] : casos) EXPECT_EQ(TextoNumero(v), t) << v;
    EXPECT_EQ(TextoImpreso(3), " 3 ");
    EXPECT_EQ(TextoImpreso(-3), "-3 ");
}

// Qt sets the C locale from the system's, and a Spanish one has "," as its decimal point: the
// number units must read and write "." and show the pattern separators all the same.
TEST(Numeros, NoDependenDelLocaleDelSistema) {
#ifdef TALVERA_LOCALES
    setenv("LOCPATH", TALVERA_LOCALES, 1);
#endif
    if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) GTEST_SKIP() << "sin locale es_ES.UTF-8";
    struct VolverAC {
        ~VolverAC() { std::setlocale(LC_NUMERIC, "C"); }
    } volver;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Formato(1234.5, "#,##0.00"), "1.234,50");
    EXPECT_EQ(TextoNumero(0.25), "0.25");
    EXPECT_DOUBLE_EQ(ValorNumerico("3.5e2x"), 350);
    EXPECT_DOUBLE_EQ(ValorNumerico("1.5"), 1.5);
    LectorSecuencial lector(" 2.75 \r\n");
    double leido = 0, argumento = 0;
    EXPECT_TRUE(lector.LeerNumero(leido));
    EXPECT_DOUBLE_EQ(leido, 2.75);
    EXPECT_TRUE(NumeroArgumento("0.5", argumento));
    EXPECT_DOUBLE_EQ(argumento, 0.5);
}

}  // namespace
