/*
 * Builds a perceptual map from a brands × attributes rating table by correspondence analysis.
 * AnalisisCorrespondencias reads and checks the cells into N, with brand totals c(i) and attribute
 * totals r(j), and stops with a state and message at the first fault. It then forms the symmetric
 * matrix S and lets Jacobi diagonalise it in place while V's rows collect the eigenvectors.
 * Finally it sorts the eigenvectors, drops the trivial axis and turns the next two into
 * coordinates.
 */
#include "positioning/analisis_correspondencias.h"

#include <cmath>
#include <utility>

#include "shell/valor_numerico.h"

namespace {

// A square matrix with 1-based indexes, as the steps are written.
class Matriz {
public:
    // Index 0 of each dimension is allocated but unused: n = 8 takes 81 doubles for 64 entries.
    explicit Matriz(int n) : n_(n), v_(size_t((n + 1) * (n + 1)), 0.0) {}
    double& operator()(int a, int b) { return v_[size_t(a * (n_ + 1) + b)]; }

private:
    int n_;
    std::vector<double> v_;
};

bool Vacia(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

ResultadoAnalisis Detener(ResultadoAnalisis r, EstadoAnalisis estado, std::string mensaje) {
    r.Estado = estado;
    r.Mensaje = std::move(mensaje);
    return r;
}

int Signo(double x) { return (x > 0) - (x < 0); }

// Cyclic Jacobi on S, accumulating the reflections in V; false when it does not converge.
bool Jacobi(Matriz& S, Matriz& V, int n, int maxRotaciones, int& rotaciones) {
    // Each pass takes the largest upper off-diagonal entry as pivot (p, q) while summing the
    // squares of all of them; below 1e-10, S counts as diagonal. rotaciones reports the number of
    // rotations made.
    for (rotaciones = 0;; ++rotaciones) {
        double h = std::fabs(S(2, 1)), suma = 0;
        int p = 0, q = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                // The negated test always takes the first pair (1, 2), where h equals |S(1, 2)|,
                // so p and q are always set. Later ties go to the later pair, and h keeps its sign
                // for the angle.
                if (!(std::fabs(h) > std::fabs(S(a, b)))) {
                    p = a;
                    q = b;
                    h = S(a, b);
                }
                suma += S(a, b) * S(a, b);
            }
        if (suma < 1e-10) return true;
        if (rotaciones == maxRotaciones) return false;
        double c, d;
        // c and d are the cosine and sine of the angle θ with tan 2θ = t, which zeroes S(p, q).
        // For example, h = 1 and P − Q = 2 give t = 1, w = √2, c ≈ 0.9239 and d ≈ 0.3827. Equal
        // diagonals take 45°.
        if (S(p, p) != S(q, q)) {
            const double t = 2 * h / (S(p, p) - S(q, q)), w = std::sqrt(1 + t * t);
            c = std::sqrt(0.5 * (1 + 1 / w));
            d = Signo(t) * std::sqrt(0.5 * (1 - 1 / w));
        } else {
            c = d = 0.5 * std::sqrt(2.0);
        }
        // The pivot's diagonal entries are saved first because the loop overwrites them on its k =
        // p and k = q steps. They are then set in closed form, and S(p, q) is forced to exactly 0.
        const double P = S(p, p), Q = S(q, q);
        for (int k = 1; k <= n; ++k) {
            const double x = S(p, k), y = S(q, k);
            S(k, p) = S(p, k) = x * c + y * d;
            S(k, q) = S(q, k) = x * d - y * c;
        }
        S(p, p) = P * c * c + Q * d * d + 2 * h * c * d;
        S(q, q) = P * d * d + Q * c * c - 2 * h * c * d;
        S(p, q) = S(q, p) = 0;
        for (int k = 1; k <= n; ++k) {
            const double x = V(p, k), y = V(q, k);
            V(p, k) = x * c + y * d;
            V(q, k) = x * d - y * c;
        }
    }
}

}  // namespace

ResultadoAnalisis AnalisisCorrespondencias(const TablaPosicionamiento& t, int maxRotaciones) {
    const int n = t.NumMarcas, m = t.NumAtributos;
    ResultadoAnalisis r;
    r.NumMarcas = n;
    r.NumAtributos = m;
    r.NumEjes = 2;
    r.CoordMarcas.assign(size_t(n), {});
    r.CoordAtributos.assign(size_t(m), {});

    // Ratings, attribute totals r(j) and brand totals c(i); N(i, j) = valoracion[i][j].
    std::vector<std::vector<double>> N(size_t(n + 1), std::vector<double>(size_t(m + 1), 0.0));
    std::vector<double> rj(size_t(m + 1), 0.0), ci(size_t(n + 1), 0.0);
    // Cells are read attribute by attribute through Celda(j, i); the first blank one stops the run
    // with the warning title.
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i <= n; ++i) {
            const std::string& celda = t.Celda(j, i);
            if (Vacia(celda)) {
                r = Detener(r, EstadoAnalisis::FaltanDatos, MensajeFaltanDatos);
                r.Titulo = TituloFaltanDatos;
                return r;
            }
            N[size_t(i)][size_t(j)] = ValorNumerico(celda);
            rj[size_t(j)] += N[size_t(i)][size_t(j)];
        }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= m; ++j) ci[size_t(i)] += N[size_t(i)][size_t(j)];
        if (ci[size_t(i)] <= 0)
            return Detener(
                r, EstadoAnalisis::MarcaSinDatos,
                "La columna '" + t.NombreMarca[size_t(i - 1)] + "' no tiene datos - Recodifique la variable");
    }
    // The profiles and the trivial axis divide by every attribute total and the grand total.
    double T = 0;
    for (int j = 1; j <= m; ++j) {
        if (!(rj[size_t(j)] > 0))
            return Detener(r, EstadoAnalisis::AtributoSinDatos,
                           "Las valoraciones del atributo " + std::to_string(j) + " '" +
                               t.NombreAtributo[size_t(j - 1)] + "' suman cero o menos - Revise la tabla");
        for (int i = 1; i <= n; ++i) T += N[size_t(i)][size_t(j)];
    }
    // An infinite attribute total passes the test above and is caught here through T.
    if (!std::isfinite(T))
        return Detener(r, EstadoAnalisis::ValoresExcesivos,
                       "Las valoraciones de la tabla son demasiado grandes - Revise la tabla");

    // Similarity matrix S(a, b) = sum over j of N(a, j) N(b, j) / r(j) / sqrt(c(a) c(b)).
    Matriz S(n), V(n);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            for (int j = 1; j <= m; ++j)
                S(b, a) += N[size_t(a)][size_t(j)] * (N[size_t(b)][size_t(j)] / rj[size_t(j)]);
            S(b, a) = S(b, a) / std::sqrt(ci[size_t(a)] * ci[size_t(b)]);
        }
    // Rounding can leave S(b, a) and S(a, b) apart; the pivot search needs them equal.
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) S(b, a) = S(a, b);
    for (int k = 1; k <= n; ++k) V(k, k) = 1;

    if (!Jacobi(S, V, n, maxRotaciones, r.Rotaciones))
        return Detener(
            r, EstadoAnalisis::SinConvergencia,
            "No se ha podido obtener el mapa: el cálculo de los ejes no converge - Revise la tabla");

    // Eigenvalues from largest to smallest, by selection of the minimum.
    for (int k = n; k >= 2; --k) {
        int menor = 1;
        for (int a = 2; a <= k; ++a)
            if (S(a, a) < S(menor, menor)) menor = a;
        std::swap(S(menor, menor), S(k, k));
        for (int b = 1; b <= n; ++b) std::swap(V(k, b), V(menor, b));
    }
    // The trivial axis is dropped; lines of V become the brands' standard coordinates.
    for (int a = 2; a <= n; ++a) {
        // S has eigenvalue 1 with eigenvector sqrt(c(i)), and it is the largest, so it sits on row
        // 1 and is skipped. fabs turns tiny negatives left by rounding positive. Dividing by
        // sqrt(c(k)/T), the square root of the brand's mass, turns a unit eigenvector into
        // standard coordinates.
        S(a - 1, a - 1) = std::fabs(S(a, a));
        for (int k = 1; k <= n; ++k) V(a - 1, k) = V(a, k) / std::sqrt(ci[size_t(k)] / T);
    }
    for (int a = 1; a < n; ++a) r.ValorPropio.push_back(S(a, a));

    // Principal coordinates are the standard ones times the square root of the axis's principal
    // inertia.
    for (int i = 1; i <= n; ++i)
        r.CoordMarcas[size_t(i - 1)] = {V(1, i) * std::sqrt(S(1, 1)), V(2, i) * std::sqrt(S(2, 2))};
    // Attributes come from the transition formula: each attribute's profile over the brands
    // averages their standard coordinates, which yields principal coordinates directly.
    for (int j = 1; j <= m; ++j) {
        Coordenada& g = r.CoordAtributos[size_t(j - 1)];
        for (int i = 1; i <= n; ++i) {
            const double perfil = N[size_t(i)][size_t(j)] / rj[size_t(j)];
            g.Eje1 += perfil * V(1, i);
            g.Eje2 += perfil * V(2, i);
        }
    }
    // Ratings are kept 0-based, without the unused index 0, for ResumirInercia.
    for (int i = 1; i <= n; ++i) r.Valoracion.emplace_back(N[size_t(i)].begin() + 1, N[size_t(i)].end());
    return r;
}
