#include "media_plan/cortes_gomory.h"

#include <algorithm>

namespace {

// The linear phase follows the most negative entry; after this many pivots it switches to
// Bland's rule (first negative entry, ties by lowest basic column), which cannot cycle.
constexpr int PivotesAntesDeBland = 200;
// The dual steps of the cuts have no rule against cycling: past this many the cuts give way to
// branch and bound.
constexpr int LimitePivotesDuales = 2000;

const char* const NoAcotada = "Funci¢n objetivo no acotada   ";
const char* const NoFactible = "No existe soluci¢n factible";
const char* const CorteNoFactible = "No existe soluci¢n factible  ";

std::string NoConverge(int iteraciones) {
    return "No converge a solución óptima con " + std::to_string(iteraciones) + " iteraciones";
}

// A matrix addressed from (0, 0) to (filas, columnas) inclusive, as the system's arrays are.
class Matriz {
public:
    Matriz(int filas, int columnas) : columnas_(columnas + 1), v_(size_t(filas + 1) * size_t(columnas + 1)) {}
    mpq_class& operator()(int f, int c) { return v_[size_t(f) * size_t(columnas_) + size_t(c)]; }

private:
    int columnas_;
    std::vector<mpq_class> v_;
};

// Scratch numbers for RestarProducto, kept between calls so that it allocates nothing.
struct Borrador {
    mpz_class n, d;
};

// x -= a × b as one fraction reduced once: x = (xn·ad·bd − an·bn·xd) / (xd·ad·bd); whole numbers
// need no reduction at all.
void RestarProducto(mpq_class& x, const mpq_class& a, const mpq_class& b, Borrador& s) {
    mpz_ptr xn = mpq_numref(x.get_mpq_t()), xd = mpq_denref(x.get_mpq_t());
    mpz_srcptr an = mpq_numref(a.get_mpq_t()), ad = mpq_denref(a.get_mpq_t());
    mpz_srcptr bn = mpq_numref(b.get_mpq_t()), bd = mpq_denref(b.get_mpq_t());
    if (mpz_cmp_ui(xd, 1) == 0 && mpz_cmp_ui(ad, 1) == 0 && mpz_cmp_ui(bd, 1) == 0) {
        mpz_submul(xn, an, bn);
        return;
    }
    mpz_mul(s.d.get_mpz_t(), ad, bd);
    mpz_mul(s.n.get_mpz_t(), an, bn);
    mpz_mul(s.n.get_mpz_t(), s.n.get_mpz_t(), xd);
    mpz_mul(xn, xn, s.d.get_mpz_t());
    mpz_sub(xn, xn, s.n.get_mpz_t());
    mpz_mul(xd, xd, s.d.get_mpz_t());
    mpq_canonicalize(x.get_mpq_t());
}

class Simplex {
public:
    Simplex(const ModeloPlan& m, const mpq_class& penalizacion);
    bool FaseLineal();
    bool FaseEntera();
    std::vector<mpq_class> Inserciones();
    int Cortes() const { return cortes_; }
    const std::string& Mensaje() const { return mensaje_; }

private:
    void Avisar(const std::string& texto);
    void Construir(const ModeloPlan& m, const mpq_class& penalizacion);
    bool Iterar(int ultimaEntrante);
    int Entrante(int ultima, bool bland);
    int Saliente(int col, bool bland);
    void Pivotar(int fila, int col);
    bool SacarArtificiales();
    int ConstruirTablaEntera();
    bool Entera();
    void Cortar();
    bool ResolverCorte(int& pivotes);
    void PivotarDual(int fila, int col);

    int n_, L_, G_, R_, NC_, A0_, K_ = 0;
    std::vector<int> tipoRestriccion_, base_;
    std::vector<mpq_class> coefObjetivo_;
    Matriz tabla_;
    Matriz entera_;
    std::vector<mpq_class> f_;
    int cortes_ = 0;
    std::string mensaje_;
    Borrador t_;
};

int Contar(const ModeloPlan& m, bool (*cuenta)(const ModeloPlan&, size_t)) {
    int c = 0;
    for (size_t j = 0; j < m.Medios(); ++j) c += cuenta(m, j);
    return c;
}
bool ConMaximo(const ModeloPlan& m, size_t j) { return m.TieneMaximo[j]; }
bool ConMinimo(const ModeloPlan& m, size_t j) { return m.Minimo[j] > 0; }

Simplex::Simplex(const ModeloPlan& m, const mpq_class& penalizacion)
    : n_(int(m.Medios())),
      L_(1 + Contar(m, ConMaximo)),
      G_(Contar(m, ConMinimo)),
      R_(L_ + G_),
      NC_(n_ + L_ + 2 * G_),
      A0_(n_ + G_ + L_ + 1),
      tipoRestriccion_(size_t(R_ + 1)),
      base_(size_t(R_ + 1)),
      coefObjetivo_(size_t(NC_ + 1)),
      tabla_(R_ + 1, NC_ + 1),
      entera_(A0_ + 1, NC_ + 1),
      f_(size_t(A0_ + 1)) {
    Construir(m, penalizacion);
}

// Only the first message of a run is kept: the student sees one box, not one per repetition.
void Simplex::Avisar(const std::string& texto) {
    if (mensaje_.empty()) mensaje_ = texto;
}

// Rows: the budget, the maxima and the minima in medium order; objective row R + 1. Columns: the
// x_j, the surpluses of the ≥ rows, the slacks of the ≤ rows, the artificials of the ≥ rows, the
// right-hand side.
void Simplex::Construir(const ModeloPlan& m, const mpq_class& penalizacion) {
    const int rhs = NC_ + 1, obj = R_ + 1;
    int r = 1;
    tipoRestriccion_[1] = 1;
    tabla_(1, rhs) = m.Presupuesto;
    for (int j = 1; j <= n_; ++j) tabla_(1, j) = m.Coste[size_t(j - 1)];
    for (int j = 1; j <= n_; ++j)
        if (m.TieneMaximo[size_t(j - 1)]) {
            tipoRestriccion_[++r] = 1;
            tabla_(r, j) = 1;
            tabla_(r, rhs) = m.Maximo[size_t(j - 1)];
        }
    for (int j = 1; j <= n_; ++j)
        if (m.Minimo[size_t(j - 1)] > 0) {
            tipoRestriccion_[++r] = 2;
            tabla_(r, j) = 1;
            tabla_(r, rhs) = m.Minimo[size_t(j - 1)];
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
        coefObjetivo_[size_t(j)] = m.Audiencia[size_t(j - 1)];
        tabla_(obj, j) = -coefObjetivo_[size_t(j)];
    }
    for (int col = A0_; col <= NC_; ++col) coefObjetivo_[size_t(col)] = -penalizacion;
    for (int fila = L_ + 1; fila <= R_; ++fila) {
        for (int col = 1; col <= n_ + G_; ++col)
            RestarProducto(tabla_(obj, col), penalizacion, tabla_(fila, col), t_);
        RestarProducto(tabla_(obj, rhs), penalizacion, tabla_(fila, rhs), t_);
    }
}

int Simplex::Entrante(int ultima, bool bland) {
    int entrante = 0;
    for (int col = 1; col <= ultima; ++col)
        if (sgn(tabla_(R_ + 1, col)) < 0 && (!entrante || tabla_(R_ + 1, col) < tabla_(R_ + 1, entrante))) {
            entrante = col;
            if (bland) break;
        }
    return entrante;
}

// The row of least ratio among the positive entries of the column; 0 when there is none.
int Simplex::Saliente(int col, bool bland) {
    int saliente = 0;
    mpq_class menor, razon;
    for (int r = 1; r <= R_; ++r) {
        if (sgn(tabla_(r, col)) <= 0) continue;
        mpq_div(razon.get_mpq_t(), tabla_(r, NC_ + 1).get_mpq_t(), tabla_(r, col).get_mpq_t());
        if (!saliente || razon < menor || (bland && razon == menor && base_[r] < base_[saliente])) {
            menor = razon;
            saliente = r;
        }
    }
    return saliente;
}

void Simplex::Pivotar(int fila, int col) {
    const mpq_class p = tabla_(fila, col);
    for (int k = 1; k <= NC_ + 1; ++k)
        if (sgn(tabla_(fila, k)) != 0) tabla_(fila, k) /= p;
    base_[fila] = col;
    for (int r = 1; r <= R_ + 1; ++r) {
        if (r == fila || sgn(tabla_(r, col)) == 0) continue;
        const mpq_class factor = tabla_(r, col);
        for (int k = 1; k <= NC_ + 1; ++k)
            if (sgn(tabla_(fila, k)) != 0) RestarProducto(tabla_(r, k), factor, tabla_(fila, k), t_);
    }
}

// Simplex pivots over the entering columns 1..ultimaEntrante until the objective row has no
// negative entry; false when a column could grow without limit.
bool Simplex::Iterar(int ultimaEntrante) {
    for (int pivotes = 0;; ++pivotes) {
        const bool bland = pivotes >= PivotesAntesDeBland;
        const int col = Entrante(ultimaEntrante, bland);
        if (!col) return true;
        const int fila = Saliente(col, bland);
        if (!fila) {
            Avisar(NoAcotada);
            return false;
        }
        Pivotar(fila, col);
    }
}

// An artificial variable left in the basis at level 0 would have no row in the integer phase, so
// its constraint could be lost by a cut: it is pivoted out on a real column (a degenerate pivot,
// no value changes), and the objective row is then made optimal again without artificials.
bool Simplex::SacarArtificiales() {
    bool sacada = false;
    for (int r = 1; r <= R_; ++r) {
        if (base_[r] < A0_) continue;
        for (int col = 1; col < A0_; ++col)
            if (sgn(tabla_(r, col)) != 0) {
                Pivotar(r, col);
                sacada = true;
                break;
            }
    }
    return sacada;
}

// True when the linear optimum was reached with no artificial variable left positive.
bool Simplex::FaseLineal() {
    bool optima = Iterar(NC_);
    bool factible = true;
    for (int r = 1; r <= R_; ++r)
        if (base_[r] >= A0_ && sgn(tabla_(r, NC_ + 1)) > 0) factible = false;
    if (!factible) Avisar(NoFactible);
    if (optima && factible && SacarArtificiales()) optima = Iterar(A0_ - 1);
    return optima && factible;
}

// The column tableau: row 1 the objective, row 1 + v variable v, row 1 + A0 the cut; column 1
// the values, column 1 + k the k-th non-basic variable. Artificial variables are left out.
int Simplex::ConstruirTablaEntera() {
    mpq_class valor = 0;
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

// Fractional parts of the variables' values; true when every value is whole.
bool Simplex::Entera() {
    bool entera = true;
    for (int v = 1; v < A0_; ++v) {
        const mpq_class& valor = entera_(1 + v, 1);
        f_[size_t(v)] = valor - Suelo(valor);
        if (sgn(f_[size_t(v)]) != 0) entera = false;
    }
    return entera;
}

// Gomory's fractional cut from the variable with the greatest fractional part (the first on a tie).
void Simplex::Cortar() {
    int fuente = 1;
    for (int v = 2; v < A0_; ++v)
        if (f_[size_t(v)] > f_[size_t(fuente)]) fuente = v;
    for (int k = 1; k <= K_ + 1; ++k) {
        const mpq_class& entrada = entera_(1 + fuente, k);
        entera_(1 + A0_, k) = Suelo(entrada) - entrada;
    }
}

void Simplex::PivotarDual(int fila, int col) {
    const int filas = A0_ + 1, columnas = K_ + 1;
    const mpq_class p = entera_(fila, col);
    mpq_class factor;
    for (int r = 1; r <= filas; ++r) {
        if (r == fila || sgn(entera_(r, col)) == 0) continue;
        mpq_div(factor.get_mpq_t(), entera_(r, col).get_mpq_t(), p.get_mpq_t());
        for (int k = 1; k <= columnas; ++k)
            if (k != col && sgn(entera_(fila, k)) != 0)
                RestarProducto(entera_(r, k), entera_(fila, k), factor, t_);
    }
    for (int k = 1; k <= columnas; ++k) entera_(fila, k) = 0;
    for (int r = 1; r <= filas; ++r)
        if (r != fila && sgn(entera_(r, col)) != 0) entera_(r, col) = -entera_(r, col) / p;
    entera_(fila, col) = -1;
}

// Dual simplex steps until no variable is negative; false when the cut cannot be resolved (no
// column can enter, so the same cut would come back every time) or the steps do not end.
bool Simplex::ResolverCorte(int& pivotes) {
    for (;;) {
        int fila = 0;
        for (int r = 2; r <= A0_ + 1; ++r)
            if (sgn(entera_(r, 1)) < 0 && (!fila || entera_(r, 1) < entera_(fila, 1))) fila = r;
        if (!fila) return true;
        int col = 0;
        mpq_class razon, q;
        for (int k = 2; k <= K_ + 1; ++k)
            if (sgn(entera_(fila, k)) < 0) {
                mpq_div(q.get_mpq_t(), entera_(1, k).get_mpq_t(), entera_(fila, k).get_mpq_t());
                mpq_abs(q.get_mpq_t(), q.get_mpq_t());
                if (!col || q < razon) {
                    razon = q;
                    col = k;
                }
            }
        if (!col) {
            Avisar(CorteNoFactible);
            return false;
        }
        if (++pivotes > LimitePivotesDuales) return false;
        PivotarDual(fila, col);
    }
}

// True when the cuts reached a whole plan.
bool Simplex::FaseEntera() {
    K_ = ConstruirTablaEntera();
    for (int pivotes = 0; !Entera(); ++cortes_) {
        Cortar();
        if (cortes_ > LimiteCortes) {
            Avisar(NoConverge(LimiteCortes));
            return false;
        }
        if (!ResolverCorte(pivotes)) return false;
    }
    return true;
}

std::vector<mpq_class> Simplex::Inserciones() {
    std::vector<mpq_class> x;
    for (int j = 1; j <= n_; ++j) x.push_back(entera_(1 + j, 1));
    return x;
}

}  // namespace

ResultadoCortes ResolverPorCortes(const ModeloPlan& m, const mpq_class& penalizacion) {
    Simplex s(m, penalizacion);
    ResultadoCortes r;
    // Cuts from a linear phase that did not end at its optimum could not lead to the optimum.
    if (s.FaseLineal() && s.FaseEntera()) {
        r.x = s.Inserciones();
        r.Optimo = Admisible(m, r.x);
    }
    r.Cortes = s.Cortes();
    r.Mensaje = s.Mensaje();
    return r;
}
