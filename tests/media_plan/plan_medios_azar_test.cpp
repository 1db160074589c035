// Random plans of every size against an exact search written here on its own, in 128-bit integers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>
#include <string>

#include "media_plan/plan_medios.h"

namespace {

using Entero = __int128;

struct MedioEntero {
    Entero a, c, minimo, maximo;  // maximo < 0: none
};

// The best impacts: media in order of audience per euro, each from the most insertions the
// budget allows down, a count abandoned as soon as the linear bound of the rest cannot beat the
// best plan found (the bound only falls as the count does). The minima are bought first.
class Busqueda {
public:
    explicit Busqueda(std::vector<MedioEntero> medios, Entero presupuesto) : m_(std::move(medios)) {
        std::stable_sort(m_.begin(), m_.end(),
                         [](const MedioEntero& x, const MedioEntero& y) { return x.a * y.c > y.a * x.c; });
        Entero valor = 0;
        for (const MedioEntero& x : m_) {
            presupuesto -= x.c * x.minimo;
            valor += x.a * x.minimo;
        }
        Buscar(0, presupuesto, valor);
    }
    Entero Mejor() const { return mejor_; }

private:
    Entero Extra(const MedioEntero& x, Entero resto) const {
        const Entero t = resto / x.c;
        return x.maximo < 0 ? t : std::min(t, x.maximo - x.minimo);
    }
    // Whether the linear optimum of media p.. with budget `resto`, plus `valor`, beats the best.
    bool Supera(size_t p, Entero resto, Entero valor) const {
        for (; p < m_.size(); ++p) {
            const Entero y = Extra(m_[p], resto);
            resto -= y * m_[p].c;
            valor += y * m_[p].a;
            if (resto > 0 && (m_[p].maximo < 0 || y < m_[p].maximo - m_[p].minimo))
                return valor * m_[p].c + resto * m_[p].a > mejor_ * m_[p].c;
        }
        return valor > mejor_;
    }
    void Buscar(size_t p, Entero resto, Entero valor) {
        if (p == m_.size()) {
            mejor_ = std::max(mejor_, valor);
            return;
        }
        for (Entero y = Extra(m_[p], resto); y >= 0; --y) {
            const Entero r = resto - y * m_[p].c, v = valor + y * m_[p].a;
            if (!Supera(p + 1, r, v)) break;
            Buscar(p + 1, r, v);
        }
    }

    std::vector<MedioEntero> m_;
    Entero mejor_ = -1;
};

struct Azar {
    std::mt19937_64 g;
    Entero Entre(Entero a, Entero b) {
        return a +
               Entero(std::uniform_int_distribution<unsigned long long>(0, (unsigned long long)(b - a))(g));
    }
    // Spread over every order of magnitude from 1 to `hasta`.
    Entero Escala(double hasta) {
        const double v = std::pow(10.0, std::uniform_real_distribution<double>(0, std::log10(hasta))(g));
        return std::max<Entero>(1, Entero(v));
    }
};

// Whether medium x gives more impacts per euro than medium y.
bool Rinde(const MedioEntero& x, const MedioEntero& y) { return x.a * y.c > y.a * x.c; }

TEST(ResolverPlan, OptimoEnteroEnMilesDePlanesAlAzar) {
    Azar azar{std::mt19937_64(2112)};
    int ramificados = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const int n = int(azar.Entre(2, 10));
        std::vector<MedioEntero> medios;
        for (int j = 0; j < n; ++j) {
            MedioEntero m{azar.Escala(1e6), azar.Escala(1e12), 0, -1};
            if (azar.Entre(0, 3) == 0) m.minimo = azar.Entre(1, 3);
            if (azar.Entre(0, 3) == 0) m.maximo = std::max(m.minimo, azar.Entre(1, 20));
            medios.push_back(m);
        }
        // A budget just short of k insertions of the best medium once the minima are bought.
        const MedioEntero& mejor =
            *std::max_element(medios.begin(), medios.end(),
                              [](const MedioEntero& x, const MedioEntero& y) { return Rinde(y, x); });
        Entero presupuesto = azar.Entre(1, 30) * mejor.c -
                             (mejor.c > 1 ? azar.Entre(1, std::min<Entero>(mejor.c - 1, 1000)) : 0);
        for (const MedioEntero& m : medios) presupuesto += m.c * m.minimo;

        DatosPlan d{double(presupuesto), {}};
        for (const MedioEntero& m : medios)
            d.Medios.push_back(
                {double(m.a), double(m.c), double(m.minimo), m.maximo < 0 ? 0.0 : double(m.maximo)});
        const ResultadoPlan r = ResolverPlan(d);
        const std::string donde = "caso " + std::to_string(caso);
        ASSERT_TRUE(r.Escrito) << donde;
        EXPECT_TRUE(r.Optimo) << donde;
        // The one message a run may show is the cuts' limit, branch and bound then finishing.
        if (!r.Mensajes.empty()) {
            EXPECT_EQ(r.Mensajes,
                      std::vector<std::string>{"No converge a solución óptima con 100 iteraciones"})
                << donde;
            EXPECT_TRUE(r.PorRamificacion) << donde;
        }
        ramificados += r.PorRamificacion;
        Entero gasto = 0, impactos = 0;
        for (int j = 0; j < n; ++j) {
            const MedioEntero& m = medios[size_t(j)];
            const double x = r.Inserciones[size_t(j)];
            ASSERT_EQ(x, std::floor(x)) << donde;
            EXPECT_GE(Entero(x), m.minimo) << donde;
            if (m.maximo >= 0) {
                EXPECT_LE(Entero(x), m.maximo) << donde;
            }
            gasto += Entero(x) * m.c;
            impactos += Entero(x) * m.a;
        }
        EXPECT_LE(gasto, presupuesto) << donde;
        EXPECT_EQ(double(impactos), double(Busqueda(medios, presupuesto).Mejor())) << donde;
    }
    std::cout << ramificados << " planes terminados por ramificación y acotación\n";
}

}  // namespace
