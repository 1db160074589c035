#pragma once
#include <cstdint>

// An exact rational number for the simplex tableaux: Gomory's cuts take the fractional parts of
// the entries, which rounding errors in doubles make wrong after a few dozen cuts. Numerator and
// denominator are 64-bit and kept in lowest terms; a result that does not fit sets Desborde()
// (the caller then solves in doubles instead).
class Fraccion {
public:
    Fraccion(std::int64_t entero = 0) : n_(entero), d_(1) {}
    Fraccion(std::int64_t numerador, std::int64_t denominador);

    friend Fraccion operator+(Fraccion a, Fraccion b);
    friend Fraccion operator-(Fraccion a, Fraccion b);
    friend Fraccion operator*(Fraccion a, Fraccion b);
    friend Fraccion operator/(Fraccion a, Fraccion b);
    Fraccion operator-() const { return Fraccion(-n_, d_); }
    Fraccion& operator+=(Fraccion b) { return *this = *this + b; }
    Fraccion& operator-=(Fraccion b) { return *this = *this - b; }
    Fraccion& operator/=(Fraccion b) { return *this = *this / b; }
    friend bool operator==(Fraccion a, Fraccion b) { return a.n_ == b.n_ && a.d_ == b.d_; }
    friend bool operator<(Fraccion a, Fraccion b);
    friend bool operator>(Fraccion a, Fraccion b) { return b < a; }
    friend bool operator<=(Fraccion a, Fraccion b) { return !(b < a); }
    friend bool operator>=(Fraccion a, Fraccion b) { return !(a < b); }

    double Valor() const { return double(n_) / double(d_); }
    std::int64_t Numerador() const { return n_; }
    std::int64_t Denominador() const { return d_; }

    // Whether an operation since the last Rearmar gave a value too large to hold.
    static bool Desborde();
    static void Rearmar();

private:
    static Fraccion Reducir(__int128 n, __int128 d);
    std::int64_t n_, d_;
};

// Rounding down and absolute value, for Fraccion and double alike.
Fraccion Suelo(Fraccion x);
inline Fraccion Abs(Fraccion x) { return x < 0 ? -x : x; }
double Suelo(double x);
double Abs(double x);
inline double Valor(double x) { return x; }
inline double Valor(Fraccion x) { return x.Valor(); }
