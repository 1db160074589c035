/*
 * Tests the revenue table, the input checks, the chart and the value format of the revenue window.
 * TablaIngresos takes rows of two strings (X, Q), a flag that says whether X is the price, a unit
 * cost, and a price used when X is some other instrument. Each result row holds revenue, cost and
 * profit as text. GraficaIngresos builds the drawing as a list of strokes from the same rows, and
 * ComprobarIngresos reports which field blocks the chart before it is drawn.
 */
#include "demand/ingresos.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Expected texts for the revenue, cost and profit columns of one row.
struct Columnas {
    const char *Ingresos, *Costes, *Beneficios;
};

// Compares the whole table row by row; a row that was not calculated fails here, so only tables
// whose rows all carry data are passed in.
void EsperarTabla(const std::vector<FilaIngresos>& tabla, const std::vector<Columnas>& esperada) {
    ASSERT_EQ(tabla.size(), esperada.size());
    for (size_t i = 0; i < tabla.size(); ++i) {
        EXPECT_TRUE(tabla[i].Calculada) << i;
        EXPECT_EQ(tabla[i].Ingresos, esperada[i].Ingresos) << i;
        EXPECT_EQ(tabla[i].Costes, esperada[i].Costes) << i;
        EXPECT_EQ(tabla[i].Beneficios, esperada[i].Beneficios) << i;
    }
}

TEST(Ingresos, TablaConElPrecioComoVariable) {
    // X is the price and the cost is 5 per unit: 10 × 100 = 1000 of revenue, 5 × 100 = 500 of
    // cost, 500 of profit. Non-negative values carry a leading space where negative ones carry the
    // minus sign.
    EsperarTabla(TablaIngresos({{"10", "100"}, {"20", "60"}}, true, "5", ""),
                 {{" 1000", " 500", " 500"}, {" 1200", " 300", " 900"}});
    // Decimal inputs give decimal texts with no trailing zeros: 1.5 × 3 = 4.5 and 0.75 × 3 = 2.25.
    EsperarTabla(TablaIngresos({{"1.5", "3"}, {"2", "10"}}, true, "0.75", ""),
                 {{" 4.5", " 2.25", " 2.25"}, {" 20", " 7.5", " 12.5"}});
    // A cost above the price gives a negative profit: 2 × 10 = 20 against 3 × 10 = 30, so profit
    // is -10.
    EsperarTabla(TablaIngresos({{"2", "10"}}, true, "3", ""), {{" 20", " 30", "-10"}});
}

TEST(Ingresos, TablaConOtroInstrumentoRestaX) {
    // With X not the price, revenue is the fixed price 10 times Q and X is also taken off the
    // profit: 10 × 500 − 4 × 500 − 1000 = 2000, and 7000 − 2800 − 2000 = 2200.
    EsperarTabla(TablaIngresos({{"1000", "500"}, {"2000", "700"}}, false, "4", "10"),
                 {{" 5000", " 2000", " 2000"}, {" 7000", " 2800", " 2200"}});
}

// Without Q (or without the price) the row is not calculated: only column 3 is emptied, so the
// window keeps the old columns 4 and 5.
TEST(Ingresos, FilasSinDatosNoSeCalculan) {
    // The blank Q in row 2 and the blank X in row 3 count as missing, even though each is a single
    // space.
    auto t = TablaIngresos({{"10", "100"}, {"20", " "}, {" ", "60"}}, true, "5", "");
    EXPECT_TRUE(t[0].Calculada);
    EXPECT_FALSE(t[1].Calculada);
    EXPECT_FALSE(t[2].Calculada);
    // When X is not the price, a blank price leaves the row uncalculated.
    auto sinPrecio = TablaIngresos({{"10", "100"}}, false, "5", "  ");
    EXPECT_FALSE(sinPrecio[0].Calculada);
    // Here an empty X counts as zero: 2 × 100 − 5 × 100 − 0 = -300.
    auto sinX = TablaIngresos({{"", "100"}}, false, "5", "2");
    EXPECT_TRUE(sinX[0].Calculada);
    EXPECT_EQ(sinX[0].Beneficios, "-300");
}

// The cost is checked first. A zero or empty cost is reported even when the price is also missing.
// The price is only required when X is not the price.
TEST(Ingresos, ComprobacionesDeActualizarGrafica) {
    struct Caso {
        bool EsPrecio;
        const char *Coste, *Precio;
        CampoIngresos Campo;
        const char* Mensaje;
    } casos[] = {
        {true, "0", "", CampoIngresos::Coste, MensajeCoste},
        {true, "", "", CampoIngresos::Coste, MensajeCoste},
        {false, "", "0", CampoIngresos::Coste, MensajeCoste},
        {true, "5", "", CampoIngresos::Ninguno, ""},
        {false, "5", "", CampoIngresos::Precio, MensajePrecio},
        {false, "5", "10", CampoIngresos::Ninguno, ""},
    };
    // Each case also checks the message text, which stays empty when no field is at fault.
    for (const Caso& c : casos) {
        std::string mensaje;
        EXPECT_EQ(ComprobarIngresos(c.EsPrecio, c.Coste, c.Precio, mensaje), c.Campo);
        EXPECT_EQ(mensaje, c.Mensaje);
    }
}

TEST(Ingresos, GraficaConTresSeriesYEscalaDeDinero) {
    // The rows are given out of order so the test can show that the chart sorts them by X.
    GraficaDeIngresos g = GraficaIngresos({{"20", "60"}, {"10", "100"}}, {}, "5", "", AnchoGrafica,
                                          AltoGrafica, {}, AnchoTextoAproximado);
    // Two rows are enough to draw.
    ASSERT_FALSE(g.Insuficiente);
    std::vector<std::string> textos;
    // Axis labels, the axis title and the legend entries come out in drawing order. Money labels
    // use a dot as the thousands separator, as in "1.200".
    for (const TrazoGrafica& t : g.Trazos)
        if (t.Tipo == TipoTrazoGrafica::Texto) textos.push_back(t.Texto);
    // Vertical range from 300 (least of profit and cost) to 1200 (greatest of revenue and cost).
    EXPECT_EQ(textos, (std::vector<std::string>{"10", "15", "20", "PRECIO", "300", "525", "750", "975",
                                                "1.200", "Ingresos:", "Costes:", "Beneficios:"}));
    // No stroke in this chart uses vertical text.
    EXPECT_TRUE(std::none_of(g.Trazos.begin(), g.Trazos.end(), [](const TrazoGrafica& t) {
        return t.Tipo == TipoTrazoGrafica::TextoVertical;
    }));
    // The first point of each series is measured from a top margin of 400 over a plot 2415 high
    // that spans 900 of money. Revenue at X = 10 is 1000, which is 200 below the 1200 top. Cost
    // and profit are both 500, which is 700 below.
    struct Serie {
        ColorGrafica Color;
        double YPrimero;
    } series[] = {{ColoresGrafica::Azul, 400 + 2415.0 * 200 / 900},
                  {ColoresGrafica::Magenta, 400 + 2415.0 * 700 / 900},
                  {ColoresGrafica::Cian, 400 + 2415.0 * 700 / 900}};
    // Series are told apart only by colour, so every stroke of that colour is counted, the legend
    // included.
    for (const Serie& s : series) {
        int puntos = 0, lineas = 0;
        for (const TrazoGrafica& t : g.Trazos) {
            if (!(t.Color == s.Color)) continue;
            if (t.Tipo == TipoTrazoGrafica::Punto) {
                ++puntos;
                EXPECT_DOUBLE_EQ(t.X1, 800);  // X = 10 comes first once sorted
                EXPECT_NEAR(t.Y1, s.YPrimero, 1e-9);
            }
            if (t.Tipo == TipoTrazoGrafica::Linea) ++lineas;
        }
        EXPECT_EQ(puntos, 1);
        EXPECT_EQ(lineas, 2);  // one segment and the legend line
    }
    // The cost legend label sits at a fixed place at the top of the chart.
    for (const TrazoGrafica& t : g.Trazos) {
        if (t.Tipo != TipoTrazoGrafica::Texto || t.Texto != "Costes:") continue;
        EXPECT_DOUBLE_EQ(t.X1, 2490);
        EXPECT_DOUBLE_EQ(t.Y1, 100);
    }

    // A single row is not enough, so the chart is marked as insufficient.
    EXPECT_TRUE(
        GraficaIngresos({{"10", "100"}}, {}, "5", "", AnchoGrafica, AltoGrafica, {}, AnchoTextoAproximado)
            .Insuficiente);
}

// Values are rounded before printing, so 0.1 + 0.2 prints as 0.3, and large values keep all their
// digits with no thousands separator.
TEST(Ingresos, TextoDeValor) {
    EXPECT_EQ(TextoValor(-5), "-5");
    EXPECT_EQ(TextoValor(0), " 0");
    EXPECT_EQ(TextoValor(0.1 + 0.2), " 0.3");
    EXPECT_EQ(TextoValor(123456789012.5), " 123456789012.5");
}

}  // namespace
