/*
 * Tests Fraccion arithmetic kept in lowest terms, Suelo rounding down, and the static Desborde
 * flag that overflow or division by zero sets and Rearmar clears, so each test rearms first.
 */
#include "media_plan/fraccion.h"

#include <gtest/gtest.h>

namespace {

TEST(Fraccion, OperaEnTerminosIrreduciblesYRedondeaHaciaAbajo) {
    Fraccion::Rearmar();
    const Fraccion a(6, -4), b(1, 6);
    EXPECT_EQ(a, Fraccion(-3, 2));
    EXPECT_EQ(a + b, Fraccion(-4, 3));
    EXPECT_EQ(a * b, Fraccion(-1, 4));
    EXPECT_EQ(a / b, Fraccion(-9));
    EXPECT_TRUE(a < b);
    // Suelo(-3/2) is -2, not -1: it rounds toward minus infinity.
    EXPECT_EQ(Suelo(a), Fraccion(-2));
    EXPECT_EQ(Suelo(Fraccion(7, 2)), Fraccion(3));
    EXPECT_EQ(Suelo(Fraccion(-4)), Fraccion(-4));
    EXPECT_FALSE(Fraccion::Desborde());
}

TEST(Fraccion, UnResultadoQueNoCabeSeAvisa) {
    Fraccion::Rearmar();
    const Fraccion grande(std::int64_t(1) << 62);
    EXPECT_EQ(grande + Fraccion(1), Fraccion((std::int64_t(1) << 62) + 1));
    EXPECT_FALSE(Fraccion::Desborde());
    (void)(grande * grande);
    EXPECT_TRUE(Fraccion::Desborde());
    Fraccion::Rearmar();
    (void)(Fraccion(1) / Fraccion(0));
    EXPECT_TRUE(Fraccion::Desborde());
}

}  // namespace
