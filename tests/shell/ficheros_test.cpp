/*
 * Google Test checks for file handling: conversion between UTF-8 and Windows-1252, the sequential
 * writer and reader, atomic saving, and the choice of data and write folders. The writer and
 * reader are tested together: text produced by EscritorSecuencial::Contenido is fed straight to
 * LectorSecuencial. Checks on bad input cover both the number of values read before failing and
 * the Fallo flag. The folder tests build throwaway directory trees under the system temp folder
 * and remove them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/carpetas.h"
#include "shell/cp1252.h"
#include "shell/secuencial.h"

namespace {

TEST(Cp1252, IdaYVuelta) {
    const std::string texto = "Año «€» ñ ¿qué? – ü";
    std::string bytes = Utf8ACp1252(texto);
    // Each of the 19 characters becomes one byte, so € sits at index 5.
    EXPECT_EQ(bytes.size(), 19u);
    EXPECT_EQ((unsigned char)bytes[5], 0x80);  // €
    EXPECT_EQ(Cp1252AUtf8(bytes), texto);
    // Characters with no Windows-1252 byte become "?".
    EXPECT_EQ(Utf8ACp1252("日"), "?");
    EXPECT_EQ(Utf8ACp1252("a\xC3"), "a?");  // truncated sequence
}

TEST(Secuencial, ZonasDeImpresionYNumeros) {
    EscritorSecuencial e;
    e.Numero(0).FinLinea();
    // Zones are 14 columns wide. After the 13-character text, Zona adds one blank; a text that
    // fills its zone exactly is padded through the whole next zone.
    e.Texto("1234567890123").Zona().Texto("8").FinLinea();
    e.Texto("12345678901234").Zona().Texto("9").FinLinea();
    // Numbers are written with a sign place, a leading blank for positives, and a trailing blank.
    e.Numero(-2.5).Zona().Numero(10).FinLinea();
    EXPECT_EQ(e.Contenido(),
              " 0 \r\n"
              "1234567890123 8\r\n"
              "12345678901234              9\r\n"
              "-2.5           10 \r\n");
}

TEST(Secuencial, LecturaEnOrden) {
    EscritorSecuencial e;
    // Texto writes the comma unquoted, so it splits on reading; TextoEntreComillas keeps the comma
    // inside.
    e.Numero(1).FinLinea().Texto("Publicidad, en prensa").FinLinea().TextoEntreComillas("Sí, señor").FinLinea();
    // Two numbers on one line, separated only by the zone's blanks.
    e.Texto("1.5").Zona().Texto("20").FinLinea();
    LectorSecuencial l(e.Contenido());
    double n = 0, x = 0, q = 0;
    std::string nombre, citado;
    ASSERT_TRUE(l.LeerNumero(n));
    ASSERT_TRUE(l.LeerTexto(nombre));
    std::string resto;
    ASSERT_TRUE(l.LeerTexto(resto));  // an unquoted text stops at the comma
    ASSERT_TRUE(l.LeerTexto(citado));
    ASSERT_TRUE(l.LeerNumero(x));
    ASSERT_TRUE(l.LeerNumero(q));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(nombre, "Publicidad");
    EXPECT_EQ(resto, "en prensa");
    EXPECT_EQ(citado, "Sí, señor");
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(q, 20);
    EXPECT_TRUE(l.Fin());
    EXPECT_FALSE(l.LeerNumero(x));  // past the end: reported, not read
    // Once a read fails, the reader keeps reporting Fallo.
    EXPECT_TRUE(l.Fallo());
}

TEST(Secuencial, EntradaMalFormadaSeNotifica) {
    // Each case gives the input bytes and how many values are read before the failure.
    const std::pair<const char*, int> casos[] = {
        {" 3 \r\n 1 x\r\n", 2},  // malformed number
        {" 3 \r\n", 1},          // truncated
        {"\"abierta", 0},         // quote never closed
        {"1..2", 0},
    };
    for (auto [bytes, buenos] : casos) {
        LectorSecuencial l(bytes);
        int leidos = 0;
        double v;
        std::string t;
        while (leidos < 3 && (std::string(bytes)[0] == '"' ? l.LeerTexto(t) : l.LeerNumero(v))) ++leidos;
        EXPECT_EQ(leidos, buenos) << bytes;
        EXPECT_TRUE(l.Fallo());
    }
}

TEST(Ficheros, GuardadoAtomicoYCarpetaDeEscritura) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "talvera-ficheros-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string ruta = (dir / "a.dda").string();
    ASSERT_TRUE(GuardarAtomico(ruta, "uno"));
    // The second save replaces the first.
    ASSERT_TRUE(GuardarAtomico(ruta, "dos"));
    std::string leido;
    ASSERT_TRUE(LeerFichero(ruta, leido));
    EXPECT_EQ(leido, "dos");
    EXPECT_FALSE(LeerFichero(dir.string(), leido));  // a folder is refused, not read
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(GuardarAtomico((dir / "no-existe" / "b.dda").string(), "x"));
    // Only a.dda is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

    fs::remove_all(dir);
}

// Build tree: data and written files beside the program. Installed (bin/ beside share/talvera/):
// data in share/talvera, written files in the user's folder even when bin/ is writable (as root).
TEST(Ficheros, CarpetasDeDatosYDeEscrituraEnLasDosDisposiciones) {
    namespace fs = std::filesystem;
    fs::path raiz = fs::temp_directory_path() / "talvera-carpetas-test";
    fs::remove_all(raiz);
    std::string usuario = (raiz / "usuario").string();

    fs::path build = raiz / "build";
    fs::create_directories(build);
    EXPECT_EQ(CarpetaDatos(build.string()), build.string());
    // A program folder that exists is used for writing, so the user folder argument is ignored
    // here.
    EXPECT_EQ(CarpetaEscritura(build.string(), "/nunca"), build.string());
    // When the program folder does not exist, the user folder is chosen and created.
    EXPECT_EQ(CarpetaEscritura((raiz / "sin-carpeta").string(), usuario), usuario);
    EXPECT_TRUE(fs::is_directory(usuario));

    fs::path bin = raiz / "prefijo" / "bin";
    fs::create_directories(bin);
    fs::create_directories(raiz / "prefijo" / "share" / "talvera");
    // With share/talvera beside bin/, data is read from there.
    EXPECT_EQ(CarpetaDatos(bin.string()), (raiz / "prefijo" / "share" / "talvera").string());
    EXPECT_EQ(CarpetaEscritura(bin.string(), usuario), usuario);
    fs::remove_all(raiz);
}

}  // namespace
