/*
 * Derives the inertia summary of a finished correspondence analysis from its ratings and
 * coordinates. ResumirInercia rebuilds the masses and the transposed table. Punto gives each
 * profile its mass and squared χ² distance to the centroid, and Ejes turns that distance and the
 * point's coordinates into contributions and cos². The totals then give the axes' shares, the χ²
 * statistic and its p-value, which TextoEje and TextoChi2 format.
 */
#include "positioning/inercia.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace {

// One profile (a brand's ratings over the attributes, or an attribute's over the brands): its
// mass and squared χ² distance to the average profile `centro`.
InerciaPunto Punto(const std::vector<double>& fila, const std::vector<double>& centro, double total,
                   double& distancia2) {
    double suma = 0;
    for (double v : fila) suma += v;
    distancia2 = 0;
    // For example, ratings {3, 1} against centro {0.5, 0.5} give profile {0.75, 0.25} and
    // distance² 0.0625 / 0.5 × 2 = 0.25.
    for (size_t k = 0; k < fila.size(); ++k) {
        const double d = fila[k] / suma - centro[k];
        distancia2 += d * d / centro[k];
    }
    return {suma / total};
}

// Contributions to the axes and cos² on the plane of a point with principal coordinates c.
void Ejes(InerciaPunto& p, const Coordenada& c, double distancia2, double lambda1, double lambda2) {
    const double c1 = c.Eje1 * c.Eje1, c2 = c.Eje2 * c.Eje2;
    // Zero inertias or distances give 0 instead of dividing by zero.
    p.Contribucion1 = lambda1 > 0 ? p.Masa * c1 / lambda1 : 0;
    p.Contribucion2 = lambda2 > 0 ? p.Masa * c2 / lambda2 : 0;
    p.Calidad = distancia2 > 0 ? (c1 + c2) / distancia2 : 0;
}

}  // namespace

ResumenInercia ResumirInercia(const ResultadoAnalisis& r) {
    ResumenInercia s;
    // An unfinished or stopped run yields the default summary, with P left at 1.
    if (r.Estado != EstadoAnalisis::Bien || r.ValorPropio.size() < 2 || r.Valoracion.empty()) return s;
    const size_t n = r.Valoracion.size(), m = r.Valoracion[0].size();
    // Transposed table, brand and attribute masses.
    std::vector<std::vector<double>> atributos(m, std::vector<double>(n));
    std::vector<double> masaMarca(n), masaAtributo(m);
    double T = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < m; ++j) {
            atributos[j][i] = r.Valoracion[i][j];
            masaMarca[i] += r.Valoracion[i][j];
            masaAtributo[j] += r.Valoracion[i][j];
            T += r.Valoracion[i][j];
        }
    for (double& v : masaMarca) v /= T;
    for (double& v : masaAtributo) v /= T;
    s.Eje1 = r.ValorPropio[0];
    s.Eje2 = r.ValorPropio[1];
    std::vector<double> d2Marca(n), d2Atributo(m);
    for (size_t i = 0; i < n; ++i) {
        s.Marcas.push_back(Punto(r.Valoracion[i], masaAtributo, T, d2Marca[i]));
        // Only brands feed Total; the attributes' mass-weighted distances sum to the same inertia.
        s.Total += s.Marcas[i].Masa * d2Marca[i];
        Ejes(s.Marcas[i], r.CoordMarcas[i], d2Marca[i], s.Eje1, s.Eje2);
    }
    for (size_t j = 0; j < m; ++j) {
        s.Atributos.push_back(Punto(atributos[j], masaMarca, T, d2Atributo[j]));
        Ejes(s.Atributos[j], r.CoordAtributos[j], d2Atributo[j], s.Eje1, s.Eje2);
    }
    if (s.Total > 0) {
        // For example, 0.0351 of 0.0554 gives 63.4 %.
        s.Porcentaje1 = 100 * s.Eje1 / s.Total;
        s.Porcentaje2 = 100 * s.Eje2 / s.Total;
    }
    s.Chi2 = T * s.Total;
    s.GradosLibertad = int((n - 1) * (m - 1));
    // This is the upper tail of the χ² distribution; 8 brands and 4 attributes give 21 degrees of
    // freedom.
    s.P = boost::math::cdf(boost::math::complement(boost::math::chi_squared(s.GradosLibertad), s.Chi2));
    return s;
}

std::string TextoEje(const ResumenInercia& s, int a, const Separadores& sep) {
    // Any a other than 1 selects axis 2.
    const double lambda = a == 1 ? s.Eje1 : s.Eje2, porcentaje = a == 1 ? s.Porcentaje1 : s.Porcentaje2;
    return "Eje " + std::to_string(a) + ": " + Formato(lambda, "0.0000", sep) + " (" +
           Formato(porcentaje, "##0.0", sep) + " %)";
}

std::string TextoChi2(const ResumenInercia& s, const Separadores& sep) {
    return "χ² = " + Formato(s.Chi2, "#,##0.00", sep) + " con " + std::to_string(s.GradosLibertad) +
           " g.l. (p = " + Formato(s.P, "0.0000", sep) + ")";
}
