#include "transport/problema_transporte.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <tuple>

#include "shell/formato.h"

void ProblemaTransporte::Dimensionar(int m, int n) {
    m_ = std::clamp(m, 2, MaxOrigenes);
    n_ = std::clamp(n, 2, MaxDestinos);
    for (int i = 0; i <= MaxOrigenes; ++i) {
        oferta_[i].reset();
        for (int j = 0; j <= MaxDestinos; ++j) {
            coste_[i][j].reset();
            envio_[i][j] = 0;
            envioFijado_[i][j] = false;
            evaluacion_[i][j] = 0;
            evaluada_[i][j] = false;
            filaRuta_[i][j] = columnaRuta_[i][j] = 0;
            basica_[i][j] = false;
            lazo_[i][j].clear();
        }
    }
    for (Valor& d : demanda_) d.reset();
    circuito_.clear();
    degenerada_ = false;
}

void ProblemaTransporte::Renovar() {
    numSolucion_ = 0;
    solucionIniciada_ = false;
}

std::string ProblemaTransporte::Etiqueta(int i, int j) const {
    return Ocupada(i, j) ? TextoNumero(E(i, j)) : std::string();
}

void ProblemaTransporte::EsquinaNoroeste() {
    double servido[MaxDestinos + 1] = {};  // shipped so far to each destination by earlier rows
    for (int i = 1; i <= m_; ++i) {
        double r = oferta_[i].value_or(0);
        for (int j = 1; j <= n_; ++j) {
            const double d = demanda_[j].value_or(0) - servido[j];
            const double q = r > d ? d : r;
            FijarEnvio(i, j, q);
            servido[j] += q;
            r -= q;
        }
    }
}

void ProblemaTransporte::Registrar(int i, int j, double v, int k, int l) {
    evaluacion_[i][j] = v;
    evaluada_[i][j] = true;
    filaRuta_[i][j] = k;
    columnaRuta_[i][j] = l;
}

// Pass A: loops that are a rectangle (in a degenerate solution also one with an empty corner).
void ProblemaTransporte::PasoRectangulos() {
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j) {
            if (Ocupada(i, j)) continue;
            for (int k = 1; k <= m_; ++k)
                for (int l = 1; l <= n_; ++l) {
                    if (k == i || l == j) continue;
                    if (!Ocupada(i, l) || !Ocupada(k, j)) continue;
                    // (b): the fourth corner empty, only while the cell has no record yet.
                    if (Ocupada(k, l) || (degenerada_ && !evaluada_[i][j]))
                        Registrar(i, j, C(i, j) - C(i, l) + C(k, l) - C(k, j), k, l);
                }
        }
}

// Passes B and C: a rectangle added to the loop of an evaluated empty cell in the same column
// (porColumna) or in the same row.
void ProblemaTransporte::PasoCadenas(bool porColumna) {
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j) {
            if (Ocupada(i, j) || evaluada_[i][j]) continue;
            for (int k = 1; k <= m_ && !evaluada_[i][j]; ++k)
                for (int l = 1; l <= n_ && !evaluada_[i][j]; ++l) {
                    if (k == i || l == j) continue;
                    if (porColumna && !Ocupada(k, j) && evaluada_[k][j] && Ocupada(i, l) && Ocupada(k, l))
                        Registrar(i, j, evaluacion_[k][j] + C(i, j) - C(i, l) + C(k, l) - C(k, j), k, l);
                    if (!porColumna && !Ocupada(i, l) && evaluada_[i][l] && Ocupada(k, j) && Ocupada(k, l))
                        Registrar(i, j, evaluacion_[i][l] + C(i, j) - C(k, j) + C(k, l) - C(i, l), k, l);
                }
        }
}

namespace {

// Rounding margin below which a loop's cost change counts as none.
constexpr double Tolerancia = 1e-9;

// Groups of rows (1..m) and columns (m + 1..m + n) joined by cells.
class Grupos {
public:
    Grupos() { std::iota(std::begin(grupo_), std::end(grupo_), 0); }
    // Joins a row and a column; false when they were already in one group (a loop closes).
    bool Unir(int fila, int columna) {
        const int a = Raiz(fila), b = Raiz(columna);
        grupo_[a] = b;
        return a != b;
    }

private:
    int Raiz(int x) {
        while (grupo_[x] != x) x = grupo_[x] = grupo_[grupo_[x]];
        return x;
    }
    int grupo_[MaxOrigenes + MaxDestinos + 1];
};

}  // namespace

// The cost change per unit moved along a loop: its signed sum of unit costs.
double ProblemaTransporte::CosteLazo(const std::vector<Casilla>& lazo) const {
    double v = 0;
    for (size_t p = 0; p < lazo.size(); ++p) v += (p % 2 ? -1 : 1) * C(lazo[p].first, lazo[p].second);
    return v;
}

// Rebuilds the basis as a spanning tree: the occupied cells first, then the basic zeros it had,
// then any cell in row order, each one only if it joins two separate groups of rows and columns.
void ProblemaTransporte::CompletarBase() {
    Grupos grupos;
    bool nueva[MaxOrigenes + 1][MaxDestinos + 1] = {};
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int i = 1; i <= m_; ++i)
            for (int j = 1; j <= n_; ++j) {
                if (nueva[i][j] || (vuelta == 0 && !Ocupada(i, j)) || (vuelta == 1 && !basica_[i][j])) continue;
                nueva[i][j] = grupos.Unir(i, m_ + j);
            }
    std::copy(&nueva[0][0], &nueva[0][0] + sizeof nueva / sizeof(bool), &basica_[0][0]);
}

// The loop of non-basic cell (i, j): the path from its column to its row through the basis
// cells; empty for a basic cell.
std::vector<Casilla> ProblemaTransporte::LazoGeneral(int i, int j) const {
    // Nodes: rows 1..m, then columns as m + 1..m + n.
    const int inicio = m_ + j, destino = i;
    std::vector<int> previo(size_t(m_ + n_ + 1), -1);
    previo[size_t(inicio)] = inicio;
    std::deque<int> cola{inicio};
    while (!cola.empty() && previo[size_t(destino)] < 0) {
        const int nodo = cola.front();
        cola.pop_front();
        const bool esFila = nodo <= m_;
        for (int otro = esFila ? m_ + 1 : 1; otro <= (esFila ? m_ + n_ : m_); ++otro) {
            const int fila = esFila ? nodo : otro, col = esFila ? otro - m_ : nodo - m_;
            if (previo[size_t(otro)] >= 0 || !basica_[fila][col] || (fila == i && col == j)) continue;
            previo[size_t(otro)] = nodo;
            cola.push_back(otro);
        }
    }
    if (previo[size_t(destino)] < 0) return {};
    std::vector<Casilla> lazo{{i, j}};
    for (int nodo = destino; nodo != inicio; nodo = previo[size_t(nodo)]) {
        const int antes = previo[size_t(nodo)];
        lazo.push_back(nodo <= m_ ? Casilla{nodo, antes - m_} : Casilla{antes, nodo - m_});
    }
    // The walk went from row i back to column j; the loop leaves (i, j) along column j.
    std::reverse(lazo.begin() + 1, lazo.end());
    return lazo;
}

// The empty cells that the three passes could not reach (their loop needs more rectangles) are
// evaluated along their loop in the basis, so no cheaper solution is declared optimal.
void ProblemaTransporte::EvaluarRestantes() {
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j) {
            if (Ocupada(i, j) || evaluada_[i][j] || basica_[i][j]) continue;
            std::vector<Casilla> lazo = LazoGeneral(i, j);
            evaluacion_[i][j] = CosteLazo(lazo);
            evaluada_[i][j] = true;
            lazo_[i][j] = std::move(lazo);
        }
}

// The entering cell's loop, undoing the chaining of the passes two levels deep.
std::vector<Casilla> ProblemaTransporte::ConstruirCircuito(int r0, int c0) const {
    if (!lazo_[r0][c0].empty()) return lazo_[r0][c0];
    std::vector<Casilla> circuito{{r0, c0}};
    std::function<void(Casilla, int)> anadir = [&](Casilla x, int nivel) {
        if (!Dentro(x)) return;  // a route never recorded in this problem
        if (nivel == 2 || Ocupada(x.first, x.second)) {
            circuito.push_back(x);
            return;
        }
        const int K = filaRuta_[x.first][x.second], L = columnaRuta_[x.first][x.second];
        anadir({K, x.second}, nivel + 1);
        anadir({K, L}, nivel + 1);
        anadir({x.first, L}, nivel + 1);
    };
    const int k0 = filaRuta_[r0][c0], l0 = columnaRuta_[r0][c0];
    for (Casilla esquina : {Casilla{k0, c0}, Casilla{k0, l0}, Casilla{r0, l0}}) anadir(esquina, 0);
    return circuito;
}

// A loop that moves θ units keeps every row and column total and changes each cell by at most θ.
bool ProblemaTransporte::CircuitoValido(const std::vector<Casilla>& circuito) const {
    if (circuito.size() < 4 || circuito.size() % 2) return false;
    std::map<Casilla, int> celdas;
    std::map<int, int> filas, columnas;
    for (size_t p = 0; p < circuito.size(); ++p) {
        const int signo = p % 2 ? -1 : 1;
        celdas[circuito[p]] += signo;
        filas[circuito[p].first] += signo;
        columnas[circuito[p].second] += signo;
    }
    auto nulo = [](const auto& par) { return par.second == 0; };
    return std::all_of(filas.begin(), filas.end(), nulo) &&
           std::all_of(columnas.begin(), columnas.end(), nulo) &&
           std::all_of(celdas.begin(), celdas.end(),
                       [](const auto& par) { return std::abs(par.second) <= 1; });
}

// The quantity a loop can move while it lowers the cost: the least quantity among the cells it
// lowers (a cell listed both at an odd and at an even position ends unchanged and does not limit
// it); 0 when the loop is not sound or does not lower the cost.
double ProblemaTransporte::Theta(const std::vector<Casilla>& circuito) const {
    if (!CircuitoValido(circuito) || CosteLazo(circuito) >= -Tolerancia)
        return 0;
    std::map<Casilla, int> cambio;
    for (size_t p = 0; p < circuito.size(); ++p) cambio[circuito[p]] += p % 2 ? -1 : 1;
    double theta = 1e30;
    for (const auto& [casilla, signo] : cambio)
        if (signo < 0) theta = std::min(theta, E(casilla.first, casilla.second));
    return theta;
}

// The stepping-stone method over the basis, in Bland's order so that it never cycles: the first
// non-basic cell whose loop lowers the cost enters, the first of the cells that would empty
// leaves. Moves of 0 units (a basic zero leaves) only change the basis and go on. False when no
// loop lowers the cost: the solution is optimal.
bool ProblemaTransporte::PivotarBase(int& r0, int& c0) {
    constexpr int MaxPivotes = 1000;  // a guard against rounding; Bland's order ends far sooner
    for (int pivote = 0; pivote < MaxPivotes; ++pivote) {
        std::vector<Casilla> lazo;
        for (int i = 1; i <= m_ && lazo.empty(); ++i)
            for (int j = 1; j <= n_ && lazo.empty(); ++j)
                if (!basica_[i][j]) {
                    lazo = LazoGeneral(i, j);
                    if (CosteLazo(lazo) >= -Tolerancia) lazo.clear();
                }
        if (lazo.empty()) return false;
        Casilla sale = lazo[1];
        for (size_t p = 3; p < lazo.size(); p += 2) {
            const Casilla& x = lazo[p];
            if (E(x.first, x.second) < E(sale.first, sale.second) ||
                (E(x.first, x.second) == E(sale.first, sale.second) && x < sale))
                sale = x;
        }
        basica_[lazo[0].first][lazo[0].second] = true;
        basica_[sale.first][sale.second] = false;
        if (E(sale.first, sale.second) > 0) {
            std::tie(r0, c0) = lazo[0];
            circuito_ = std::move(lazo);
            return true;
        }
    }
    return false;
}

// True when moving θ units along the loop leaves the occupied cells without a loop among them,
// as a basis holds them; a loop of occupied cells would escape the evaluation by the basis.
bool ProblemaTransporte::SinLazoOcupado(const std::vector<Casilla>& circuito, double theta) const {
    double envio[MaxOrigenes + 1][MaxDestinos + 1];
    std::copy(&envio_[0][0], &envio_[0][0] + sizeof envio / sizeof(double), &envio[0][0]);
    for (size_t p = 0; p < circuito.size(); ++p) envio[circuito[p].first][circuito[p].second] += p % 2 ? -theta : theta;
    Grupos grupos;
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j)
            if (envio[i][j] > 0 && !grupos.Unir(i, m_ + j)) return false;
    return true;
}

PasoTransporte ProblemaTransporte::Calcular() {
    if (!solucionIniciada_) EsquinaNoroeste();

    PasoTransporte paso;
    double total = 0;
    int ocupadas = 0;
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j) {
            paso.Etiquetas.push_back(Etiqueta(i, j));
            total += C(i, j) * E(i, j);
            ocupadas += Ocupada(i, j);
        }
    ++numSolucion_;
    paso.Titulo = "Solución nº " + std::to_string(numSolucion_) + " COSTE TOTAL:";
    paso.CosteTotal = TextoNumero(total);
    degenerada_ = ocupadas < m_ + n_ - 1;

    for (int i = 0; i <= MaxOrigenes; ++i)
        for (int j = 0; j <= MaxDestinos; ++j) {
            evaluacion_[i][j] = 0;
            evaluada_[i][j] = false;
            lazo_[i][j].clear();
        }
    PasoRectangulos();
    PasoCadenas(true);
    PasoCadenas(false);
    CompletarBase();
    EvaluarRestantes();

    double menor = 999;
    int r0 = 0, c0 = 0;
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j)
            if (evaluacion_[i][j] <= menor) {
                menor = evaluacion_[i][j];
                r0 = i;
                c0 = j;
            }
    double theta = 0;
    if (menor < 0 && r0 != 0) {
        circuito_ = ConstruirCircuito(r0, c0);
        if (!CircuitoValido(circuito_)) circuito_ = LazoGeneral(r0, c0);
        theta = Theta(circuito_);
        if (theta > 0 && !SinLazoOcupado(circuito_, theta)) theta = 0;
    }
    // In a degenerate solution the chosen loop may move nothing; the basis then finds the move.
    if (theta <= 0) {
        if (!PivotarBase(r0, c0)) {
            paso.Mensaje = "SOLUCION OPTIMA  ";
            paso.Optima = true;
            return paso;
        }
        theta = Theta(circuito_);
    }
    for (size_t p = 0; p < circuito_.size(); ++p) {
        auto [i, j] = circuito_[p];
        FijarEnvio(i, j, E(i, j) + (p % 2 ? -theta : theta));
    }
    paso.Mensaje = "Mejora posible: pasar " + TextoNumero(theta) + " unidades por la casilla " +
                   std::to_string(r0) + ":" + std::to_string(c0);
    solucionIniciada_ = true;
    return paso;
}
