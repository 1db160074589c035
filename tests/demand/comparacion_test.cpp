#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "demand/comparacion_modelos.h"

namespace {

EntradaEstimacion Entrada(const std::string& potencial = "") {
    EntradaEstimacion e;
    e.Filas = {{"3", "6"}, {"1", "10"}, {"4", "5"}, {"2", "8"}};
    e.Variable.EsPrecio = true;
    e.Potencial = potencial;
    return e;
}

PotencialesModelos Potenciales(const std::string& p) {
    PotencialesModelos r;
    r.fill(p);
    return r;
}

}  // namespace

TEST(CompararModelos, OrdenaPorAjusteYDejaAlFinalLosQueNoSeAplican) {
    const std::vector<ComparacionModelo> lista = CompararModelos(Entrada(), Potenciales(""));
    ASSERT_EQ(lista.size(), size_t(NumModelos));
    // Without a potential the three models that need one are refused, in model order.
    for (int k = 5; k < 8; ++k) {
        const ComparacionModelo& c = lista[size_t(k)];
        EXPECT_EQ(c.Modelo, k);
        EXPECT_FALSE(c.Aplicable);
        EXPECT_EQ(c.Motivo, MensajePotencial);
    }
    for (size_t k = 1; k < 5; ++k) EXPECT_GE(lista[k - 1].R2, lista[k].R2);
    // The line: a = 11,5, b = −1,7; residuals 0,2 −0,1 −0,4 0,3 give Σe² = 0,30 on 2 degrees of
    // freedom, and R² = 8,5² / (5 · 14,75).
    const auto lineal = std::find_if(lista.begin(), lista.end(), [](auto& c) { return c.Modelo == Lineal; });
    ASSERT_NE(lineal, lista.end());
    ASSERT_TRUE(lineal->ConError);
    EXPECT_NEAR(lineal->ErrorEstandar, std::sqrt(0.15), 1e-12);
    EXPECT_NEAR(lineal->R2, 72.25 / 73.75, 1e-12);
    // The quadratic contains the line, so it fits at least as well; with 4 observations and 3
    // coefficients one degree of freedom is left.
    EXPECT_EQ(lista[0].Modelo, Cuadratica);
    EXPECT_TRUE(lista[0].ConError);
}

TEST(CompararModelos, CadaR2EsElDeLaLineaDeCoeficientes) {
    for (const ComparacionModelo& c : CompararModelos(Entrada(), Potenciales("12"))) {
        ASSERT_TRUE(c.Aplicable) << NombreModelo(c.Modelo) << ": " << c.Motivo;
        const EstimacionDemanda r = EstimarDemanda(c.Modelo, Entrada("12"));
        const std::string linea = r.Serie.LineaCoeficientes;
        EXPECT_EQ(linea.substr(linea.find("R2 = ") + 5), Formato(c.R2, "##0.0#####")) << c.Modelo;
    }
}

TEST(CompararModelos, PocasObservacionesNoDanErrorEstandar) {
    EntradaEstimacion e = Entrada();
    e.Filas.resize(2);  // (3, 6) and (1, 10): the line passes through both
    const std::vector<ComparacionModelo> lista = CompararModelos(e, Potenciales(""));
    const auto modelo = [&](int k) {
        return *std::find_if(lista.begin(), lista.end(), [k](auto& c) { return c.Modelo == k; });
    };
    EXPECT_TRUE(modelo(Lineal).Aplicable);
    EXPECT_FALSE(modelo(Lineal).ConError);
    EXPECT_EQ(modelo(Cuadratica).Motivo, MensajeTresObservaciones);
}
