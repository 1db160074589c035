/*
 * Computes the χ² test of independence in three passes. The first sums the row, column and grand
 * totals. The second compares each kept cell with its expected count, skipping rows or columns
 * whose total is zero. The last takes the upper-tail p-value from Boost's χ² distribution and
 * derives Cramér's V.
 */
#include "tabulation/independencia.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

Independencia PruebaIndependencia(const std::vector<std::vector<int>>& f) {
    Independencia r;
    const size_t filas = f.size(), columnas = filas ? f[0].size() : 0;
    std::vector<double> totalFila(filas), totalColumna(columnas);
    double n = 0;
    for (size_t i = 0; i < filas; ++i)
        for (size_t k = 0; k < columnas; ++k) {
            totalFila[i] += f[i][k];
            totalColumna[k] += f[i][k];
            n += f[i][k];
        }
    const auto llenas = [](const std::vector<double>& v) {
        return int(std::count_if(v.begin(), v.end(), [](double t) { return t > 0; }));
    };
    const int R = llenas(totalFila), C = llenas(totalColumna);
    r.Celdas = R * C;
    // An empty table, or one whose counts are all zero, keeps the defaults (P = 1, χ² = 0) and
    // never divides by n = 0.
    if (r.Celdas == 0) return r;
    // No expected count exceeds n, so n is a safe start for the minimum.
    r.MinimaEsperada = n;
    for (size_t i = 0; i < filas; ++i)
        for (size_t k = 0; k < columnas; ++k) {
            if (totalFila[i] == 0 || totalColumna[k] == 0) continue;
            // Row total 10, column total 20 and n = 50 give an expected count of 4, which is
            // counted among those under 5.
            const double esperada = totalFila[i] * totalColumna[k] / n, d = f[i][k] - esperada;
            r.Chi2 += d * d / esperada;
            r.MinimaEsperada = std::min(r.MinimaEsperada, esperada);
            if (esperada < 5) ++r.EsperadasMenores5;
        }
    r.GradosLibertad = (R - 1) * (C - 1);
    if (r.GradosLibertad == 0) {
        r.Chi2 = 0;  // a single kept row or column: the sum is rounding noise around zero
        return r;
    }
    // The complement gives the probability of a χ² at least as large as the one found, rather than
    // the lower tail.
    r.P = boost::math::cdf(boost::math::complement(boost::math::chi_squared(r.GradosLibertad), r.Chi2));
    r.VCramer = std::sqrt(r.Chi2 / (n * (std::min(R, C) - 1)));
    return r;
}
