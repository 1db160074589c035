#pragma once
#include <functional>
#include <string>
#include <vector>

#include "positioning/inercia.h"
#include "positioning/tabla_posicionamiento.h"

// The perceptual map drawn for reading rather than as the printout's sketch: brands and
// attributes as two kinds of marker with their whole names, each name placed where it overlaps
// neither another name, a marker, the axes nor the legend, each axis captioned with its inertia,
// and a legend. Units are the map's (x 0..201 from the left, y 0..201 from the bottom).

struct CajaMapa {
    double X1, Y1, X2, Y2;  // left, bottom, right, top
    bool Corta(const CajaMapa& o) const { return X1 < o.X2 && o.X1 < X2 && Y1 < o.Y2 && o.Y1 < Y2; }
};

struct ElementoDetallado {
    enum class Tipo {
        Marca,        // a brand's marker centred at (X, Y)
        Atributo,     // an attribute's marker centred at (X, Y)
        Nombre,       // a name, top-left corner at (X, Y); Marca tells whose
        Guia,         // a thin line from a marker at (X, Y) to its name moved away, ending at (X2, Y2)
        TituloEje,    // an axis caption, top-left corner at (X, Y)
        Leyenda,      // the legend's frame, Caja
        TextoLeyenda  // a legend line, top-left corner at (X, Y); Marca tells which marker precedes it
    };
    Tipo Forma;
    double X = 0, Y = 0, X2 = 0, Y2 = 0;
    std::string Texto;
    bool Marca = false;
    CajaMapa Caja{};
};

// Width and height of a text in map units, as the drawing surface measures it.
using MedidaMapa = std::function<std::pair<double, double>(const std::string&)>;

constexpr double RadioMarcador = 2.2;

// Nothing but the axes before an analysis; `nombres` gives the brand and attribute names.
std::vector<ElementoDetallado> MapaDetallado(const ResultadoAnalisis& r, const TablaPosicionamiento& nombres,
                                             const Separadores& sep, const MedidaMapa& medida);
