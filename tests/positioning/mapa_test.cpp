/*
 * Tests the pure positioning-map functions on the demonstration table's correspondence analysis
 * and on small hand-built results. EscalaMapa picks the scale, and DibujarMapa, MapaCaracteres and
 * ImprimirMapa all draw from that same result. ListadoCoordenadas and the two name-part functions
 * lay out the listing and the printed table. The anonymous helpers build inputs: Resultado makes a
 * two-axis result straight from coordinates, so a case can put a point exactly where it wants.
 * Demostracion runs the real analysis, so those expectations depend on the analysis output.
 */
#include <gtest/gtest.h>

#include "positioning/mapa_posicionamiento.h"

namespace {

// Builds a result with no analysis behind it. Counts come from the vector sizes, so they always
// match the coordinates, and there are always exactly two axes.
ResultadoAnalisis Resultado(std::vector<Coordenada> marcas, std::vector<Coordenada> atributos) {
    ResultadoAnalisis r;
    r.NumEjes = 2;
    r.NumMarcas = int(marcas.size());
    r.NumAtributos = int(atributos.size());
    r.CoordMarcas = std::move(marcas);
    r.CoordAtributos = std::move(atributos);
    return r;
}

// Each call reruns the analysis on a fresh demonstration table, so tests share no state.
ResultadoAnalisis Demostracion() { return AnalisisCorrespondencias(DemostracionPosicionamiento()); }

// Headers are numbered from 1, while attribute names are indexed from 0.
std::vector<std::string> Cabeceras(const TablaPosicionamiento& t) {
    std::vector<std::string> c;
    for (int j = 1; j <= t.NumAtributos; ++j)
        c.push_back(CabeceraAtributo(j, t.NombreAtributo[size_t(j - 1)]));
    return c;
}

}  // namespace

// The cases show the scale is the next tenth strictly above the largest absolute coordinate. A
// largest value of 0.4 gives 0.5, 0.3999 gives 0.4, and all zeros still give 0.1 rather than zero.
TEST(MapaPosicionamiento, EscalaEsElMultiploDeUnaDecimaJustoPorEncima) {
    EXPECT_DOUBLE_EQ(EscalaMapa(Demostracion()), 0.4);
    EXPECT_DOUBLE_EQ(EscalaMapa(Resultado({{0.1, -0.4}, {0, 0}, {0, 0}}, {{0, 0}})), 0.5);
    EXPECT_DOUBLE_EQ(EscalaMapa(Resultado({{0, 0}, {0, 0}, {0, 0}}, {{0, 0}})), 0.1);
    EXPECT_DOUBLE_EQ(EscalaMapa(Resultado({{0, 0}}, {{0.3999, 0}})), 0.4);
}

TEST(MapaPosicionamiento, DibujoDeLaDemostracion) {
    const DibujoMapa d = DibujarMapa(Demostracion(), DesplazamientoNormal);
    // The two axes come first, then the 4 brand letters, then the 8 attribute numbers, in that
    // order.
    ASSERT_EQ(d.size(), 2u + 4u + 8u);
    EXPECT_EQ(d[0].Forma, TrazoMapa::Tipo::Eje);
    // The horizontal axis crosses the full 0..201 width at 100. The vertical axis below is the
    // same line transposed.
    EXPECT_EQ((std::vector<double>{d[0].X1, d[0].Y1, d[0].X2, d[0].Y2}),
              (std::vector<double>{0, 100, 201, 100}));
    EXPECT_EQ((std::vector<double>{d[1].X1, d[1].Y1, d[1].X2, d[1].Y2}),
              (std::vector<double>{100, 0, 100, 201}));
    // Brand C at (-0.318, -0.037) with s = 0.4: its letter's top-left corner.
    EXPECT_EQ(d[4].Texto, "C");
    EXPECT_NEAR(d[4].X1, 16.5, 0.1);
    EXPECT_NEAR(d[4].Y1, 96.9, 0.1);
    EXPECT_EQ(d[13].Texto, "8");
    const DibujoMapa ampliado = DibujarMapa(Demostracion(), DesplazamientoAmpliado);
    // The enlarged offset moves each label 3 right and 3 up compared with the normal offset.
    EXPECT_NEAR(ampliado[4].X1 - d[4].X1, 3, 1e-4);
    EXPECT_NEAR(ampliado[4].Y1 - d[4].Y1, -3, 1e-4);
    // Before any run only the axes are drawn.
    EXPECT_EQ(DibujarMapa(ResultadoAnalisis{}, DesplazamientoNormal).size(), 2u);
}

TEST(MapaPosicionamiento, ListadoDeCoordenadas) {
    const std::vector<FilaCoordenadas> f = ListadoCoordenadas(Demostracion(), Separadores{});
    // There is one row per brand and one per attribute (4 + 8). The header and label rows of the
    // listing grid get no entry.
    ASSERT_EQ(f.size(), 12u);
    // Brand rows start at grid row 2, so the third brand, C, sits on row 4.
    EXPECT_EQ(f[2].Fila, 4);
    EXPECT_EQ(f[2].Eje1, "-0,3178");
    EXPECT_EQ(f[4].Fila, 7);  // attribute 1 under the "Atributos" row
    // The last of the 8 attributes lands on row 14, because row 6 is taken by the attributes
    // label.
    EXPECT_EQ(f[11].Fila, 14);
    EXPECT_EQ(f[11].Eje2, "-0,3200");
}

TEST(MapaPosicionamiento, PartesDelNombre) {
    struct Caso {
        std::string Nombre, Primera, Segunda;
    };
    // Each part is a 10-character field. The first part holds up to 9 characters, trimmed and
    // centred, and the second part holds up to 9 of what follows. Lengths count characters, not
    // UTF-8 bytes, as the COMPAÑÍA case shows.
    const Caso casos[] = {
        {"", "          ", "          "},
        {"A", "    A     ", "          "},
        {"IDEAL", "  IDEAL   ", "          "},
        {"ABCDEFGH", " ABCDEFGH ", "          "},
        {"ABCDEFGHI", "ABCDEFGHI ", "          "},
        {"HENO DE PRAVIA", "HENO DE P ", "RAVIA     "},
        {"ABCDEFGHIJK", "ABCDEFGHI ", "   JK     "},
        {"COMPAÑÍA   X", " COMPAÑÍA ", "    X     "},
        {"ABCD     JKLMNOPQRSTUVWXYZ", "   ABCD   ", "JKLMNOPQR "},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PrimeraParteNombre(c.Nombre), c.Primera) << c.Nombre;
        EXPECT_EQ(SegundaParteNombre(c.Nombre), c.Segunda) << c.Nombre;
    }
    // The leading blanks of the first part for lengths 0..9.
    const int blancos[] = {5, 4, 4, 4, 3, 2, 2, 2, 1, 0};
    // The table applies to the first part only. In the cases above, the second part "RAVIA" starts
    // in column 0, while a 5-character first part gets 2 blanks.
    for (int L = 0; L <= 9; ++L)
        EXPECT_EQ(PrimeraParteNombre(std::string(size_t(L), 'x')).find_first_not_of(' '),
                  L ? size_t(blancos[L]) : std::string::npos)
            << L;
}

TEST(MapaPosicionamiento, MapaDeCaracteres) {
    // Brand A at the centre is hidden by attribute 1; attribute 10 takes two columns; halves go
    // to the even row and column.
    std::vector<Coordenada> atributos(10, {-0.2, -0.2});
    atributos[0] = {0, 0};
    atributos[1] = {0.005, 0.01};  // s = 0.5: column 52.5 → 52, row 26.5 → 26
    atributos[9] = {0.49, -0.49};  // column 101, row 51.5 → 52
    const std::vector<std::string> m =
        MapaCaracteres(Resultado({{0, 0}, {-0.49, 0.49}, {0.01, 0}}, atributos));
    // The character map is 53 rows of 103 characters, borders included.
    ASSERT_EQ(m.size(), 53u);
    auto fila = [&](int r) {  // one string per character
        std::vector<std::string> c;
        for (size_t k = 0; k < m[size_t(r - 1)].size(); ++k) {
            // Bytes of the form 10xxxxxx are UTF-8 continuation bytes, so they join the previous
            // character. This makes the index count visible characters such as "•" and "—".
            if ((static_cast<unsigned char>(m[size_t(r - 1)][k]) & 0xC0) == 0x80)
                c.back() += m[size_t(r - 1)][k];
            else
                c.emplace_back(1, m[size_t(r - 1)][k]);
        }
        return c;
    };
    const auto primera = fila(1), centro = fila(27), otra = fila(10);
    ASSERT_EQ(primera.size(), 103u);
    EXPECT_EQ(primera[0] + primera[1] + primera[102], "•—•");
    EXPECT_EQ(otra[0] + otra[51] + otra[102] + otra[1], "||| ");
    ASSERT_EQ(centro.size(), 103u);
    // Attribute 1 takes the centre column, which is why brand A at the origin does not show there.
    EXPECT_EQ(centro[50] + centro[51] + centro[52] + centro[53], "-1C-");
    EXPECT_EQ(fila(2)[2], "B");  // row 2.5 → 2, column 3
    // Attributes 3 to 9 share one point, and only "9" is visible there.
    EXPECT_EQ(fila(37)[31], "9");
    EXPECT_EQ(fila(26)[51], "2");
    EXPECT_EQ(fila(52)[100] + fila(52)[101] + fila(52)[102], "10|");
    // With no analysis the character map is empty, while DibujarMapa still returns the two axes.
    EXPECT_TRUE(MapaCaracteres(ResultadoAnalisis{}).empty());
}

TEST(MapaPosicionamiento, ImpresoDeLaDemostracion) {
    const TablaPosicionamiento t = DemostracionPosicionamiento();
    const std::vector<LineaImpresa> l = ImprimirMapa(t, Cabeceras(t), Demostracion());
    ASSERT_GT(l.size(), 30u);
    // The first title line is bold italic at 20 points.
    EXPECT_EQ(l[1].Texto, "       MARKETING: TALVERA");
    EXPECT_TRUE(l[1].Cursiva && l[1].Negrita && l[1].Puntos == 20);
    EXPECT_EQ(l[5].Texto, "        POSICIONAMIENTO DE PRODUCTOS Y MARCAS");
    EXPECT_TRUE(l[5].Subrayado && l[5].Puntos == 18);
    const std::string margen(29, ' ');
    EXPECT_EQ(l[8].Texto, margen + "    A         B         C         D     ");
    EXPECT_EQ(l[9].Texto, margen + "  IDEAL   HENO DE P   SANEX     TACTO   ");
    EXPECT_EQ(l[10].Texto,
              "           ATRIBUTOS" + std::string(9, ' ') + "          RAVIA                         ");
    EXPECT_EQ(l[11].Texto, "    -----------------------  --------- --------- --------- --------- ");
    EXPECT_EQ(l[12].Texto,
              "    1. Hidratante" + std::string(15, ' ') + " 9         3         4         6        ");
    EXPECT_FALSE(l[12].Negrita);
    EXPECT_EQ(l[12].Puntos, 10);
    EXPECT_EQ(l[20].Texto, "");
    EXPECT_EQ(l[24].Texto, std::string(79, ' ') + "EJE 2");
    EXPECT_EQ(l[24].Puntos, 6);
    EXPECT_EQ(l[25 + 26].Texto.substr(0, 31), std::string(30, ' ') + "-");
    EXPECT_EQ(l[25 + 26].Texto.substr(l[25 + 26].Texto.size() - 5), "EJE 1");
    // Below the map, what tells whether it is worth reading.
    ASSERT_EQ(l.size(), 25u + 53u + 2u);
    // The summary line gives each axis's inertia with its share, and the chi-square with its
    // degrees of freedom and p-value.
    EXPECT_EQ(l.back().Texto,
              "    Eje 1: 0,0351 (63,4 %)    Eje 2: 0,0157 (28,5 %)    χ² = 8,68 con 21 g.l. (p = 0,9915)");
    EXPECT_EQ(l.back().Puntos, 10);
}

TEST(MapaPosicionamiento, ImpresoConSieteMarcasYCabecerasLargas) {
    TablaPosicionamiento t = DemostracionPosicionamiento();
    t.NumMarcas = 7;
    t.NumAtributos = 3;
    std::vector<std::string> cabeceras = Cabeceras(t);
    cabeceras[0] = "1. Un atributo de nombre muy largo";
    const std::vector<LineaImpresa> l = ImprimirMapa(t, cabeceras, ResultadoAnalisis{});
    // Seven brands shrink the table font from 10 to 8 points.
    EXPECT_EQ(l[8].Puntos, 8);
    // Past column 33 the ratings go on the next line, from column 33.
    EXPECT_EQ(l[12].Texto, "    1. Un atributo de nombre muy largo");
    // The ratings continue on their own line, shifted to start at column 33.
    EXPECT_EQ(l[13].Texto.substr(0, 35), std::string(32, ' ') + " 9 ");
    // No analysis yet: the map part is only empty lines.
    EXPECT_EQ(l.size(), 8u + 4u + 4u + 1u + 4u);
}
