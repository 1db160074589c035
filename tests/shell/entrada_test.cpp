/*
 * Google Test checks for reading numbers from text, for key filters and for the three rounding
 * rules. ValorNumerico is also fed the output of FiltroDecimal, because typed decimal commas
 * become dots before the text is read as a number.
 */
#include <gtest/gtest.h>

#include "shell/filtros.h"
#include "shell/redondeo.h"
#include "shell/valor_numerico.h"

namespace {

TEST(ValorNumerico, LeeElNumeroInicial) {
    // Pairs of input and expected value. Reading stops at the first character that cannot continue
    // a number, and an input with no number reads as 0.
    const std::pair<const char*, double> casos[] = {
        {"3.5e2x", 350},  {"   3.5e2x", 350}, {"abc", 0},     {"", 0},
        {"12,5", 12},     {"1 5", 15},        {"\t-1\n2", -12}, {"+7", 7},
        {".5", 0.5},      {"1.2.3", 1.2},     {"2D3", 2000},  {"1e", 1},
        {"1e+x", 1},      {"-", 0},           {"&H1F", 31},   {"&HFFFF", -1},
        {"&O17", 15},     {"&Hz", 0},         {"- 4 . 5", -4.5}, {"1E-2", 0.01},
        {"1\r2", 1},       {"1e999", 0},
    };
    for (auto [t, v] : casos) EXPECT_DOUBLE_EQ(ValorNumerico(t), v) << "«" << t << "»";
}

TEST(Filtros, DejanPasarCambianORechazan) {
    struct Caso {
        int Codigo, Digitos, Decimal, Comillas;
    };
    // For each key code: what FiltroDigitos, FiltroDecimal and FiltroComillas return, where 0
    // means the key is rejected.
    const Caso casos[] = {
        {'5', '5', '5', '5'},  {'a', 0, 0, 'a'},     {',', 0, '.', ','},  {'.', 0, '.', '.'},
        {'-', 0, 0, '-'},      {'/', 0, 0, '/'},     {' ', ' ', ' ', ' '}, {8, 8, 8, 8},
        {13, 13, 13, 13},      {'"', 0, 0, '\''},    {'+', 0, 0, '+'},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FiltroDigitos(c.Codigo), c.Digitos) << c.Codigo;
        EXPECT_EQ(FiltroDecimal(c.Codigo), c.Decimal) << c.Codigo;
        EXPECT_EQ(FiltroComillas(c.Codigo), c.Comillas) << c.Codigo;
    }
    EXPECT_TRUE(IntroComoTab(13));
    EXPECT_FALSE(IntroComoTab('1'));
}

TEST(Filtros, TecleoDecimalSeLeeComoNumero) {
    std::string campo;
    for (char c : std::string("1,5"))
        if (int r = FiltroDecimal(c)) campo += (char)r;
    EXPECT_EQ(campo, "1.5");
    EXPECT_DOUBLE_EQ(ValorNumerico(campo), 1.5);
}

TEST(Redondeo, TresReglas) {
    const struct {
        double x, par, arriba, entero;
    } casos[] = {{2.5, 2, 3, 2}, {3.5, 4, 4, 3}, {-2.5, -2, -2, -3}, {12.5, 12, 13, 12}, {-0.4, 0, 0, -1}};
    for (auto c : casos) {
        EXPECT_EQ(RedondeoPar(c.x), c.par) << c.x;
        EXPECT_EQ(RedondeoArriba(c.x), c.arriba) << c.x;
        EXPECT_EQ(Int(c.x), c.entero) << c.x;
    }
}

}  // namespace
