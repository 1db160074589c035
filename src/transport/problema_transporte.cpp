#include "transport/problema_transporte.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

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

// The loop of empty cell (i, j) through occupied cells, found as the path from its column to its
// row in the graph whose edges are the occupied cells; empty when there is none.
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
            if (previo[size_t(otro)] >= 0 || !Ocupada(fila, col)) continue;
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
// evaluated by the general loop search, so no cheaper solution is declared optimal.
void ProblemaTransporte::EvaluarRestantes() {
    for (int i = 1; i <= m_; ++i)
        for (int j = 1; j <= n_; ++j) {
            if (Ocupada(i, j) || evaluada_[i][j]) continue;
            std::vector<Casilla> lazo = LazoGeneral(i, j);
            if (lazo.empty()) continue;
            double v = 0;
            for (size_t p = 0; p < lazo.size(); ++p) v += (p % 2 ? -1 : 1) * C(lazo[p].first, lazo[p].second);
            evaluacion_[i][j] = v;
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
    if (menor >= 0 || r0 == 0) {
        paso.Mensaje = "SOLUCION OPTIMA  ";
        paso.Optima = true;
        return paso;
    }

    circuito_ = ConstruirCircuito(r0, c0);
    if (!CircuitoValido(circuito_)) {
        std::vector<Casilla> lazo = LazoGeneral(r0, c0);
        if (!lazo.empty()) circuito_ = std::move(lazo);
    }
    // θ: the least quantity among the cells the walk lowers. A cell listed both at an odd and at
    // an even position ends unchanged, so it does not limit θ (else no cell would leave the
    // solution and the next evaluation would run over a loop of occupied cells).
    std::map<Casilla, int> cambio;
    for (size_t p = 0; p < circuito_.size(); ++p) cambio[circuito_[p]] += p % 2 ? -1 : 1;
    double theta = 1e30;
    for (const auto& [casilla, signo] : cambio)
        if (signo < 0) theta = std::min(theta, E(casilla.first, casilla.second));
    for (size_t p = 0; p < circuito_.size(); ++p) {
        auto [i, j] = circuito_[p];
        FijarEnvio(i, j, E(i, j) + (p % 2 ? -theta : theta));
    }
    paso.Mensaje = "Mejora posible: pasar " + TextoNumero(theta) + " unidades por la casilla " +
                   std::to_string(r0) + ":" + std::to_string(c0);
    solucionIniciada_ = true;
    return paso;
}
