#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The transportation problem of up to 4 origins and 5 destinations, solved one "CONTINUAR" at a
// time: the north-west corner solution first, then the stepping-stone method.
constexpr int MaxOrigenes = 4;
constexpr int MaxDestinos = 5;

// A value of the problem; empty while it was never set (it counts as 0).
using Valor = std::optional<double>;
using Casilla = std::pair<int, int>;  // (row, column), 1-based

// What one step shows in the work window.
struct PasoTransporte {
    std::vector<std::string> Etiquetas;  // shipped-quantity labels, row by row ("" = blank)
    std::string Titulo;                  // "Solución nº 1 COSTE TOTAL:"
    std::string CosteTotal;              // plain text, shown beside the caption
    std::string Mensaje;                 // the message line
    bool Optima = false;                 // "CONTINUAR" is disabled
};

class ProblemaTransporte {
public:
    ProblemaTransporte() { Dimensionar(MaxOrigenes, MaxDestinos); }

    // Re-creates every array empty for m origins and n destinations (2..4, 2..5).
    void Dimensionar(int m, int n);
    // A renewed or opened problem: the next step builds the north-west corner solution again.
    void Renovar();

    int NumOrigenes() const { return m_; }
    int NumDestinos() const { return n_; }
    int NumSolucion() const { return numSolucion_; }
    bool Degenerada() const { return degenerada_; }

    Valor Oferta(int i) const { return oferta_[i]; }
    Valor Demanda(int j) const { return demanda_[j]; }
    Valor Coste(int i, int j) const { return coste_[i][j]; }
    Valor Envio(int i, int j) const { return envioFijado_[i][j] ? Valor(envio_[i][j]) : std::nullopt; }
    void FijarOferta(int i, double v) { oferta_[i] = v; }
    void FijarDemanda(int j, double v) { demanda_[j] = v; }
    void FijarCoste(int i, int j, double v) { coste_[i][j] = v; }
    void FijarEnvio(int i, int j, double v) {
        envio_[i][j] = v;
        envioFijado_[i][j] = true;
    }

    // The shipped-quantity label of a cell: its quantity when greater than 0, otherwise blank.
    std::string Etiqueta(int i, int j) const;

    // One step: show the solution, evaluate the empty cells, then declare the optimum or move.
    PasoTransporte Calcular();

private:
    double C(int i, int j) const { return coste_[i][j].value_or(0); }
    double E(int i, int j) const { return envio_[i][j]; }
    bool Ocupada(int i, int j) const { return E(i, j) > 0; }
    bool Dentro(const Casilla& c) const {
        return c.first >= 1 && c.first <= m_ && c.second >= 1 && c.second <= n_;
    }
    void EsquinaNoroeste();
    void Registrar(int i, int j, double v, int k, int l);
    void PasoRectangulos();
    void PasoCadenas(bool porColumna);
    double CosteLazo(const std::vector<Casilla>& lazo) const;
    void CompletarBase();
    void EvaluarRestantes();
    std::vector<Casilla> LazoGeneral(int i, int j) const;
    std::vector<Casilla> ConstruirCircuito(int r0, int c0) const;
    bool CircuitoValido(const std::vector<Casilla>& circuito) const;
    double Theta(const std::vector<Casilla>& circuito) const;
    bool PivotarBase(int& r0, int& c0);
    bool SinLazoOcupado(const std::vector<Casilla>& circuito, double theta) const;

    int m_ = 0, n_ = 0;
    Valor oferta_[MaxOrigenes + 1];
    Valor demanda_[MaxDestinos + 1];
    Valor coste_[MaxOrigenes + 1][MaxDestinos + 1];
    double envio_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    bool envioFijado_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    double evaluacion_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    bool evaluada_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    int filaRuta_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    int columnaRuta_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    // A spanning tree of m + n - 1 cells over rows and columns holding every occupied cell (while
    // they form no loop); the rest are basic zeros, so every other cell has exactly one loop.
    bool basica_[MaxOrigenes + 1][MaxDestinos + 1] = {};
    // The loop of an empty cell that only the general search could evaluate in this step.
    std::vector<Casilla> lazo_[MaxOrigenes + 1][MaxDestinos + 1];
    std::vector<Casilla> circuito_;
    bool degenerada_ = false;
    int numSolucion_ = 0;
    bool solucionIniciada_ = false;
};
