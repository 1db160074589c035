#pragma once
#include <string>
#include <vector>

#include "demand/datos_demanda.h"
#include "demand/grafica_demanda.h"
#include "shell/formato.h"

// The eight demand functions fitted by least squares to the observations sorted by X.

enum ModeloDemanda {
    Lineal,
    Cuadratica,
    Logaritmica,
    Potencia,
    Exponencial,
    ExponencialModificada,
    Logistica,
    Gompertz,
};
constexpr int NumModelos = 8;

// The graph title of model k.
const char* TituloModelo(int modelo);
constexpr const char* TituloGraficaInicial = "REPRESENTACIÓN GRÁFICA";

constexpr const char* MensajeIncompleta = "Complete los datos que faltan";
constexpr const char* MensajeLogaritmo =
    "No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada";
constexpr const char* MensajePotencia =
    "No se puede calcular la potencia de un número igual o menor que 0.  Estimación cancelada";
constexpr const char* MensajePotencial = "El potencial debe ser mayor";
constexpr const char* MensajeTresObservaciones = "Se necesitan 3 observaciones como mínimo";
// Data for which the function is not defined.
constexpr const char* MensajeSinValores =
    "Todos los valores de X o de la demanda son iguales o menores que 0.  Estimación cancelada";
constexpr const char* MensajeXIguales =
    "Todos los valores de X son iguales: la función no se puede estimar.  Estimación cancelada";
constexpr const char* MensajeQIguales =
    "Todos los valores de la demanda son iguales: la función no se puede estimar.  Estimación cancelada";
constexpr const char* MensajeTresValoresX =
    "Se necesitan 3 valores distintos de X como mínimo.  Estimación cancelada";
constexpr const char* MensajeNoCalculable =
    "Los datos no permiten calcular esta función.  Estimación cancelada";

// AjusteLineal: the least-squares line v = intercept + slope · u and its correlation r.
struct RectaAjustada {
    double Pendiente = 0, Ordenada = 0, R = 0;
};
RectaAjustada AjusteLineal(const std::vector<double>& u, const std::vector<double>& v);

// A fitted model: its coefficients and E for the sorted observations.
struct AjusteDemanda {
    int Modelo = Lineal;
    double CoefA = 0, CoefB = 0, CoefR = 0;
    double CoefCuad[3] = {0, 0, 0};
    double R2Cuad = 0;
    double Potencial = 0;
    std::vector<double> DemandaEstimada;

    double Estimar(double x) const;
};

struct ResultadoAjuste {
    bool Hecho = false;
    std::string Mensaje;         // the refusal, when not done
    bool Deseleccionar = false;  // refused potential: no model stays selected
    AjusteDemanda Modelo;
};

// The model-specific checks and fit on the sorted observations.
ResultadoAjuste AjustarModelo(int modelo, const std::vector<double>& obsX, const std::vector<double>& obsQ,
                              double maxQ, double potencial);

// The line of coefficients and R2 written above the graph.
std::string LineaCoeficientes(const AjusteDemanda& a, const Separadores& sep);
// An estimate as column 3 shows it.
std::string TextoEstimacion(double e, const Separadores& sep);

// True when a cell (i, 1) or (i, 2) of rows 1..n is empty after trimming blanks.
bool TablaIncompleta(const std::vector<FilaDemanda>& filas);

// Everything that choosing (or refitting) model k does to the window.
struct EstimacionDemanda {
    std::vector<std::string> Mensajes;  // in the order they are shown
    bool Iniciada = false;              // EstimacionHecha was set to 0 and the estimates emptied
    bool Deseleccionar = false;
    bool HayDibujo = false;  // the graph was drawn again: Trazos is its new content
    DibujoGrafica Trazos;
    bool Hecha = false;  // the fit succeeded: the fields below hold it
    AjusteDemanda Modelo;
    SerieEstimada Serie;
    std::vector<std::string> Columna3;  // in table order
    std::string Titulo;
};

struct EntradaEstimacion {
    std::vector<FilaDemanda> Filas;  // rows 1..n
    VariableExplicativa Variable;
    std::string Potencial;  // the text of the model's potential field
    double Ancho = AnchoGrafica, Alto = AltoGrafica;
    Separadores Sep;
    MedidaTexto Medida = AnchoTextoAproximado;
};

EstimacionDemanda EstimarDemanda(int modelo, const EntradaEstimacion& e);
