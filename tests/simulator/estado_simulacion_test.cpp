/*
 * Checks the text form of a simulation state. TextoSimulacion writes the period, the real and
 * estimated indices, then the decisions and results of each period from 0 up to the current one.
 * Each value goes on its own CRLF-ended line with a decimal point. LeerSimulacion reads that text
 * back, taking blanks or commas between values, clamping decisions to 32 bits and returning Danada
 * for a file that is malformed or short. GuardarSimulacion and CargarSimulacion do the same on
 * disk, and CargarSimulacion returns Ilegible for a file that cannot be read.
 */
#include "simulator/estado_simulacion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <vector>

#include "lineas.h"

namespace {

// A period-1 state with whole, fractional, negative and large values in every table.
EstadoSimulacion Ejemplo() {
    // The fractional results carry noise past the 15th significant digit, so the tests can show
    // that the writer rounds it away.
    EstadoSimulacion e;
    e.Periodo = 1;
    e.IndiceReal[0] = e.IndiceEstimado[0] = 100;
    e.IndiceReal[1] = 104.123456789012;
    e.IndiceEstimado[1] = 99.5;
    e.D(MiEmpresa, PrecioA, 0) = 200000;
    e.D(Omega, Publicidad, 1) = 7000000;
    e.D(Alfa, Cierres, 1) = -1;
    e.R(MiEmpresa, BeneficioNeto, 1) = 11355800;
    e.R(Alfa, GastosStock, 1) = 379200.00000000006;
    e.R(Omega, CosteCompraB, 1) = 99000.00000000001;
    e.R(Omega, BeneficioAcum, 1) = -1234.5;
    e.R(Alfa, IngresosAcum, 1) = 1.5e20;
    return e;
}

// The process id in the folder name keeps test runs going at the same time from sharing files.
std::string Carpeta() {
    auto c = std::filesystem::temp_directory_path() / ("simulador-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(c);
    return c.string();
}

}  // namespace

TEST(FicheroSimulacion, EscribeUnValorPorLineaEnElOrdenDeLasTablas) {
    const std::vector<std::string> l = Lineas(TextoSimulacion(Ejemplo()));
    // 1 period line + 4 index values + 2 periods × 24 decisions (8 slots × 3 companies) + 2
    // periods × 78 results (26 slots × 3) = 209 lines.
    ASSERT_EQ(l.size(), 209u);
    EXPECT_EQ(l[0], "1");
    EXPECT_EQ(l[1], "100");  // IndiceReal(0)
    EXPECT_EQ(l[2], "104.123456789012");
    EXPECT_EQ(l[4], "99.5");  // IndiceEstimado(1)
    // Decisions: period, then slot, then company fastest.
    EXPECT_EQ(l[5 + 2 * 3 + 0], "200000");        // PrecioA(1, 0)
    EXPECT_EQ(l[5 + 24 + 5 * 3 + 1], "-1");       // Cierres(2, 1)
    EXPECT_EQ(l[5 + 24 + 6 * 3 + 2], "7000000");  // Publicidad(3, 1)
    // Results begin after the 48 decisions, and period 0's 78 results come before those of period
    // 1.
    const size_t r1 = 5 + 48 + 78;                // first result of period 1
    EXPECT_EQ(l[r1 + 19 * 3 + 0], "11355800");    // BeneficioNeto(1, 1)
    EXPECT_EQ(l[r1 + 14 * 3 + 1], "379200");      // 15 significant digits
    EXPECT_EQ(l[r1 + 25 * 3 + 2], "99000");       // CosteCompraB(3, 1)
    EXPECT_EQ(l[r1 + 23 * 3 + 2], "-1234.5");     // BeneficioAcum(3, 1)
    // Very large values are written in exponent form with a capital E.
    EXPECT_EQ(l[r1 + 22 * 3 + 1], "1.5E+20");     // IngresosAcum(2, 1)
}

TEST(FicheroSimulacion, UsaElPuntoDecimalConCualquierConfiguracionRegional) {
    const char* antes = std::setlocale(LC_ALL, nullptr);
    const std::string guardado = antes ? antes : "C";
    // Tries locales that use a comma as the decimal mark and keeps the first one the system has;
    // if none is installed, the test runs in the current locale.
    for (const char* regional : {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, regional)) break;
    const std::string texto = TextoSimulacion(Ejemplo());
    EstadoSimulacion leido;
    const Lectura l = LeerSimulacion(texto, leido);
    // The locale is put back before any expectation, so a failed check cannot leave it changed for
    // the tests that follow.
    std::setlocale(LC_ALL, guardado.c_str());
    EXPECT_NE(texto.find("\r\n99.5\r\n"), std::string::npos);
    EXPECT_EQ(l, Lectura::Correcta);
}

TEST(FicheroSimulacion, LoLeidoEsLoEscrito) {
    const EstadoSimulacion e = Ejemplo();
    EstadoSimulacion leido;
    ASSERT_EQ(LeerSimulacion(TextoSimulacion(e), leido), Lectura::Correcta);
    EXPECT_EQ(leido.Periodo, 1);
    // The indices and decisions must come back bit for bit. The results only need to match within
    // a relative 1e-14, since they are written with 15 significant digits.
    EXPECT_EQ(std::memcmp(leido.IndiceReal, e.IndiceReal, sizeof e.IndiceReal), 0);
    EXPECT_EQ(std::memcmp(leido.Decisiones, e.Decisiones, sizeof e.Decisiones), 0);
    for (int c = 1; c <= NumEmpresas; ++c)
        for (int s = 1; s <= NumResultados; ++s)
            EXPECT_NEAR(leido.Resultados[c][s][1], e.Resultados[c][s][1],
                        1e-14 * std::abs(e.Resultados[c][s][1]));
}

TEST(FicheroSimulacion, AceptaBlancosYComasComoSeparadores) {
    // The first three lines hold 5 values (period, "100,101.5", "100 , 102"), and 204 more give
    // the 209 values of period 1.
    std::string texto = "  1  \r\n100,101.5\r\n100 , 102\r\n";
    for (int i = 0; i < 48 + 156; ++i) texto += " 7 \r\n";
    EstadoSimulacion e;
    ASSERT_EQ(LeerSimulacion(texto, e), Lectura::Correcta);
    EXPECT_EQ(e.IndiceReal[1], 101.5);
    EXPECT_EQ(e.IndiceEstimado[1], 102);
    EXPECT_EQ(e.D(Omega, Investigacion, 1), 7);
    EXPECT_EQ(e.R(Omega, CosteCompraB, 1), 7);
}

TEST(FicheroSimulacion, UnFicheroDefectuosoSeRechaza) {
    const std::string bueno = TextoSimulacion(Ejemplo());
    // Searching back from size − 3 skips the final CRLF, so the cut falls just after the line
    // before the last one, dropping the last value.
    const std::string sinUltima = bueno.substr(0, bueno.rfind("\r\n", bueno.size() - 3) + 2);
    std::string malo = bueno;
    malo.replace(malo.find("200000"), 6, "2x0000");
    struct Caso {
        const char* Nombre;
        std::string Texto;
    } casos[] = {
        {"vacío", ""},
        {"periodo 0", "0\r\n100\r\n100\r\n"},
        {"periodo 21", "21\r\n" + bueno.substr(3)},
        {"periodo negativo", "-3\r\n" + bueno.substr(3)},
        {"periodo fraccionario", "1.5\r\n" + bueno.substr(3)},
        {"texto", "RVA\r\n"},
        {"falta la última línea", sinUltima},
        {"un valor ilegible", malo},
        {"más periodos de los que hay", "2\r\n" + bueno.substr(3)},
    };
    for (const Caso& c : casos) {
        EstadoSimulacion e;
        EXPECT_EQ(LeerSimulacion(c.Texto, e), Lectura::Danada) << c.Nombre;
    }
}

TEST(FicheroSimulacion, UnaDecisionFueraDeRangoSeAcota) {
    std::string texto = TextoSimulacion(Ejemplo());
    // 1e12 replaces the whole line holding 200000, which is 10 characters with its CRLFs.
    texto.replace(texto.find("\r\n200000\r\n"), 10, "\r\n1e12\r\n");
    EstadoSimulacion e;
    ASSERT_EQ(LeerSimulacion(texto, e), Lectura::Correcta);
    EXPECT_EQ(e.D(MiEmpresa, PrecioA, 0), 2147483647);
    // DecisionEntera clamps to the signed 32-bit range and rounds halves to the even neighbour, so
    // 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(DecisionEntera(-1e300), -2147483647 - 1);
    EXPECT_EQ(DecisionEntera(2.5), 2);
    EXPECT_EQ(DecisionEntera(3.5), 4);
}

TEST(FicheroSimulacion, GuardarYCargarEnDisco) {
    const std::string carpeta = Carpeta(), ruta = carpeta + "/RVA-03.DAT";
    EstadoSimulacion e;
    // A file that cannot be opened gives Ilegible, not Danada.
    EXPECT_EQ(CargarSimulacion(ruta + ".no", e), Lectura::Ilegible);
    ASSERT_TRUE(GuardarSimulacion(ruta, Ejemplo()));
    ASSERT_EQ(CargarSimulacion(ruta, e), Lectura::Correcta);
    EXPECT_EQ(e.R(MiEmpresa, BeneficioNeto, 1), 11355800);
    // Saving into a folder that does not exist returns false.
    EXPECT_FALSE(GuardarSimulacion(carpeta + "/no-existe/RVA-03.DAT", e));
    std::filesystem::remove_all(carpeta);
}
