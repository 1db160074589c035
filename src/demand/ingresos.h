#pragma once
#include <string>
#include <vector>

#include "demand/datos_demanda.h"
#include "demand/grafica_demanda.h"

// The revenue, cost and profit mode: three computed columns and the revenue graph.

constexpr const char* MensajeCoste = "Especifique un coste unitario positivo";
constexpr const char* MensajePrecio = "Indique el precio unitario del producto";

// A money value as the computed cells hold it: a leading blank when not negative, "." decimal
// point, no grouping, up to 15 significant digits.
std::string TextoValor(double v);

// One row of the revenue table: when not calculated, only column 3 is emptied and columns 4
// and 5 keep what they held.
struct FilaIngresos {
    bool Calculada = false;
    std::string Ingresos, Costes, Beneficios;
};

std::vector<FilaIngresos> TablaIngresos(const std::vector<FilaDemanda>& filas, bool esPrecio,
                                        const std::string& coste, const std::string& precio);

// The checks of "Actualizar gráfica" in this mode: the message and the field that gets the focus.
enum class CampoIngresos { Ninguno, Coste, Precio };
CampoIngresos ComprobarIngresos(bool esPrecio, const std::string& coste, const std::string& precio,
                                std::string& mensaje);

struct GraficaDeIngresos {
    bool Insuficiente = false;  // n < 2: message shown, the previous drawing stays
    DibujoGrafica Trazos;
};

GraficaDeIngresos GraficaIngresos(const std::vector<FilaDemanda>& filas, const VariableExplicativa& v,
                                  const std::string& coste, const std::string& precio, double ancho,
                                  double alto, const Separadores& sep, const MedidaTexto& medida);
