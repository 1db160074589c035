/*
 * Drives the sample-size calculator only through its bars and its confidence choice, then checks
 * the boxes, bar positions and bar limits it shows. Each test builds a fresh calculator, which
 * starts at p = q = 0.5, z = 2, n = 100 and N = 1000. Moving one bar recomputes the values linked
 * to it, and an error bar holds the error in hundredths of a percent. The expected numbers follow
 * e = z·√(pq/n) for the infinite frame. The finite frame multiplies that by √((N − n)/(N − 1)),
 * and a derived sample size is rounded half to even.
 */
#include "sample_size/calculadora_muestra.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The finite frame's population is set through its bar (N = 10 × position).
void FijarPoblacion(CalculadoraMuestra& c, long N) {
    // Integer division drops the units, so the population set is always a multiple of ten: 30010
    // becomes position 3001, and 1360 becomes 136.
    c.MoverBarra(Barra::HScroll3, static_cast<int>(N / 10));
}

// Worked defaults: 2·√(0.25/100) = 0.10 gives 10,00 % and error bar 1000. The finite factor
// √(900/999) ≈ 0.949 brings it to 9,49 % and bar 949. Boxes use ',' for decimals and '.' for
// thousands.
TEST(CalculadoraMuestra, AperturaMuestraLosValoresIniciales) {
    CalculadoraMuestra c;
    const Cajas& t = c.Mostrado();
    EXPECT_EQ(t.P, "0,5");
    EXPECT_EQ(t.Q, "0,5");
    EXPECT_EQ(c.ValorZ(), 2);
    EXPECT_EQ(t.ErrorInfinito, "10,00");
    EXPECT_EQ(t.MuestraInfinita, "100");
    EXPECT_EQ(t.Poblacion, "1.000");
    EXPECT_EQ(t.MuestraFinita, "100");
    EXPECT_EQ(t.ErrorFinito, "9,49");
    EXPECT_EQ(c.Posicion(Barra::VScroll1), 50);
    EXPECT_EQ(c.Posicion(Barra::HScroll1Error), 1000);
    EXPECT_EQ(c.Posicion(Barra::HScroll1Muestra), 100);
    EXPECT_EQ(c.Posicion(Barra::HScroll3), 100);
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 949);
    EXPECT_EQ(c.Posicion(Barra::HScroll2Muestra), 100);
}

// With these separators the decimal mark becomes '.' and thousands are grouped with ','. Moving
// VScroll1 to 37 sets q = 0.37, and p = 1 − q shows 0.63.
TEST(CalculadoraMuestra, SeparadoresDelSistema) {
    CalculadoraMuestra c(Separadores{".", ","});
    EXPECT_EQ(c.Mostrado().Poblacion, "1,000");
    EXPECT_EQ(c.Mostrado().ErrorFinito, "9.49");
    c.MoverBarra(Barra::VScroll1, 37);
    EXPECT_EQ(c.Mostrado().Q, "0.37");
    EXPECT_EQ(c.Mostrado().P, "0.63");
}

// Changing z keeps both samples at 100 and scales each error by 3/2: 10,00 becomes 15,00, and
// 0.15·0.949 gives 14,24. Going back to z = 2 must restore the defaults exactly, so no rounding
// drift builds up across changes.
TEST(CalculadoraMuestra, ConfianzaRecalculaLosErroresConLaMismaMuestra) {
    CalculadoraMuestra c;
    c.ElegirConfianza(3);
    EXPECT_EQ(c.Mostrado().ErrorInfinito, "15,00");
    EXPECT_EQ(c.Posicion(Barra::HScroll1Error), 1500);
    EXPECT_EQ(c.Mostrado().ErrorFinito, "14,24");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 1424);
    EXPECT_EQ(c.Mostrado().MuestraInfinita, "100");
    EXPECT_EQ(c.Mostrado().MuestraFinita, "100");

    c.ElegirConfianza(2);
    EXPECT_EQ(c.Mostrado().ErrorInfinito, "10,00");
    EXPECT_EQ(c.Mostrado().ErrorFinito, "9,49");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 949);
}

// A sample bar moved: the error it gives sets the error bar, whose size sets the sample bar back.
TEST(CalculadoraMuestra, MuestraSeAjustaAlErrorRedondeado) {
    CalculadoraMuestra c;
    c.MoverBarra(Barra::HScroll1Muestra, 1024);  // error 3.125 %: the bar goes up to 313
    EXPECT_EQ(c.Posicion(Barra::HScroll1Error), 313);
    // The rounded 3,13 % gives back n = 4·0.25/0.0313² ≈ 1020.7, rounded to 1021, so the sample
    // bar does not stay at 1024.
    EXPECT_EQ(c.Posicion(Barra::HScroll1Muestra), 1021);
    EXPECT_EQ(c.Mostrado().MuestraInfinita, "1.021");
    EXPECT_EQ(c.Mostrado().ErrorInfinito, "3,13");
}

// An error bar moved: the sample size it gives, and the error that size gives back.
struct CasoError {
    const char* Nombre;
    // Z is the value passed to ElegirConfianza; V is the VScroll1 position, which sets q = V/100
    // and p = 1 − q.
    int Z, V;
    std::optional<long> N;  // empty: infinite population
    int PosicionError;
    const char* Muestra;
    const char* Error;
    int BarraFinal;  // where the error bar settles after the size sets it back
};

// A finite size is n = n0·N/(N − 1 + n0), with n0 = z²pq/e². In the 412,5 row, pq = 0.88·0.12 =
// 0.1056 and 4·0.1056/0.032² = 412.5, which rounds to 412. In the last row, z = 3, q = 0.10 and e
// = 10 % give n0 = 81, and 81·1360/1440 = 76.5 rounds to 76. A size of 76 gives back 10,03 %, so
// the bar settles at 1003.
TEST(CalculadoraMuestra, ErrorDaTamanoYElTamanoAjustaElError) {
    const CasoError casos[] = {
        {"3 % infinita 95,5", 2, 50, {}, 300, "1.111", "3,00", 300},
        {"5 % infinita 95,5", 2, 50, {}, 500, "400", "5,00", 500},
        {"5 % infinita 99,7", 3, 50, {}, 500, "900", "5,00", 500},
        {"3 % infinita p 0,8 95,5", 2, 20, {}, 300, "711", "3,00", 300},
        {"3 % infinita p 0,8 99,7", 3, 20, {}, 300, "1.600", "3,00", 300},
        {"412,5 redondea al par", 2, 12, {}, 320, "412", "3,20", 320},
        {"5 % N 1000 95,5", 2, 50, 1000, 500, "286", "5,00", 500},
        {"5 % N 1000 99,7", 3, 50, 1000, 500, "474", "5,00", 500},
        {"5 % N 5000 95,5", 2, 50, 5000, 500, "370", "5,00", 500},
        {"3 % N 10000 p 0,8 95,5", 2, 20, 10000, 300, "664", "3,00", 300},
        {"3 % N 10000 p 0,8 99,7", 3, 20, 10000, 300, "1.379", "3,00", 300},
        {"76,5 redondea al par y la barra se ajusta", 3, 10, 1360, 1000, "76", "10,03", 1003},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        CalculadoraMuestra c;
        // Confidence, proportion and population are all set before the error bar moves, so the
        // size is derived from the case's z, p and N.
        c.ElegirConfianza(caso.Z);
        c.MoverBarra(Barra::VScroll1, caso.V);
        Barra error = caso.N ? Barra::HScroll2Error : Barra::HScroll1Error;
        Barra muestra = caso.N ? Barra::HScroll2Muestra : Barra::HScroll1Muestra;
        if (caso.N) FijarPoblacion(c, *caso.N);
        c.MoverBarra(error, caso.PosicionError);
        const Cajas& t = c.Mostrado();
        EXPECT_EQ(caso.N ? t.MuestraFinita : t.MuestraInfinita, caso.Muestra);
        EXPECT_EQ(caso.N ? t.ErrorFinito : t.ErrorInfinito, caso.Error);
        EXPECT_EQ(c.Posicion(error), caso.BarraFinal);
        // The sample bar's position, formatted with grouped thousands, must read the same as the
        // sample box.
        EXPECT_EQ(Formato(c.Posicion(muestra), "###,###,###"), caso.Muestra);
    }
}

// Positions 1 to 57 need more than 30000 persons; for example, 0,57 % needs 30779. The bar still
// moves, but the boxes keep 10,00 and 100. At 58, 1/0.0058² ≈ 29726.5 rounds to 29727, which is
// taken.
TEST(CalculadoraMuestra, TamanoFueraDe3A30000NoSeToma) {
    CalculadoraMuestra c;
    for (int posicion = 1; posicion <= 57; ++posicion) {
        c.MoverBarra(Barra::HScroll1Error, posicion);
        EXPECT_EQ(c.Posicion(Barra::HScroll1Error), posicion);
        EXPECT_EQ(c.Mostrado().ErrorInfinito, "10,00") << posicion;
        EXPECT_EQ(c.Mostrado().MuestraInfinita, "100") << posicion;
        EXPECT_EQ(c.Posicion(Barra::HScroll1Muestra), 100) << posicion;
    }
    c.MoverBarra(Barra::HScroll1Error, 58);
    EXPECT_EQ(c.Mostrado().MuestraInfinita, "29.727");
    EXPECT_EQ(c.Mostrado().ErrorInfinito, "0,58");
    EXPECT_EQ(c.Posicion(Barra::HScroll1Muestra), 29727);

    c.MoverBarra(Barra::HScroll1Error, 8700);  // 87 % gives n = 1
    EXPECT_EQ(c.Mostrado().MuestraInfinita, "29.727");
    EXPECT_EQ(c.Posicion(Barra::HScroll1Error), 8700);

    // With N = 100, the finite 87 % also gives a size under 3, so the finite sample keeps 100
    // while the error bar keeps 8700.
    FijarPoblacion(c, 100);
    c.MoverBarra(Barra::HScroll2Error, 8700);
    EXPECT_EQ(c.Mostrado().MuestraFinita, "100");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 8700);
}

// A finite error of zero asks for the whole population. N = 30000 is taken, but N = 30010 exceeds
// 30000, so the box keeps its earlier text while the bar sits at 0.
TEST(CalculadoraMuestra, ErrorFinitoCeroDaLaPoblacionEntera) {
    CalculadoraMuestra c;
    FijarPoblacion(c, 30000);
    c.MoverBarra(Barra::HScroll2Error, 0);
    EXPECT_EQ(c.Mostrado().MuestraFinita, "30.000");
    EXPECT_EQ(c.Mostrado().ErrorFinito, "0,00");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Muestra), 30000);

    CalculadoraMuestra grande;
    FijarPoblacion(grande, 30010);
    std::string antes = grande.Mostrado().MuestraFinita;
    grande.MoverBarra(Barra::HScroll2Error, 0);
    EXPECT_EQ(grande.Mostrado().MuestraFinita, antes);
    EXPECT_EQ(grande.Posicion(Barra::HScroll2Error), 0);
}

// A sample equal to N makes N − n = 0, so the finite error is 0 and the error bar goes to position
// 0.
TEST(CalculadoraMuestra, MuestraIgualALaPoblacionNoTieneError) {
    CalculadoraMuestra c;
    c.MoverBarra(Barra::HScroll2Muestra, 1000);
    EXPECT_EQ(c.Mostrado().ErrorFinito, "0,00");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 0);
    EXPECT_EQ(c.Mostrado().MuestraFinita, "1.000");
}

// The finite sample bar's maximum is N, capped at 30000, and a larger position clamps to it. After
// N grows again, the sample stays at the 500 it followed down to.
TEST(CalculadoraMuestra, LaMuestraFinitaNuncaSuperaLaPoblacion) {
    CalculadoraMuestra c;
    EXPECT_EQ(c.Maximo(Barra::HScroll2Muestra), 1000);
    c.MoverBarra(Barra::HScroll2Muestra, 5000);
    EXPECT_EQ(c.Posicion(Barra::HScroll2Muestra), 1000);
    EXPECT_EQ(c.Mostrado().ErrorFinito, "0,00");

    FijarPoblacion(c, 500);  // below the sample: the sample follows the population
    EXPECT_EQ(c.Mostrado().Poblacion, "500");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Muestra), 500);
    EXPECT_EQ(c.Mostrado().MuestraFinita, "500");
    EXPECT_EQ(c.Mostrado().ErrorFinito, "0,00");
    EXPECT_EQ(c.Posicion(Barra::HScroll2Error), 0);

    FijarPoblacion(c, 300000);
    EXPECT_EQ(c.Mostrado().Poblacion, "300.000");
    EXPECT_EQ(c.Maximo(Barra::HScroll2Muestra), 30000);
    EXPECT_EQ(c.Posicion(Barra::HScroll2Muestra), 500);
}

// Only p × q enters the results: p = 0.01 and p = 0.99 agree on every error of both frames.
TEST(CalculadoraMuestra, ProporcionesSimetricasDanLosMismosResultados) {
    // Both calculators share z and N = 20000. VScroll1 at 1 gives p = 0.99 and at 99 gives p =
    // 0.01, so pq = 0.0099 in both. Every error position of both frames must then give identical
    // boxes. ASSERT stops at the first mismatch instead of reporting thousands of them.
    for (int z : {2, 3}) {
        CalculadoraMuestra arriba, abajo;
        for (auto* c : {&arriba, &abajo}) {
            c->ElegirConfianza(z);
            FijarPoblacion(*c, 20000);
        }
        arriba.MoverBarra(Barra::VScroll1, 1);
        abajo.MoverBarra(Barra::VScroll1, 99);
        EXPECT_EQ(arriba.Mostrado().P, "0,99");
        EXPECT_EQ(abajo.Mostrado().P, "0,01");
        for (Barra error : {Barra::HScroll1Error, Barra::HScroll2Error}) {
            for (int posicion = 1; posicion <= 8700; ++posicion) {
                arriba.MoverBarra(error, posicion);
                abajo.MoverBarra(error, posicion);
                const Cajas &a = arriba.Mostrado(), &b = abajo.Mostrado();
                ASSERT_EQ(a.ErrorInfinito, b.ErrorInfinito) << z << " " << posicion;
                ASSERT_EQ(a.MuestraInfinita, b.MuestraInfinita) << z << " " << posicion;
                ASSERT_EQ(a.ErrorFinito, b.ErrorFinito) << z << " " << posicion;
                ASSERT_EQ(a.MuestraFinita, b.MuestraFinita) << z << " " << posicion;
            }
        }
    }
}

}  // namespace
