#pragma once
#include <string>
#include <vector>

#include "simulator/estado_simulacion.h"

// The charts of the "Evolución" window: one line per series over the periods played.

enum class GraficaEvolucion { Cuota, Beneficio, Precios, VentasExistencias, PuntosVenta, Indice };
constexpr int NumGraficasEvolucion = 6;
// Their names, in the order of the enumeration.
constexpr const char* NombresGraficasEvolucion[NumGraficasEvolucion] = {
    "Cuota de mercado (en valor)",
    "Beneficio neto y beneficio acumulado",
    "Precios de venta de A y B",
    "Ventas y existencias finales",
    "Puntos de venta",
    "Índice de actividad del mercado: real y estimado"};

struct SerieEvolucion {
    std::string Nombre;
    std::vector<double> Valores;  // periods 1..Periodo
};

struct DatosGrafica {
    std::string Titulo;
    const char* Formato;  // pattern of the axis labels
    std::vector<SerieEvolucion> Series;
};

// Chart g of the state; the charts of one company's figures (profit, prices, sales and stocks) are
// those of `empresa`, the others compare the three companies or show the market.
DatosGrafica DatosEvolucion(const EstadoSimulacion& e, GraficaEvolucion g, int empresa);

// A value axis with round limits and step that holds [minimo, maximo]; it starts at 0 when the
// values are positive and the lowest is below half the highest.
struct EjeGrafica {
    double Minimo = 0, Maximo = 1, Paso = 1;
};
EjeGrafica Eje(double minimo, double maximo);
