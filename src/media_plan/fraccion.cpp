/*
 * Implements Fraccion's arithmetic: each operation forms its exact result in 128-bit integers, and
 * Reducir brings it to lowest terms with a positive denominator. A zero denominator, or a part
 * that no longer fits in 64 bits, gives 0 and sets a per-thread flag. The flag stays set until
 * Rearmar, so a caller can run a whole computation and check Desborde once.
 */
#include "media_plan/fraccion.h"

#include <cmath>
#include <limits>

namespace {

// One flag per thread, so computations on different threads never see each other's overflow.
thread_local bool desborde = false;
// Using −Tope as the lower bound keeps INT64_MIN out, so negating any stored part cannot overflow.
constexpr __int128 Tope = std::numeric_limits<std::int64_t>::max();

// Euclid's algorithm; Reducir always passes a positive d as b, so only a needs its sign dropped,
// and Mcd(0, d) is d, which turns 0/d into 0/1.
__int128 Mcd(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    while (b) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

Fraccion::Fraccion(std::int64_t numerador, std::int64_t denominador) : n_(0), d_(1) {
    *this = Reducir(numerador, denominador);
}

Fraccion Fraccion::Reducir(__int128 n, __int128 d) {
    // The sign moves to the numerator so the denominator is positive both for Mcd and for
    // operator<, whose cross-multiplication depends on it.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Fraccion r;
    if (d == 0) {
        desborde = true;
        return r;
    }
    const __int128 g = Mcd(n, d);
    n /= g;
    d /= g;
    // Checked after reduction, so 3·2^62/3 still fits; because no stored part exceeds 2^63−1 in
    // size, the sums of products in operator+ stay below 2^127.
    if (n > Tope || n < -Tope || d > Tope) {
        desborde = true;
        return r;
    }
    r.n_ = std::int64_t(n);
    r.d_ = std::int64_t(d);
    return r;
}

Fraccion operator+(Fraccion a, Fraccion b) {
    return Fraccion::Reducir(__int128(a.n_) * b.d_ + __int128(b.n_) * a.d_, __int128(a.d_) * b.d_);
}
Fraccion operator-(Fraccion a, Fraccion b) { return a + -b; }
Fraccion operator*(Fraccion a, Fraccion b) {
    return Fraccion::Reducir(__int128(a.n_) * b.n_, __int128(a.d_) * b.d_);
}
Fraccion operator/(Fraccion a, Fraccion b) {
    return Fraccion::Reducir(__int128(a.n_) * b.d_, __int128(a.d_) * b.n_);
}
// Cross-multiplying in 128 bits compares without reducing and without overflow; it is correct only
// because denominators are kept positive.
bool operator<(Fraccion a, Fraccion b) { return __int128(a.n_) * b.d_ < __int128(b.n_) * a.d_; }

bool Fraccion::Desborde() { return desborde; }
void Fraccion::Rearmar() { desborde = false; }

// Integer division truncates toward zero, so a negative non-whole value is stepped down once: −7/2
// gives −3, then −4.
Fraccion Suelo(Fraccion x) {
    std::int64_t q = x.Numerador() / x.Denominador();
    if (x.Numerador() % x.Denominador() != 0 && x.Numerador() < 0) --q;
    return q;
}
double Suelo(double x) { return std::floor(x); }
double Abs(double x) { return std::abs(x); }
