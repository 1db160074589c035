#include "media_plan/plan_medios.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "media_plan/fraccion.h"

namespace {

// Tolerances of the method, as fractions so that exact and double runs compare alike.
template <class N>
N Pivote() {
    return N(1) / N(100000);
}  // least entry that may leave a row
template <class N>
N CasiEntero() {
    return N(1) / N(10000);
}  // distance that counts as whole
template <class N>
N FuenteMinima() {
    return N(1) / N(1000);
}  // least fraction of a cut's source
constexpr int LimiteCortes = 100;
// The linear phase follows the most negative entry; after this many pivots it switches to
// Bland's rule (first negative entry, ties by lowest basic column), which cannot cycle.
constexpr int PivotesAntesDeBland = 200;
// Safety stops for the double run of values near overflow: never reached otherwise.
constexpr int LimitePivotesLineales = 5000;
constexpr int LimitePivotesDuales = 20000;
// Exact runs take whole data up to this size; larger or fractional data are solved in doubles.
constexpr double MayorExacto = 1e12;

const char* const NoAcotada = "Funci¢n objetivo no acotada   ";
const char* const NoFactible = "No existe soluci¢n factible";
const char* const CorteNoFactible = "No existe soluci¢n factible  ";

std::string NoConverge(int iteraciones) {
    return "No converge a solución óptima con " + std::to_string(iteraciones) + " iteraciones";
}

// A matrix addressed from (0, 0) to (filas, columnas) inclusive, as the system's arrays are.
template <class N>
class Matriz {
public:
    Matriz(int filas, int columnas) : columnas_(columnas + 1), v_(size_t(filas + 1) * size_t(columnas + 1)) {}
    N& operator()(int f, int c) { return v_[size_t(f) * size_t(columnas_) + size_t(c)]; }

private:
    int columnas_;
    std::vector<N> v_;
};

// The run of "&PROCESAR" once the data have passed the checks, in the number type N.
template <class N>
class Simplex {
public:
    Simplex(const DatosPlan& d, N penalizacion);
    void FaseLineal(std::vector<std::string>& mensajes);
    std::vector<double> FaseEntera(std::vector<std::string>& mensajes);
    int Cortes() const { return cortes_; }

private:
    void Construir(const DatosPlan& d, N m);
    bool Iterar(int ultimaEntrante, std::vector<std::string>& mensajes);
    int Entrante(int ultima, bool bland);
    int Saliente(int col, bool bland, N& menor);
    void Pivotar(int fila, int col);
    bool SacarArtificiales();
    int ConstruirTablaEntera();
    bool Entera();
    void Cortar();
    bool ResolverCorte(std::vector<std::string>& mensajes, int& pivotes);
    void PivotarDual(int fila, int col);

    int n_, L_, G_, R_, NC_, A0_, K_ = 0;
    std::vector<int> tipoRestriccion_, base_;
    std::vector<N> coefObjetivo_;
    Matriz<N> tabla_;
    Matriz<N> entera_;
    std::vector<N> f_;
    int fuente_ = 1;
    int cortes_ = 0;
};

int Contar(const DatosPlan& d, double Medio::*campo) {
    return int(
        std::count_if(d.Medios.begin(), d.Medios.end(), [campo](const Medio& m) { return m.*campo > 0; }));
}

template <class N>
N Numero(double v) {
    if constexpr (std::is_same_v<N, double>)
        return v;
    else
        return N(std::int64_t(v));
}

template <class N>
Simplex<N>::Simplex(const DatosPlan& d, N penalizacion)
    : n_(int(d.Medios.size())),
      L_(1 + Contar(d, &Medio::MaxInserciones)),
      G_(Contar(d, &Medio::MinInserciones)),
      R_(L_ + G_),
      NC_(n_ + L_ + 2 * G_),
      A0_(n_ + G_ + L_ + 1),
      tipoRestriccion_(size_t(R_ + 1)),
      base_(size_t(R_ + 1)),
      coefObjetivo_(size_t(NC_ + 1)),
      tabla_(R_ + 1, NC_ + 1),
      entera_(A0_ + 1, NC_ + 1),
      f_(size_t(A0_ + 1)) {
    Construir(d, penalizacion);
}

// Rows: the budget, the maxima and the minima in medium order; objective row R + 1. Columns: the
// x_j, the surpluses of the ≥ rows, the slacks of the ≤ rows, the artificials of the ≥ rows, the
// right-hand side.
template <class N>
void Simplex<N>::Construir(const DatosPlan& d, N m) {
    const int rhs = NC_ + 1, obj = R_ + 1;
    int r = 1;
    tipoRestriccion_[1] = 1;
    tabla_(1, rhs) = Numero<N>(d.Presupuesto);
    for (int j = 1; j <= n_; ++j) tabla_(1, j) = Numero<N>(d.Medios[size_t(j - 1)].CosteInsercion);
    for (int j = 1; j <= n_; ++j)
        if (const double maximo = d.Medios[size_t(j - 1)].MaxInserciones; maximo > 0) {
            tipoRestriccion_[++r] = 1;
            tabla_(r, j) = 1;
            tabla_(r, rhs) = Numero<N>(maximo);
        }
    for (int j = 1; j <= n_; ++j)
        if (const double minimo = d.Medios[size_t(j - 1)].MinInserciones; minimo > 0) {
            tipoRestriccion_[++r] = 2;
            tabla_(r, j) = 1;
            tabla_(r, rhs) = Numero<N>(minimo);
        }
    for (int fila = 1, menor = 0, mayor = 0; fila <= R_; ++fila) {
        if (tipoRestriccion_[fila] == 1) {
            base_[fila] = n_ + G_ + ++menor;
            tabla_(fila, base_[fila]) = 1;
        } else {
            ++mayor;
            base_[fila] = A0_ + mayor - 1;
            tabla_(fila, base_[fila]) = 1;
            tabla_(fila, n_ + mayor) = -1;
        }
    }
    for (int j = 1; j <= n_; ++j) {
        coefObjetivo_[size_t(j)] = Numero<N>(d.Medios[size_t(j - 1)].Audiencia);
        tabla_(obj, j) = -coefObjetivo_[size_t(j)];
    }
    for (int col = A0_; col <= NC_; ++col) coefObjetivo_[size_t(col)] = -m;
    for (int fila = L_ + 1; fila <= R_; ++fila) {
        for (int col = 1; col <= n_ + G_; ++col) tabla_(obj, col) -= m * tabla_(fila, col);
        tabla_(obj, rhs) -= m * tabla_(fila, rhs);
    }
}

template <class N>
int Simplex<N>::Entrante(int ultima, bool bland) {
    int entrante = 0;
    N menor = 0;
    for (int col = 1; col <= ultima; ++col)
        if (const N v = tabla_(R_ + 1, col); v < menor) {
            entrante = col;
            menor = v;
            if (bland) break;
        }
    return entrante;
}

template <class N>
int Simplex<N>::Saliente(int col, bool bland, N& menor) {
    int saliente = 0;
    menor = N(100000000000LL);
    for (int r = 1; r <= R_; ++r) {
        if (!(tabla_(r, col) > Pivote<N>())) continue;
        const N razon = tabla_(r, NC_ + 1) / tabla_(r, col);
        if (razon < menor || (bland && saliente && razon == menor && base_[r] < base_[saliente])) {
            menor = razon;
            saliente = r;
        }
    }
    return saliente;
}

template <class N>
void Simplex<N>::Pivotar(int fila, int col) {
    const N p = tabla_(fila, col);
    for (int k = 1; k <= NC_ + 1; ++k) tabla_(fila, k) /= p;
    base_[fila] = col;
    for (int r = 1; r <= R_ + 1; ++r) {
        if (r == fila) continue;
        const N factor = tabla_(r, col);
        if (factor == N(0)) continue;
        for (int k = 1; k <= NC_ + 1; ++k) tabla_(r, k) -= factor * tabla_(fila, k);
    }
}

// Simplex pivots over the entering columns 1..ultimaEntrante until the objective row has no
// negative entry; false when the run ended otherwise (unbounded or not converging).
template <class N>
bool Simplex<N>::Iterar(int ultimaEntrante, std::vector<std::string>& mensajes) {
    for (int pivotes = 0;; ++pivotes) {
        if (pivotes == LimitePivotesLineales) {
            mensajes.push_back(NoConverge(LimitePivotesLineales));
            return false;
        }
        const bool bland = pivotes >= PivotesAntesDeBland;
        const int col = Entrante(ultimaEntrante, bland);
        if (!col) return true;
        N menor;
        const int fila = Saliente(col, bland, menor);
        if (!(menor <= N(1000000000))) {
            mensajes.push_back(NoAcotada);
            return false;
        }
        Pivotar(fila, col);
    }
}

// An artificial variable left in the basis at level 0 would have no row in the integer phase, so
// its constraint could be lost by a cut: it is pivoted out on a real column (a degenerate pivot,
// no value changes), and the objective row is then made optimal again without artificials.
template <class N>
bool Simplex<N>::SacarArtificiales() {
    bool sacada = false;
    for (int r = 1; r <= R_; ++r) {
        if (base_[r] < A0_) continue;
        for (int col = 1; col < A0_; ++col)
            if (Abs(tabla_(r, col)) > Pivote<N>()) {
                Pivotar(r, col);
                sacada = true;
                break;
            }
    }
    return sacada;
}

template <class N>
void Simplex<N>::FaseLineal(std::vector<std::string>& mensajes) {
    bool optima = Iterar(NC_, mensajes);
    bool factible = true;
    for (int r = 1; r <= R_; ++r)
        if (base_[r] >= A0_ && tabla_(r, NC_ + 1) > Pivote<N>()) factible = false;
    if (!factible) mensajes.push_back(NoFactible);
    if (optima && factible && SacarArtificiales()) Iterar(A0_ - 1, mensajes);
}

// The column tableau: row 1 the objective, row 1 + v variable v, row 1 + A0 the cut; column 1
// the values, column 1 + k the k-th non-basic variable. Artificial variables are left out.
template <class N>
int Simplex<N>::ConstruirTablaEntera() {
    N valor = 0;
    for (int r = 1; r <= R_; ++r) valor += tabla_(r, NC_ + 1) * coefObjetivo_[size_t(base_[r])];
    entera_(1, 1) = valor;
    for (int r = 1; r <= R_; ++r)
        if (base_[r] < A0_) entera_(1 + base_[r], 1) = tabla_(r, NC_ + 1);
    int k = 0;
    for (int col = 1; col < A0_; ++col) {
        if (std::find(base_.begin() + 1, base_.end(), col) != base_.end()) continue;
        ++k;
        entera_(1, 1 + k) = tabla_(R_ + 1, col);
        for (int r = 1; r <= R_; ++r)
            if (base_[r] < A0_) entera_(1 + base_[r], 1 + k) = tabla_(r, col);
        entera_(1 + col, 1 + k) = -1;
    }
    return k;
}

// Fractional parts of the variables' values; true when every value counts as whole.
template <class N>
bool Simplex<N>::Entera() {
    bool entera = true;
    for (int v = 1; v < A0_; ++v) {
        const N valor = entera_(1 + v, 1);
        N f = valor - Suelo(valor);
        if (Suelo(valor + CasiEntero<N>()) != Suelo(valor) || f < CasiEntero<N>()) f = 0;
        f_[size_t(v)] = f;
        if (f > N(0)) entera = false;
    }
    return entera;
}

// Gomory's fractional cut from the variable with the greatest fractional part.
template <class N>
void Simplex<N>::Cortar() {
    N mayor = FuenteMinima<N>();
    int fuente = 0;
    for (int v = 1; v < A0_; ++v)
        if (f_[size_t(v)] >= mayor && (fuente == 0 || f_[size_t(v)] > mayor)) {
            mayor = f_[size_t(v)];
            fuente = v;
        }
    if (fuente) fuente_ = 1 + fuente;
    for (int k = 1; k <= K_ + 1; ++k) {
        const N entrada = entera_(fuente_, k);
        N f = entrada - Suelo(entrada);
        if (f < -CasiEntero<N>()) f += 1;
        entera_(1 + A0_, k) = -f;
    }
}

template <class N>
void Simplex<N>::PivotarDual(int fila, int col) {
    const int filas = A0_ + 1, columnas = K_ + 1;
    const N p = entera_(fila, col);
    for (int r = 1; r <= filas; ++r) {
        if (r == fila) continue;
        const N factor = entera_(r, col) / p;
        if (factor == N(0)) continue;
        for (int k = 1; k <= columnas; ++k)
            if (k != col) entera_(r, k) -= entera_(fila, k) * factor;
    }
    for (int k = 1; k <= columnas; ++k) entera_(fila, k) = 0;
    for (int r = 1; r <= filas; ++r)
        if (r != fila) entera_(r, col) = -entera_(r, col) / p;
    entera_(fila, col) = -1;
}

// Dual simplex steps until no variable is negative; false when the pivot limit was reached.
template <class N>
bool Simplex<N>::ResolverCorte(std::vector<std::string>& mensajes, int& pivotes) {
    for (;;) {
        int fila = 0;
        N menor = -N(1) / N(10000000000LL);
        for (int r = 2; r <= A0_ + 1; ++r)
            if (entera_(r, 1) < menor) {
                menor = entera_(r, 1);
                fila = r;
            }
        if (!fila) return true;
        int col = 0;
        N razon = 0;
        for (int k = 2; k <= K_ + 1; ++k)
            if (entera_(fila, k) < N(0))
                if (const N q = Abs(entera_(1, k) / entera_(fila, k)); !col || q < razon) {
                    razon = q;
                    col = k;
                }
        if (!col) {
            mensajes.push_back(CorteNoFactible);
            return true;
        }
        if (++pivotes > LimitePivotesDuales) {
            mensajes.push_back(NoConverge(LimitePivotesDuales));
            return false;
        }
        PivotarDual(fila, col);
    }
}

template <class N>
std::vector<double> Simplex<N>::FaseEntera(std::vector<std::string>& mensajes) {
    K_ = ConstruirTablaEntera();
    for (int pivotes = 0; !Entera(); ++cortes_) {
        Cortar();
        if (cortes_ > LimiteCortes) {
            mensajes.push_back(NoConverge(LimiteCortes));
            break;
        }
        if (!ResolverCorte(mensajes, pivotes)) break;
    }
    std::vector<double> x;
    for (int j = 1; j <= n_; ++j) {
        const double v = Valor(entera_(1 + j, 1));
        x.push_back(v < 0.0001 ? 0 : v);
    }
    return x;
}

// The messages, insertions and cuts of a run in the number type N.
template <class N>
void Resolver(const DatosPlan& d, N penalizacion, ResultadoPlan& r) {
    Simplex<N> s(d, penalizacion);
    s.FaseLineal(r.Mensajes);
    r.Inserciones = s.FaseEntera(r.Mensajes);
    r.Cortes = s.Cortes();
}

// Whole data of a moderate size are solved exactly; should a value outgrow the fractions, and
// for any other data, the run is made in doubles.
void Resolver(const DatosPlan& d, ResultadoPlan& r) {
    const double m = std::ceil(Penalizacion(d));
    bool exacto = m <= MayorExacto && d.Presupuesto <= MayorExacto;
    for (const Medio& x : d.Medios)
        for (double v : {x.Audiencia, x.CosteInsercion, x.MinInserciones, x.MaxInserciones})
            if (!(v <= MayorExacto && v >= 0 && v == std::floor(v))) exacto = false;
    if (exacto) {
        Fraccion::Rearmar();
        Resolver(d, Fraccion(std::int64_t(m)), r);
        if (!Fraccion::Desborde()) return;
        r = ResultadoPlan();
    }
    Resolver(d, m, r);
}

// The checks of "&PROCESAR" in order; the first that fails gives its message.
std::optional<std::string> Comprobar(const DatosPlan& d) {
    if (!(d.Presupuesto > 0)) return "FALTA DATO DEL PRESUPUESTO TOTAL";
    for (const Medio& m : d.Medios)
        if (!(m.CosteInsercion > 0)) return "FALTA DATO DE COSTE POR INSERCION O EL COSTE ES NULO";
    double costeMinimos = 0;
    for (const Medio& m : d.Medios) {
        if (!(m.MinInserciones > 0)) continue;
        if (m.MaxInserciones > 0 && m.MinInserciones > m.MaxInserciones)
            return "EL MINIMO DE INSERCIONES NO PUEDE SER SUPERIOR AL MAXIMO";
        costeMinimos += m.CosteInsercion * m.MinInserciones;
    }
    if (costeMinimos > d.Presupuesto) return "REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO";
    for (const Medio& m : d.Medios)
        if (!(m.Audiencia > 0)) return " FALTA DATO DE AUDIENCIA DEL MEDIO";
    return std::nullopt;
}

}  // namespace

double Penalizacion(const DatosPlan& datos) {
    double porEuro = 0, coste = 0;
    for (const Medio& m : datos.Medios) {
        porEuro = std::max(porEuro, m.Audiencia / m.CosteInsercion);
        coste = std::max(coste, m.CosteInsercion);
    }
    return std::max(999.0, 2 * porEuro * coste);
}

ResultadoPlan ResolverPlan(const DatosPlan& datos, const Separadores& sep) {
    ResultadoPlan r;
    if (auto mensaje = Comprobar(datos)) {
        r.Mensajes.push_back(*mensaje);
        return r;
    }
    Resolver(datos, r);
    double inversion = 0, impactos = 0;
    for (size_t j = 0; j < datos.Medios.size(); ++j) {
        const Medio& m = datos.Medios[j];
        const double x = r.Inserciones[j];
        r.Filas.push_back({Formato(x, "###,###,###,##0", sep),
                           Formato(m.CosteInsercion * x, "###,###,###,###,##0", sep),
                           Formato(m.Audiencia * x, "###,###,###,##0", sep)});
        inversion += m.CosteInsercion * x;
        impactos += m.Audiencia * x;
    }
    r.TotalInversion = Formato(inversion, "###,###,###,##0", sep);
    r.TotalImpactos = Formato(impactos, "###,###,###,##0", sep);
    r.Escrito = true;
    return r;
}

std::optional<std::string> CostePorMil(double audiencia, double coste, const Separadores& sep) {
    if (!(audiencia > 0 && coste > 0)) return std::nullopt;
    return Formato(coste / audiencia, "###,##0.0000", sep);
}
