/*
 * Tests the detailed map built from the demonstration analysis. Every name must be drawn in full
 * inside the 201-unit box without touching another name, an axis or the legend. The axis titles
 * must carry their inertia, and an analysis that never ran must give no elements. Text is measured
 * with a fixed pitch so the test can rebuild each name's box itself.
 */
#include "positioning/mapa_detallado.h"

#include <gtest/gtest.h>

namespace {

// A fixed-pitch measure: 2,6 map units a character, 7 units high (about the map box at 9 points).
std::pair<double, double> Medida(const std::string& texto) {
    // Counts UTF-8 characters rather than bytes: continuation bytes (10xxxxxx) are skipped, so an
    // accented letter counts once.
    size_t caracteres = 0;
    for (unsigned char c : texto) caracteres += (c & 0xC0) != 0x80;
    return {2.6 * double(caracteres), 7};
}

std::vector<ElementoDetallado> Demostracion() {
    return MapaDetallado(AnalisisCorrespondencias(DemostracionPosicionamiento()),
                         DemostracionPosicionamiento(), Separadores(), Medida);
}

// The anchor is the name's lower-left corner and the box rises by the text height. "B HENO DE
// PRAVIA", 16 characters, spans 41.6 units across and 7 up.
CajaMapa CajaNombre(const ElementoDetallado& e) {
    const auto [ancho, alto] = Medida(e.Texto);
    return {e.X, e.Y - alto, e.X + ancho, e.Y};
}

}  // namespace

TEST(MapaDetallado, NombresEnterosSinPisarseNiPisarEjesNiLeyenda) {
    const std::vector<ElementoDetallado> d = Demostracion();
    std::vector<std::string> nombres;
    std::vector<CajaMapa> cajas;
    const ElementoDetallado* leyenda = nullptr;
    int marcas = 0, atributos = 0;
    for (const ElementoDetallado& e : d) {
        if (e.Forma == ElementoDetallado::Tipo::Nombre) {
            nombres.push_back(e.Texto);
            cajas.push_back(CajaNombre(e));
        }
        if (e.Forma == ElementoDetallado::Tipo::Leyenda) leyenda = &e;
        marcas += e.Forma == ElementoDetallado::Tipo::Marca;
        atributos += e.Forma == ElementoDetallado::Tipo::Atributo;
    }
    EXPECT_EQ(marcas, 4);
    EXPECT_EQ(atributos, 8);
    ASSERT_EQ(nombres.size(), 12u);
    EXPECT_EQ(nombres[1], "B HENO DE PRAVIA");
    EXPECT_EQ(nombres[4], "1 Hidratante");
    ASSERT_NE(leyenda, nullptr);
    // Each axis is a 2-unit band through the centre at 100.
    const CajaMapa ejeX{0, 99, 201, 101}, ejeY{99, 0, 101, 201};
    for (size_t a = 0; a < cajas.size(); ++a) {
        const CajaMapa& c = cajas[a];
        EXPECT_TRUE(c.X1 >= 0 && c.Y1 >= 0 && c.X2 <= 201 && c.Y2 <= 201) << nombres[a];
        EXPECT_FALSE(c.Corta(ejeX) || c.Corta(ejeY)) << nombres[a];
        EXPECT_FALSE(c.Corta(leyenda->Caja)) << nombres[a];
        for (size_t b = a + 1; b < cajas.size(); ++b)
            EXPECT_FALSE(c.Corta(cajas[b])) << nombres[a] << " / " << nombres[b];
    }
}

TEST(MapaDetallado, EjesConSuInerciaYNadaAntesDelAnalisis) {
    std::vector<std::string> titulos;
    for (const ElementoDetallado& e : Demostracion())
        if (e.Forma == ElementoDetallado::Tipo::TituloEje) titulos.push_back(e.Texto);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Eje 1: 0,0351 (63,4 %)", "Eje 2: 0,0157 (28,5 %)"}));
    // A default ResultadoAnalisis has no coordinates, so nothing is drawn, not even axes or
    // legend.
    EXPECT_TRUE(
        MapaDetallado(ResultadoAnalisis(), DemostracionPosicionamiento(), Separadores(), Medida).empty());
}
