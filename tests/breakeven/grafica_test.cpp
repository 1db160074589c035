/*
 * Checks the break-even chart builder on the frame-only drawing and on the worked example of price
 * 10, variable cost 6 and fixed cost 1000. Two helpers pull out the text items and the first line
 * of a given colour starting at x = 870. The example test then checks the labels, the zero line
 * and where the coloured lines meet.
 */
#include <gtest/gtest.h>

#include "breakeven/grafica_punto_muerto.h"

namespace {

std::vector<std::string> Textos(const DibujoPM& d) {
    std::vector<std::string> t;
    for (const TrazoPM& x : d)
        if (x.EsTexto) t.push_back(x.Texto);
    return t;
}

const TrazoPM* LineaDeColor(const DibujoPM& d, ColorPM color) {
    // Requiring X1 == 870, the frame's left side, passes over strokes of the same colour that
    // start elsewhere.
    for (const TrazoPM& x : d)
        if (!x.EsTexto && x.Color == color && x.X1 == 870) return &x;
    return nullptr;
}

TEST(GraficaPuntoMuerto, MarcoVacioEnGrisClaro) {
    DibujoPM d = MarcoVacioPM();
    ASSERT_EQ(d.size(), 4u);
    // The frame spans x 870–6425 and y 500–4195, in light grey and width 1.
    EXPECT_EQ(d[0], (TrazoPM{false, 870, 4195, 6425, 4195, {192, 192, 192}, 1, false, {}}));
    EXPECT_EQ(d[3], (TrazoPM{false, 870, 500, 870, 4195, {192, 192, 192}, 1, false, {}}));
}

TEST(GraficaPuntoMuerto, EscalaRotulosYLineasDelEjemplo) {
    DibujoPM d = GraficaPuntoMuerto(CalcularPuntos(10, 6, 1000), {});
    // The pattern puts a negative sign before its leading blank.
    const std::vector<std::string> esperados = {
        "     5.000", "   - 1.000", "     2.000",      "         0",     "         0", "        63",
        "       125", "       188", "       250",      "       313",     "       375", "       438",
        "       500", "Ingresos:",  "Costes totales:", "Costes fijos: ", "Beneficios:"};
    EXPECT_EQ(Textos(d), esperados);

    // y(v) = 4195 - 3695 (v + 1000) / 6000; the zero value label sits 90 above y(0).
    const double y0 = 4195 - 3695 * 1000.0 / 6000;
    const TrazoPM& cero = d[d.size() - 1];
    EXPECT_EQ(cero, (TrazoPM{false, 870, y0, 6425, y0, {0, 0, 0}, 1, true, {}}));
    const TrazoPM* ingresos = LineaDeColor(d, {0, 0, 255});
    ASSERT_TRUE(ingresos);
    EXPECT_DOUBLE_EQ(ingresos->Y1, y0);
    EXPECT_DOUBLE_EQ(ingresos->Y2, 500);
    EXPECT_EQ(ingresos->Grosor, 2);
    const TrazoPM* beneficios = LineaDeColor(d, {0, 255, 0});
    ASSERT_TRUE(beneficios);
    EXPECT_DOUBLE_EQ(beneficios->Y1, 4195);
    // The revenue and total cost lines meet on the fifth tick, where profit crosses zero.
    const TrazoPM* costes = LineaDeColor(d, {255, 0, 0});
    ASSERT_TRUE(costes);
    auto en = [](const TrazoPM* l, double x) {
        return l->Y1 + (l->Y2 - l->Y1) * (x - l->X1) / (l->X2 - l->X1);
    };
    // The midpoint 3647.5 is the fifth of nine ticks (0..8), quantity 250 of 500.
    const double x5 = 870 + (6425 - 870) / 2.0;
    EXPECT_NEAR(en(ingresos, x5), en(costes, x5), 1e-9);
    EXPECT_NEAR(en(beneficios, x5), y0, 1e-9);
    const TrazoPM* fijos = LineaDeColor(d, {255, 255, 0});
    ASSERT_TRUE(fijos);
    EXPECT_DOUBLE_EQ(fijos->Y1, fijos->Y2);
}

}  // namespace
