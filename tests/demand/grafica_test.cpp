/*
 * Checks Grafica1, which turns demand rows, an optional estimated series and the explanatory
 * variable into a list of strokes (lines, points, text and vertical text), and checks OrdenPorX.
 * Helper functions filter the strokes by type and colour or look up a text, so tests can check
 * label positions, stroke counts, the red observed series and the green estimated series. The
 * cases cover unordered points, decimal labels, an instrument name as the axis title, data with no
 * positive values, a single row, zero ranges, and estimates whose length no longer matches the
 * rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "demand/grafica_demanda.h"

namespace {

// A default VariableExplicativa is the price case, whose axis title is PRECIO.
GraficaDemanda Dibujar(const std::vector<FilaDemanda>& filas, const SerieEstimada* e = nullptr,
                       VariableExplicativa v = {}) {
    // Text widths come from AnchoTextoAproximado, the same function the legend test uses to
    // recompute where the green line starts.
    return Grafica1(filas, v, AnchoGrafica, AltoGrafica, e, {}, AnchoTextoAproximado);
}

// Keeps the strokes in drawing order, so index 0 is the first matching stroke drawn.
std::vector<TrazoGrafica> DeTipo(const DibujoGrafica& d, TipoTrazoGrafica t, ColorGrafica color) {
    std::vector<TrazoGrafica> r;
    std::copy_if(d.begin(), d.end(), std::back_inserter(r),
                 [&](const TrazoGrafica& x) { return x.Tipo == t && x.Color == color; });
    return r;
}

std::vector<std::string> Textos(const DibujoGrafica& d) {
    std::vector<std::string> r;
    for (const TrazoGrafica& t : d)
        if (t.Tipo == TipoTrazoGrafica::Texto) r.push_back(t.Texto);
    return r;
}

// Returns the first match as a pointer into d, which stays valid only while d lives.
const TrazoGrafica* BuscarTexto(const DibujoGrafica& d, const std::string& texto) {
    for (const TrazoGrafica& t : d)
        if (t.Tipo == TipoTrazoGrafica::Texto && t.Texto == texto) return &t;
    return nullptr;
}

// Box x0 = 800, xR = 5025, yB = 2815, yT = 400 in the 5325 × 3315 area.
TEST(Grafica1, RotulosYSerieObservadaDeTresPuntosDesordenados) {
    GraficaDemanda g = Dibujar({{"1", "10"}, {"3", "6"}, {"2", "8"}});
    ASSERT_TRUE(g.ObservacionesLeidas);
    // The observations come back sorted by X: (1,10), (2,8), (3,6).
    EXPECT_EQ(g.ObsX, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(g.ObsQ, (std::vector<double>{10, 8, 6}));
    EXPECT_EQ(g.MaxQ, 10);

    struct Rotulo {
        const char* Texto;
        double X, Y;
        bool Negrita;
    } rotulos[] = {
        {"1", 800, 2855, false},        {"2", 2897.5, 2855, false}, {"3", 5005, 2855, false},
        {"PRECIO", 2612.5, 3065, true}, {"6", 710, 2705, false},    {"7", 710, 2101.25, false},
        {"8", 710, 1497.5, false},      {"9", 710, 893.75, false},  {"10", 605, 290, false},
    };
    std::vector<std::string> esperados;
    for (const Rotulo& r : rotulos) esperados.push_back(r.Texto);
    EXPECT_EQ(Textos(g.Trazos), esperados);
    for (const Rotulo& r : rotulos) {
        const TrazoGrafica* t = BuscarTexto(g.Trazos, r.Texto);
        ASSERT_TRUE(t) << r.Texto;
        EXPECT_DOUBLE_EQ(t->X1, r.X) << r.Texto;
        EXPECT_DOUBLE_EQ(t->Y1, r.Y) << r.Texto;
        EXPECT_EQ(t->Negrita, r.Negrita) << r.Texto;
    }

    // Grey: four box sides, three grid lines and nine ticks.
    EXPECT_EQ(DeTipo(g.Trazos, TipoTrazoGrafica::Linea, ColoresGrafica::Gris).size(), 16u);
    auto punto = DeTipo(g.Trazos, TipoTrazoGrafica::Punto, ColoresGrafica::Rojo);
    ASSERT_EQ(punto.size(), 1u);
    // Q runs from 6 to 10, so the first point (1,10) lands at the top-left corner of the box.
    EXPECT_EQ(std::make_pair(punto[0].X1, punto[0].Y1), std::make_pair(800.0, 400.0));
    auto rojas = DeTipo(g.Trazos, TipoTrazoGrafica::Linea, ColoresGrafica::Rojo);
    ASSERT_EQ(rojas.size(), 2u);
    // The segments end at (2,8), the centre of the box, since (800+5025)/2 = 2912.5 and
    // (2815+400)/2 = 1607.5, and at (3,6), the bottom-right corner.
    EXPECT_DOUBLE_EQ(rojas[0].X2, 2912.5);
    EXPECT_DOUBLE_EQ(rojas[0].Y2, 1607.5);
    EXPECT_DOUBLE_EQ(rojas[1].X2, 5025);
    EXPECT_DOUBLE_EQ(rojas[1].Y2, 2815);
    EXPECT_EQ(rojas[1].Grosor, 2);

    auto vertical = std::find_if(g.Trazos.begin(), g.Trazos.end(), [](const TrazoGrafica& t) {
        return t.Tipo == TipoTrazoGrafica::TextoVertical;
    });
    ASSERT_NE(vertical, g.Trazos.end());
    EXPECT_EQ(vertical->Texto, "DEMANDA");
    EXPECT_DOUBLE_EQ(vertical->X1, -60);
    EXPECT_DOUBLE_EQ(vertical->Y1, 1187.5);
    EXPECT_DOUBLE_EQ(vertical->X2 - vertical->X1, 345);
    EXPECT_DOUBLE_EQ(vertical->Y2 - vertical->Y1, 1005);
}

TEST(Grafica1, RotulosConDecimalesYCeroVacio) {
    GraficaDemanda g = Dibujar({{"0.5", "0"}, {"2", "100"}});
    // Only the ends and the middle of X are labelled (0,5, 1,25, 2), with a decimal comma. The Q
    // labels go up in quarters, and zero is written as an empty label.
    EXPECT_EQ(Textos(g.Trazos),
              (std::vector<std::string>{"0,5", "1,25", "2", "PRECIO", "", "25", "50", "75", "100"}));
}

TEST(Grafica1, TituloDelEjeConElNombreDelInstrumento) {
    GraficaDemanda g = Dibujar({{"1", "10"}, {"2", "8"}}, nullptr, {false, "  gasto en señales y ópera "});
    // The name is trimmed and upper-cased, including the accented letters.
    const TrazoGrafica* t = BuscarTexto(g.Trazos, "GASTO EN SEÑALES Y ÓPERA");
    ASSERT_TRUE(t);
    // The title is centred at 2912.5 and moved left by 50 per character. There are 24 characters,
    // not the 26 UTF-8 bytes, so it starts at 1712.5.
    EXPECT_DOUBLE_EQ(t->X1, 2912.5 - 50 * 24);
    EXPECT_TRUE(t->Negrita);
}

TEST(Grafica1, SinValoresPositivosSoloQuedaElMarco) {
    // All-zero Q or all-zero X leaves no positive values, so only the 7 strokes of the empty frame
    // remain.
    for (auto filas : {std::vector<FilaDemanda>{{"1", "0"}, {"2", "0"}}, {{"0", "5"}, {"0", "3"}}}) {
        GraficaDemanda g = Dibujar(filas);
        EXPECT_FALSE(g.ObservacionesLeidas);
        EXPECT_EQ(g.Trazos.size(), 7u);
        EXPECT_EQ(g.Trazos, GraficaVacia(AnchoGrafica, AltoGrafica));
    }
    // A single row gives no strokes at all, not even the frame.
    GraficaDemanda una = Dibujar({{"1", "10"}});
    EXPECT_TRUE(una.Insuficiente);
    EXPECT_TRUE(una.Trazos.empty());
}

TEST(Grafica1, RangoNuloSeDibujaEnElCentro) {
    // Equal X values or equal Q values give a zero range. Coordinates must stay finite, and the
    // point is drawn on the centre line of that axis.
    for (auto filas : {std::vector<FilaDemanda>{{"2", "10"}, {"2", "8"}}, {{"1", "8"}, {"3", "8"}}}) {
        GraficaDemanda g = Dibujar(filas);
        ASSERT_TRUE(g.ObservacionesLeidas);
        for (const TrazoGrafica& t : g.Trazos)
            EXPECT_TRUE(std::isfinite(t.X1) && std::isfinite(t.Y1) && std::isfinite(t.X2) &&
                        std::isfinite(t.Y2));
        auto punto = DeTipo(g.Trazos, TipoTrazoGrafica::Punto, ColoresGrafica::Rojo);
        ASSERT_EQ(punto.size(), 1u);
        EXPECT_TRUE(punto[0].X1 == 2912.5 || punto[0].Y1 == 1607.5);
    }
}

TEST(Grafica1, EstimacionConLeyendaYLineaDeCoeficientes) {
    SerieEstimada e{{10, 8, 6}, "  a = 12,0       b = -2,0      R2 = 1,0"};
    GraficaDemanda g = Dibujar({{"1", "10"}, {"3", "6"}, {"2", "8"}}, &e);
    const TrazoGrafica* linea = BuscarTexto(g.Trazos, e.LineaCoeficientes);
    ASSERT_TRUE(linea);
    // The coefficient line is placed above the box, at (600, 60).
    EXPECT_EQ(std::make_pair(linea->X1, linea->Y1), std::make_pair(600.0, 60.0));
    const TrazoGrafica* q = BuscarTexto(g.Trazos, "Q:");
    const TrazoGrafica* leyendaE = BuscarTexto(g.Trazos, "E:");
    ASSERT_TRUE(q && leyendaE);
    EXPECT_EQ(std::make_pair(q->X1, q->Y1), std::make_pair(1100.0, 3055.0));
    EXPECT_EQ(std::make_pair(leyendaE->X1, leyendaE->Y1), std::make_pair(4180.0, 3055.0));
    auto verdes = DeTipo(g.Trazos, TipoTrazoGrafica::Linea, ColoresGrafica::Verde);
    ASSERT_EQ(verdes.size(), 3u);  // the legend line and two segments
    double fin = 4180 + AnchoTextoAproximado("E:", FuenteRotulos, false);
    // The legend line runs from 45 to 300 units past the end of "E:", and 120 below the legend
    // text.
    EXPECT_DOUBLE_EQ(verdes[0].X1, fin + 45);
    EXPECT_DOUBLE_EQ(verdes[0].X2, fin + 300);
    EXPECT_DOUBLE_EQ(verdes[0].Y1, 3175);
    EXPECT_EQ(DeTipo(g.Trazos, TipoTrazoGrafica::Punto, ColoresGrafica::Verde).size(), 1u);

    // After n changed, the old estimates no longer match the observations: not drawn.
    GraficaDemanda otra = Dibujar({{"1", "10"}, {"3", "6"}}, &e);
    // Only the legend line stays green, while the coefficient text is still drawn.
    EXPECT_EQ(DeTipo(otra.Trazos, TipoTrazoGrafica::Linea, ColoresGrafica::Verde).size(), 1u);
    EXPECT_TRUE(DeTipo(otra.Trazos, TipoTrazoGrafica::Punto, ColoresGrafica::Verde).empty());
    EXPECT_TRUE(BuscarTexto(otra.Trazos, e.LineaCoeficientes));
}

TEST(Grafica1, OrdenacionEstableDeLaBurbuja) {
    // Indices are sorted by value, and ties keep their input order: the 1s at indices 1 and 3 come
    // first, then the 2s at indices 0 and 2.
    EXPECT_EQ(OrdenPorX({2, 1, 2, 1}), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(OrdenPorX({}), std::vector<int>{});
}

}  // namespace
