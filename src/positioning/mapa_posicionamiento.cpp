/*
 * Turns stored analysis results into three outputs: a display list in map units for the screen
 * map, the rows of the coordinates grid, and the printed sheet. The printed sheet is built as
 * fixed-pitch lines, so every column is counted in characters and pushed to a print column by
 * Tabular. Both maps use EscalaMapa as a shared scale, so the largest coordinate lands just inside
 * the map's edge. Brands are placed before attributes, so an attribute's label is drawn over a
 * brand's where they meet. Nothing but axes or an empty map is produced while NumEjes is zero.
 */
#include "positioning/mapa_posicionamiento.h"

#include <algorithm>
#include <cmath>

#include "positioning/inercia.h"
#include "shell/formato.h"
#include "shell/redondeo.h"

double EscalaMapa(const ResultadoAnalisis& r) {
    double M = 0;
    for (const auto* lista : {&r.CoordAtributos, &r.CoordMarcas})
        for (const Coordenada& c : *lista) M = std::max({M, std::fabs(c.Eje1), std::fabs(c.Eje2)});
    // Example: M = 0.734 gives floor(73.4) = 73, then (73 + 10) / 10 = 8.3, floored to 8, giving
    // 0.8. M = 0.8 gives 0.9, so the scale always stays above M. With no coordinates, M = 0 gives
    // 0.1.
    return std::floor((std::floor(100 * M) + 10) / 10) / 10;
}

DibujoMapa EjesMapa() {
    return {{TrazoMapa::Tipo::Eje, 0, 100, LadoMapa, 100, {}},
            {TrazoMapa::Tipo::Eje, 100, 0, 100, LadoMapa, {}}};
}

DibujoMapa DibujarMapa(const ResultadoAnalisis& r, float o) {
    DibujoMapa d = EjesMapa();
    if (r.NumEjes == 0) return d;
    const float s = float(EscalaMapa(r));
    auto rotulo = [&](const Coordenada& c, std::string texto) {
        // Coordinates below s in magnitude map into 1..201 with the origin at (101, 101). The
        // label's top-left corner is moved o units left and o units up from the point.
        const float x = 101 + 100 * float(c.Eje1) / s - o, y = 101 + 100 * float(c.Eje2) / s + o;
        d.push_back({TrazoMapa::Tipo::Rotulo, x, y, 0, 0, std::move(texto)});
    };
    for (size_t i = 0; i < r.CoordMarcas.size(); ++i) rotulo(r.CoordMarcas[i], LetraMarca(int(i) + 1));
    for (size_t j = 0; j < r.CoordAtributos.size(); ++j) rotulo(r.CoordAtributos[j], std::to_string(j + 1));
    return d;
}

std::string CabeceraAtributo(int j, const std::string& nombre) { return std::to_string(j) + ". " + nombre; }

std::vector<FilaCoordenadas> ListadoCoordenadas(const ResultadoAnalisis& r, const Separadores& sep) {
    std::vector<FilaCoordenadas> filas;
    auto fila = [&](int f, const Coordenada& c) {
        filas.push_back({f, Formato(c.Eje1, "##0.0000", sep), Formato(c.Eje2, "##0.0000", sep)});
    };
    const int n = int(r.CoordMarcas.size());
    // Rows 0 and 1 are grid headings, and brand i goes to row i + 1. Row n + 2 is left for the
    // "Atributos" heading, so with n = 3 the attributes start at row 6.
    for (int i = 1; i <= n; ++i) fila(i + 1, r.CoordMarcas[size_t(i - 1)]);
    for (int j = 1; j <= int(r.CoordAtributos.size()); ++j) fila(n + j + 2, r.CoordAtributos[size_t(j - 1)]);
    return filas;
}

namespace {

// Characters of a UTF-8 text, one string each.
std::vector<std::string> Caracteres(const std::string& utf8) {
    std::vector<std::string> c;
    for (size_t k = 0; k < utf8.size(); ++k) {
        // A continuation byte (10xxxxxx) is joined to the character before it. A continuation byte
        // at the very start has nothing to join, so it becomes its own entry.
        if ((static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80 && !c.empty())
            c.back() += utf8[k];
        else
            c.emplace_back(1, utf8[k]);
    }
    return c;
}

std::string Unir(const std::vector<std::string>& c, size_t desde, size_t hasta) {
    std::string s;
    for (size_t k = desde; k < std::min(hasta, c.size()); ++k) s += c[k];
    return s;
}

// Characters 1..9 or 10..18 of a name without trailing spaces, and their length.
std::string Parte(const std::string& nombre, size_t desde, size_t& largo) {
    const std::vector<std::string> c = Caracteres(nombre);
    // When desde is beyond the name, hasta falls at or below desde, so largo is 0 and the part is
    // empty.
    size_t hasta = std::min(desde + 9, c.size());
    while (hasta > desde && c[hasta - 1] == " ") --hasta;
    largo = hasta > desde ? hasta - desde : 0;
    return Unir(c, desde, hasta);
}

// Left-aligned in a nine-character field, then one space.
std::string Columna(const std::string& texto, size_t largo) {
    // The padding is counted from largo, not from texto, so callers pass the visible width,
    // leading blanks included.
    return texto + std::string(largo < 9 ? 9 - largo : 0, ' ') + " ";
}

// The printer's print position: the line continues at column `columna` (counted from 1), or on
// a new line when it is already past it.
void Tabular(std::vector<LineaImpresa>& lineas, const LineaImpresa& base, size_t columna) {
    std::string& texto = lineas.back().Texto;
    const size_t ancho = Caracteres(texto).size();
    // Example with columna 30: a line of 11 characters gets 18 spaces, so the next text starts at
    // column 30. A line of 35 characters is left as it is, and a new line of 29 spaces in base's
    // font is started.
    if (ancho > columna - 1) {
        lineas.push_back(base);
        lineas.back().Texto = std::string(columna - 1, ' ');
    } else {
        texto += std::string(columna - 1 - ancho, ' ');
    }
}

std::string AlinearDerecha(const std::string& texto, size_t ancho) {
    const size_t largo = Caracteres(texto).size();
    return std::string(largo < ancho ? ancho - largo : 0, ' ') + texto;
}

}  // namespace

std::string PrimeraParteNombre(const std::string& nombre) {
    size_t L = 0;
    const std::string parte = Parte(nombre, 0, L);
    // Centres the first part in the ten-character column. A 4-character part gets 5 - 2 = 3
    // leading blanks, 2 padding blanks and the separating space.
    const size_t blancos = size_t(RedondeoPar(5 - double(L) / 2));
    return Columna(std::string(blancos, ' ') + parte, blancos + L);
}

// A second part longer than five characters starts at the column's left edge.
std::string SegundaParteNombre(const std::string& nombre) {
    size_t L = 0;
    const std::string parte = Parte(nombre, 9, L);
    // A 3-character second part gets 2 blanks, so it ends at column 5, the same place a centred
    // first part ends.
    const size_t blancos = L < 5 ? 5 - L : 0;
    return Columna(std::string(blancos, ' ') + parte, blancos + L);
}

std::vector<std::string> MapaCaracteres(const ResultadoAnalisis& r) {
    constexpr int Filas = 53, Columnas = 103;
    if (r.NumEjes == 0) return {};
    std::vector<std::vector<std::string>> mapa(Filas, std::vector<std::string>(Columnas, " "));
    for (int c = 0; c < Columnas; ++c) {
        mapa[0][size_t(c)] = mapa[Filas - 1][size_t(c)] = "—";
        mapa[26][size_t(c)] = "-";
    }
    // The frame is 53 rows by 103 columns. Row 26 and column 51 are the axes, and they cross at
    // the "+".
    mapa[0][0] = mapa[0][Columnas - 1] = mapa[Filas - 1][0] = mapa[Filas - 1][Columnas - 1] = "•";
    mapa[26][51] = "+";
    for (int f = 1; f < Filas - 1; ++f)
        if (f != 26)
            for (int c : {0, 51, Columnas - 1}) mapa[size_t(f)][size_t(c)] = "|";
    const double s = EscalaMapa(r);
    auto rotulo = [&](const Coordenada& c, const std::string& texto) {
        // Rows and columns here are counted from 1. The origin gives R = 27 and C = 52, which is
        // the "+" at index (26, 51). A label whose row falls outside 1..53 is dropped. Single
        // characters that fall past either side are dropped one by one, so a label at the edge is
        // clipped. Each byte is written to its own cell.
        const double R = RedondeoPar(27 - 25 * c.Eje2 / s), C = RedondeoPar(52 + 50 * c.Eje1 / s);
        if (!(R >= 1 && R <= Filas)) return;
        for (size_t k = 0; k < texto.size(); ++k)
            if (const double col = C + double(k); col >= 1 && col <= Columnas)
                mapa[size_t(R) - 1][size_t(col) - 1] = texto.substr(k, 1);
    };
    for (size_t i = 0; i < r.CoordMarcas.size(); ++i) rotulo(r.CoordMarcas[i], LetraMarca(int(i) + 1));
    for (size_t j = 0; j < r.CoordAtributos.size(); ++j) rotulo(r.CoordAtributos[j], std::to_string(j + 1));
    std::vector<std::string> filas;
    for (const auto& fila : mapa) filas.push_back(Unir(fila, 0, fila.size()));
    return filas;
}

std::vector<LineaImpresa> ImprimirMapa(const TablaPosicionamiento& t,
                                       const std::vector<std::string>& cabeceras, const ResultadoAnalisis& r,
                                       const Separadores& sep) {
    std::vector<LineaImpresa> l;
    // f is copied at every linea call. Each change to f below only affects the lines written after
    // it, and the first lines are bold 20-point.
    LineaImpresa f{"", 20, true, false, false};
    auto linea = [&](const std::string& texto) {
        l.push_back(f);
        l.back().Texto = texto;
    };
    linea("");
    f.Cursiva = true;
    linea("       MARKETING: TALVERA");
    f.Puntos = 10;
    f.Cursiva = false;
    linea(std::string(16, ' ') + CreditoImpreso);
    linea("");
    linea("");
    f.Puntos = 18;
    f.Subrayado = true;
    linea(std::string(8, ' ') + "POSICIONAMIENTO DE PRODUCTOS Y MARCAS");
    f.Subrayado = false;
    linea("");
    linea("");
    f.Negrita = false;
    // With more than six brands, the ten-character brand columns need the smaller 8-point type to
    // fit.
    f.Puntos = t.NumMarcas > 6 ? 8 : 10;

    const int n = t.NumMarcas;
    auto filaMarcas = [&](const std::string& inicio, auto texto) {
        linea(inicio);
        Tabular(l, f, 30);
        for (int i = 1; i <= n; ++i) l.back().Texto += texto(i);
    };
    // Brand columns start at column 30, so a letter right-aligned in five characters sits in
    // column 34.
    filaMarcas("", [](int i) { return AlinearDerecha(LetraMarca(i), 5) + std::string(5, ' '); });
    filaMarcas("", [&](int i) { return PrimeraParteNombre(t.NombreMarca[size_t(i - 1)]); });
    filaMarcas("           ATRIBUTOS",
               [&](int i) { return SegundaParteNombre(t.NombreMarca[size_t(i - 1)]); });
    filaMarcas("    -----------------------", [](int) { return std::string("--------- "); });
    for (int j = 1; j <= t.NumAtributos; ++j) {
        const std::string cabecera = j <= int(cabeceras.size()) ? cabeceras[size_t(j - 1)] : "";
        const size_t largo = Caracteres(cabecera).size();
        linea("    " + cabecera + std::string(largo < 22 ? 22 - largo : 0, ' '));
        // The rating starts at column 33 and is right-aligned in two characters, so its last digit
        // falls in column 34, under the brand's letter. A header longer than 28 characters pushes
        // the ratings to a line of their own.
        Tabular(l, f, 33);
        for (int i = 1; i <= n; ++i) l.back().Texto += AlinearDerecha(t.Celda(j, i), 2) + std::string(8, ' ');
    }
    linea("");

    f.Puntos = 6;
    linea("");
    linea("");
    linea("");
    const std::vector<std::string> mapa = MapaCaracteres(r);
    if (!mapa.empty()) {
        // "EJE 2" sits at columns 80..84, centred over the map's vertical axis at column 30 + 52 =
        // 82.
        linea(std::string(79, ' ') + "EJE 2");
        for (size_t k = 0; k < mapa.size(); ++k)
            linea(std::string(30, ' ') + mapa[k] + (k == 26 ? "EJE 1" : ""));
    }
    linea("");
    // The inertia line is only printed when the analysis left degrees of freedom.
    if (const ResumenInercia inercia = ResumirInercia(r); inercia.GradosLibertad > 0) {
        f.Puntos = 10;
        linea("    " + TextoEje(inercia, 1, sep) + "    " + TextoEje(inercia, 2, sep) + "    " +
              TextoChi2(inercia, sep));
    }
    return l;
}
