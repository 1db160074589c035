#include "positioning/inercia.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

// The demonstration table summarised the way R's `ca` does, worked out here a second way: the
// singular value decomposition of the standardised residuals (p_ij − r_i c_j) / √(r_i c_j).
TEST(ResumirInercia, DemostracionComoElResumenDeCa) {
    const ResultadoAnalisis r = AnalisisCorrespondencias(DemostracionPosicionamiento());
    const ResumenInercia s = ResumirInercia(r);

    const TablaPosicionamiento& t = DemostracionPosicionamiento();
    Eigen::MatrixXd P(4, 8);  // brands by attributes
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 4; ++i) P(i, j) = std::stod(t.Valoracion[size_t(j)][size_t(i)]);
    const double total = P.sum();
    P /= total;
    const Eigen::VectorXd fila = P.rowwise().sum(), columna = P.colwise().sum().transpose();
    Eigen::MatrixXd S = P - fila * columna.transpose();
    S = fila.cwiseSqrt().cwiseInverse().asDiagonal() * S * columna.cwiseSqrt().cwiseInverse().asDiagonal();
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(S, Eigen::ComputeThinU | Eigen::ComputeThinV);
    const Eigen::VectorXd lambda = svd.singularValues().array().square();
    // Principal coordinates of the brands (rows) and attributes (columns) on every axis.
    const Eigen::MatrixXd F =
        fila.cwiseSqrt().cwiseInverse().asDiagonal() * svd.matrixU() * svd.singularValues().asDiagonal();
    const Eigen::MatrixXd G =
        columna.cwiseSqrt().cwiseInverse().asDiagonal() * svd.matrixV() * svd.singularValues().asDiagonal();

    EXPECT_NEAR(s.Total, lambda.sum(), 1e-9);
    EXPECT_NEAR(s.Eje1, lambda(0), 1e-9);
    EXPECT_NEAR(s.Eje2, lambda(1), 1e-9);
    EXPECT_NEAR(s.Porcentaje1, 100 * lambda(0) / lambda.sum(), 1e-6);
    // The map's coordinates come from Jacobi rotations stopped at an off-diagonal sum of squares
    // of 1e-10, good to about 1e-5; contributions and qualities built on them inherit that.
    const double tolerancia = 5e-4;
    const auto comprobar = [&](const std::vector<InerciaPunto>& puntos, const Eigen::VectorXd& masa,
                               const Eigen::MatrixXd& coord) {
        ASSERT_EQ(puntos.size(), size_t(masa.size()));
        for (int k = 0; k < masa.size(); ++k) {
            const InerciaPunto& p = puntos[size_t(k)];
            EXPECT_NEAR(p.Masa, masa(k), 1e-12);
            EXPECT_NEAR(p.Contribucion1, masa(k) * coord(k, 0) * coord(k, 0) / lambda(0), tolerancia) << k;
            EXPECT_NEAR(p.Contribucion2, masa(k) * coord(k, 1) * coord(k, 1) / lambda(1), tolerancia) << k;
            const double plano = coord.row(k).head(2).squaredNorm(), todo = coord.row(k).squaredNorm();
            EXPECT_NEAR(p.Calidad, plano / todo, tolerancia) << k;
        }
    };
    comprobar(s.Marcas, fila, F);
    comprobar(s.Atributos, columna, G);

    // The figures a student reads (also worked out by hand from the 157 ratings).
    EXPECT_EQ(TextoEje(s, 1, Separadores()), "Eje 1: 0,0351 (63,4 %)");
    EXPECT_EQ(TextoEje(s, 2, Separadores()), "Eje 2: 0,0157 (28,5 %)");
    EXPECT_EQ(s.GradosLibertad, 21);
    EXPECT_EQ(TextoChi2(s, Separadores()), "χ² = 8,68 con 21 g.l. (p = 0,9915)");
    EXPECT_NEAR(s.Marcas[0].Masa, 66.0 / 157, 1e-12);  // brand A: 9+9+9+9+9+6+8+7
}

TEST(ResumirInercia, SinAnalisisTodoEsCero) {
    ResultadoAnalisis r = AnalisisCorrespondencias(DemostracionPosicionamiento());
    r.Estado = EstadoAnalisis::FaltanDatos;
    const ResumenInercia s = ResumirInercia(r);
    EXPECT_EQ(s.Total, 0);
    EXPECT_EQ(s.GradosLibertad, 0);
    EXPECT_TRUE(s.Marcas.empty());
    EXPECT_EQ(ResumirInercia(ResultadoAnalisis()).Chi2, 0);
}
