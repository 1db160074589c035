/*
 * Checks AplicarDecisiones, which validates one period's decisions in a fixed order and writes
 * them into the state in internal units. The minimum prices (720 for A, 540 for B) are checked
 * first, A before B, then the rules on opening and keeping points of sale. The returned
 * Comprobacion carries the message and the field to focus, and values too large for a 32-bit field
 * are refused. It also checks the purchase-cost texts from TextosCosteCompra.
 */
#include "simulator/decisiones.h"

#include <gtest/gtest.h>

#include <string>

// A null Mensaje means the decisions are accepted. When both prices are too low, only A's message
// is reported.
TEST(Decisiones, ComprobacionesEnSuOrden) {
    struct Caso {
        const char* Nombre;
        double PrecioA, PrecioB;
        int Puntos, Aperturas, Cierres;
        const char* Mensaje;
        CampoDecision Foco;
    } casos[] = {
        {"precios mínimos", 720, 540, 0, 1, 0, nullptr, CampoDecision::Ninguno},
        {"A bajo", 719, 540, 0, 1, 0, "¡Precio del ordenador A excesivamente bajo!", CampoDecision::PrecioA},
        {"A vacío", 0, 540, 0, 1, 0, "¡Precio del ordenador A excesivamente bajo!", CampoDecision::PrecioA},
        {"B bajo", 720, 539, 0, 1, 0, "¡Precio del ordenador B excesivamente bajo!", CampoDecision::PrecioB},
        {"los dos bajos", 1, 1, 0, 1, 0, "¡Precio del ordenador A excesivamente bajo!",
         CampoDecision::PrecioA},
        {"sin sucursal", 1200, 900, 0, 0, 0, "¡Tiene que abrir al menos una sucursal!",
         CampoDecision::Ninguno},
        {"cierra la única", 1200, 900, 1, 0, 1, "¡Tiene que tener al menos una sucursal abierta!",
         CampoDecision::Ninguno},
        {"abre una y cierra una", 1200, 900, 1, 1, 1, nullptr, CampoDecision::Ninguno},
    };
    for (const Caso& c : casos) {
        EstadoSimulacion e;
        // The points of sale come from the results of period 2, the one before period 3 where the
        // decisions go. "cierra la única" has 1 point, closes 1 and opens 0, leaving none open.
        e.R(MiEmpresa, PuntosVenta, 2) = c.Puntos;
        EntradaDecisiones d;
        d.CompraA = 1000;
        // A fractional purchase of 2.5 is stored as the whole number 2.
        d.CompraB = 2.5;
        d.PrecioA = c.PrecioA;
        d.PrecioB = c.PrecioB;
        d.Aperturas = c.Aperturas;
        d.Cierres = c.Cierres;
        d.Publicidad = 30000;
        const Comprobacion r = AplicarDecisiones(e, 3, d);
        EXPECT_EQ(std::string(r.Mensaje ? r.Mensaje : ""), std::string(c.Mensaje ? c.Mensaje : ""))
            << c.Nombre;
        EXPECT_EQ(r.Foco, c.Foco) << c.Nombre;
        // The purchases are checked outside the Valida() branch, so they are expected to be stored
        // even when a later check refuses the decisions.
        EXPECT_EQ(e.D(MiEmpresa, CompraA, 3), 1000);
        EXPECT_EQ(e.D(MiEmpresa, CompraB, 3), 2);
        if (r.Valida()) {
            EXPECT_EQ(e.D(MiEmpresa, PrecioA, 3), UnidadesInternas(c.PrecioA)) << c.Nombre;
            EXPECT_EQ(e.D(MiEmpresa, Cierres, 3), c.Cierres) << c.Nombre;
            // Internal units are 500/3 of a euro amount: 30,000 € becomes 5,000,000, and 720 €
            // becomes 120,000.
            EXPECT_EQ(e.D(MiEmpresa, Publicidad, 3), 5000000) << c.Nombre;
        }
    }
    EXPECT_EQ(UnidadesInternas(720), 120000);
    // 719 × 500 / 3 = 119,833.33…, and the fraction is dropped.
    EXPECT_EQ(UnidadesInternas(719), 119833);
}

// The cost texts depend on how many units are bought in total, falling in steps above 1,000,
// 2,000, 3,000 and 5,000 units (5,000 still gives the 4th step). Each is a fixed-width string
// whose padding changes with the step.
TEST(Decisiones, TextosDelCosteDeCompra) {
    struct Caso {
        double Total;
        const char *A, *B;
    } casos[] = {{0, "720 ", " 540 "},     {1000, "720 ", " 540 "},   {1001, "706 ", " 529 "},
                 {2001, " 691 ", " 518 "}, {3001, " 677 ", "  508 "}, {5000, " 662 ", "  497 "},
                 {5001, " 648 ", "  486 "}};
    for (const Caso& c : casos) {
        const TextosCoste t = TextosCosteCompra(c.Total);
        EXPECT_STREQ(t.A, c.A) << c.Total;
        EXPECT_STREQ(t.B, c.B) << c.Total;
    }
}

// A value too large for the file's 32-bit fields is refused, naming the largest allowed, and the
// box that holds it takes the focus; the largest allowed itself is stored as typed.
TEST(Decisiones, ValoresDemasiadoGrandes) {
    const char* const compra = "¡Compra excesiva! El máximo es 2.147.483.647 unidades.";
    // The price and advertising limit is 12,884,901 € because 12,884,901 × 500 / 3 = 2,147,483,500
    // still fits in a signed 32-bit field, while 12,884,902 gives 2,147,483,666.67, which does
    // not.
    const char* const precio = "¡Precio excesivo! El máximo es 12.884.901 €.";
    const char* const publicidad = "¡Inversión en publicidad excesiva! El máximo es 12.884.901 €.";
    struct Caso {
        const char* Nombre;
        EntradaDecisiones Entrada;
        const char* Mensaje;
        CampoDecision Foco;
    } casos[] = {
        {"los máximos",
         {2147483647, 2147483647, 12884901, 12884901, 12884901, 1, 0},
         nullptr,
         CampoDecision::Ninguno},
        {"compra A", {99999999999, 10, 1200, 900, 0, 1, 0}, compra, CampoDecision::CompraA},
        {"compra B", {10, 2147483648, 1200, 900, 0, 1, 0}, compra, CampoDecision::CompraB},
        {"precio A", {10, 10, 99999999999, 900, 0, 1, 0}, precio, CampoDecision::PrecioA},
        {"precio B", {10, 10, 1200, 12884902, 0, 1, 0}, precio, CampoDecision::PrecioB},
        {"publicidad", {10, 10, 1200, 900, 12884902, 1, 0}, publicidad, CampoDecision::Publicidad},
    };
    for (const Caso& c : casos) {
        EstadoSimulacion e;
        // A fresh state has no points of sale, so every case opens one to get past that check.
        const Comprobacion r = AplicarDecisiones(e, 1, c.Entrada);
        EXPECT_EQ(std::string(r.Mensaje ? r.Mensaje : ""), std::string(c.Mensaje ? c.Mensaje : ""))
            << c.Nombre;
        EXPECT_EQ(r.Foco, c.Foco) << c.Nombre;
        if (r.Valida()) {
            EXPECT_EQ(e.D(MiEmpresa, CompraA, 1), 2147483647);
            EXPECT_EQ(e.D(MiEmpresa, PrecioB, 1), UnidadesInternas(12884901));
            // The largest allowed advertising lands at 2,147,483,500 internal units, just under
            // 2,147,483,647.
            EXPECT_EQ(e.D(MiEmpresa, Publicidad, 1), 2147483500);
        }
    }
}
