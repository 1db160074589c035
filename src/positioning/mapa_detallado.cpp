#include "positioning/mapa_detallado.h"

#include <algorithm>
#include <cmath>

#include "positioning/mapa_posicionamiento.h"

namespace {

using Tipo = ElementoDetallado::Tipo;

struct Punto {
    double X, Y;
    std::string Nombre;
    bool Marca;
};

double Solape(const CajaMapa& a, const CajaMapa& b) {
    const double ancho = std::min(a.X2, b.X2) - std::max(a.X1, b.X1);
    const double alto = std::min(a.Y2, b.Y2) - std::max(a.Y1, b.Y1);
    return ancho > 0 && alto > 0 ? ancho * alto : 0;
}

// Overlap of a label with everything already there, plus whatever sticks out of the map (a cut
// name is worse than a covered one).
double Coste(const CajaMapa& c, const std::vector<CajaMapa>& ocupado) {
    const CajaMapa mapa{0, 0, LadoMapa, LadoMapa};
    double coste = 20 * ((c.X2 - c.X1) * (c.Y2 - c.Y1) - Solape(c, mapa));
    for (const CajaMapa& o : ocupado) coste += Solape(c, o);
    return coste;
}

// The name's box beside its marker: eight directions at growing distances, the first that
// touches nothing, else the one that overlaps least.
CajaMapa ColocarNombre(const Punto& p, double ancho, double alto, const std::vector<CajaMapa>& ocupado) {
    const double dx[8] = {1, -1, 0, 0, 1, -1, 1, -1}, dy[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    CajaMapa mejor{};
    double menor = -1;
    for (double d : {0.8, 3.0, 6.0, 10.0, 15.0, 21.0, 28.0}) {
        for (int k = 0; k < 8; ++k) {
            const double separacion = RadioMarcador + d;
            // Centre of the box, so that its near edge sits `separacion` away from the point.
            const double cx = p.X + dx[k] * (separacion + ancho / 2),
                         cy = p.Y + dy[k] * (separacion + alto / 2);
            const CajaMapa c{cx - ancho / 2, cy - alto / 2, cx + ancho / 2, cy + alto / 2};
            const double coste = Coste(c, ocupado);
            if (coste == 0) return c;
            if (menor < 0 || coste < menor) menor = coste, mejor = c;
        }
    }
    return mejor;
}

}  // namespace

std::vector<ElementoDetallado> MapaDetallado(const ResultadoAnalisis& r, const TablaPosicionamiento& nombres,
                                             const Separadores& sep, const MedidaMapa& medida) {
    std::vector<ElementoDetallado> d;
    if (r.NumEjes == 0 || r.Estado != EstadoAnalisis::Bien) return d;
    const double s = EscalaMapa(r);
    std::vector<Punto> puntos;
    for (size_t i = 0; i < r.CoordMarcas.size(); ++i)
        puntos.push_back({100 + 100 * r.CoordMarcas[i].Eje1 / s, 100 + 100 * r.CoordMarcas[i].Eje2 / s,
                          LetraMarca(int(i) + 1) + " " + nombres.NombreMarca[i], true});
    for (size_t j = 0; j < r.CoordAtributos.size(); ++j)
        puntos.push_back({100 + 100 * r.CoordAtributos[j].Eje1 / s, 100 + 100 * r.CoordAtributos[j].Eje2 / s,
                          std::to_string(j + 1) + " " + nombres.NombreAtributo[j], false});

    // The axes and every marker, then the axes' captions clear of the markers, before any name.
    std::vector<CajaMapa> ocupado = {{0, 99, LadoMapa, 101}, {99, 0, 101, LadoMapa}};
    for (const Punto& p : puntos) {
        d.push_back({p.Marca ? Tipo::Marca : Tipo::Atributo, p.X, p.Y, 0, 0, {}, p.Marca, {}});
        ocupado.push_back(
            {p.X - RadioMarcador, p.Y - RadioMarcador, p.X + RadioMarcador, p.Y + RadioMarcador});
    }
    const ResumenInercia inercia = ResumirInercia(r);
    std::vector<CajaMapa> titulos;
    // At the first of the places (left edge, top edge) that covers no marker, else the first.
    const auto titulo = [&](const std::string& texto,
                            std::initializer_list<std::pair<double, double>> sitios) {
        const auto [ancho, alto] = medida(texto);
        std::vector<CajaMapa> cajas;
        for (auto [x, arriba] : sitios) {
            x = std::max(0.0, std::min(x, LadoMapa - ancho));
            cajas.push_back({x, arriba - alto, x + ancho, arriba});
        }
        const auto libre = std::find_if(cajas.begin(), cajas.end(), [&](const CajaMapa& c) {
            return std::none_of(ocupado.begin() + 2, ocupado.end(),
                                [&](const CajaMapa& o) { return c.Corta(o); });
        });
        const CajaMapa c = libre == cajas.end() ? cajas.front() : *libre;
        d.push_back({Tipo::TituloEje, c.X1, c.Y2, 0, 0, texto, false, {}});
        titulos.push_back(c);
        ocupado.push_back(c);
    };
    // Axis 1 at an end of its line, under or over it; axis 2 at an end of its line, beside it.
    const std::string eje1 = TextoEje(inercia, 1, sep), eje2 = TextoEje(inercia, 2, sep);
    const double ancho1 = medida(eje1).first, ancho2 = medida(eje2).first, alto = medida(eje1).second;
    titulo(
        eje1,
        {{LadoMapa - 1 - ancho1, 98.5}, {LadoMapa - 1 - ancho1, 101.5 + alto}, {1, 98.5}, {1, 101.5 + alto}});
    titulo(
        eje2,
        {{101.5, LadoMapa - 1}, {98.5 - ancho2, LadoMapa - 1}, {101.5, 1 + alto}, {98.5 - ancho2, 1 + alto}});

    // The legend goes into the corner with the fewest markers, never over an axis caption.
    const std::string lineas[2] = {"Marcas", "Atributos"};
    const auto [anchoLinea, altoLinea] = medida(lineas[1]);
    const double anchoLeyenda = anchoLinea + 4 * RadioMarcador + 3, altoLeyenda = 2 * altoLinea + 3;
    CajaMapa leyenda{};
    size_t menos = puntos.size() + 1;
    for (const auto& [izquierda, abajo] :
         {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        const double x = izquierda ? 1 : LadoMapa - 1 - anchoLeyenda,
                     y = abajo ? 1 : LadoMapa - 1 - altoLeyenda;
        const CajaMapa c{x, y, x + anchoLeyenda, y + altoLeyenda};
        size_t dentro = size_t(std::count_if(puntos.begin(), puntos.end(), [&](const Punto& p) {
            return p.X >= c.X1 - 3 && p.X <= c.X2 + 3 && p.Y >= c.Y1 - 3 && p.Y <= c.Y2 + 3;
        }));
        for (const CajaMapa& t : titulos) dentro += c.Corta(t) ? puntos.size() : 0;
        if (dentro < menos) menos = dentro, leyenda = c;
    }
    d.push_back({Tipo::Leyenda, 0, 0, 0, 0, {}, false, leyenda});
    for (int k = 0; k < 2; ++k)
        d.push_back({Tipo::TextoLeyenda,
                     leyenda.X1 + 1.5 + 2 * RadioMarcador + 1,
                     leyenda.Y2 - 1.5 - k * altoLinea,
                     0,
                     0,
                     lineas[k],
                     k == 0,
                     {}});
    ocupado.push_back(leyenda);

    for (const Punto& p : puntos) {
        const auto [ancho, alto] = medida(p.Nombre);
        const CajaMapa c = ColocarNombre(p, ancho, alto, ocupado);
        ocupado.push_back(c);
        d.push_back({Tipo::Nombre, c.X1, c.Y2, 0, 0, p.Nombre, p.Marca, {}});
        // A name pushed away from its marker gets a guide line to its nearest edge.
        const double gx = std::clamp(p.X, c.X1, c.X2), gy = std::clamp(p.Y, c.Y1, c.Y2);
        if (std::hypot(gx - p.X, gy - p.Y) > RadioMarcador + 3)
            d.push_back({Tipo::Guia, p.X, p.Y, gx, gy, {}, p.Marca, {}});
    }
    return d;
}
