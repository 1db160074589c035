/*
 * Tests the glossary's file of fixed-length records, each a 60-byte term and a 740-byte definition
 * in Windows-1252. The file is sorted by ClaveTermino, and BuscarTermino returns the 1-based
 * number of the first record that is not less than the text. The tests cover the prefix search,
 * the record count taken from the file length (including truncated copies written by Recorte),
 * uppercasing and dictionary order, and building the file from its text source along with the
 * errors that source can produce. They also check the command-line entry point and the glossary
 * generated in the build tree.
 */
#include "glossary/glosario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "glossary/calc_glossary.h"
#include "glossary/fuente_glosario.h"
#include "contenidos/texto_contenido.h"
#include "shell/cp1252.h"
#include "shell/secuencial.h"

namespace {

// The 12-term fixture that the tables below refer to by record number.
const std::string Pequeno = TALVERA_DATOS_TEST "/glossary/pequeno.dat";

// Gives "(ninguno)" instead of failing, so a wrong record number shows up in the expectation's
// message.
std::string Termino(FicheroGlosario& f, int r) {
    RegistroGlosario reg;
    return f.Leer(r, reg) ? SinEspaciosFinales(reg.Termino) : "(ninguno)";
}

// The fixture's first `largo` bytes, as a file of its own.
std::string Recorte(size_t largo) {
    std::string bytes;
    EXPECT_TRUE(LeerFichero(Pequeno, bytes));
    // The name depends only on the length, so Recorte(2001), called twice, rewrites the same file.
    // EXPECT rather than ASSERT still returns the path, which lets the caller's own checks report
    // the failure.
    const std::string ruta =
        (std::filesystem::temp_directory_path() / ("glosario-" + std::to_string(largo))).string();
    EXPECT_TRUE(GuardarAtomico(ruta, bytes.substr(0, largo)));
    return ruta;
}

TEST(BuscarTermino, EligeElPrimeroQueNoEsMenor) {
    struct Caso {
        const char* Texto;
        int Registro;
        const char* Termino;
    };
    // The text is trimmed and compared without regard to case or accents. A text past every term
    // gives the last record, 12.
    const Caso casos[] = {
        {"pre", 7, "Precio"},  // four terms begin with PRE; the search lands on the first
        {"  PrEs ", 10, "Presupuesto"},
        {"precio p", 8, "Precio psicológico"},
        {"prf", 11, "Promoción"},  // no term begins so: the next one
        {"m", 6, "Marca"},
        {"", 1, "Ámbito"},
        {"!", 1, "Ámbito"},       // before the first term
        {"ambito", 1, "Ámbito"},  // accents and case do not matter
        {"INDICE", 5, "Índice"},
        {"índ", 5, "Índice"},
        {"an", 2, "Anuncio"},
        {"añ", 3, "Año base"},  // ñ is a letter of its own, after n
        {"úLTIMO", 12, "Zona comercial"},
        {"zzz", 12, "Zona comercial"},  // beyond the last term
    };
    FicheroGlosario f(Pequeno);
    ASSERT_TRUE(f.Abierto());
    // The expected record numbers only hold for this exact 12-term fixture.
    ASSERT_EQ(f.NumTerminos(), 12);
    for (const Caso& c : casos) {
        const int r = BuscarTermino(f, c.Texto);
        EXPECT_EQ(r, c.Registro) << c.Texto;
        EXPECT_EQ(Termino(f, r), c.Termino) << c.Texto;
    }
}

// Each record is 800 bytes. A 400-byte file gives 0 records (half rounds to even 0), 401 gives 1,
// 1200 gives 2 (1.5 rounds to 2), 2000 gives 2 (2.5 rounds to 2), and 2001 gives 3.
TEST(FicheroGlosario, NumTerminosYRegistrosIncompletos) {
    struct Caso {
        size_t Largo;
        int NumTerminos;
    };
    // Length / 800 rounded halves to even; an incomplete last record counts from past half.
    const Caso casos[] = {{0, 0}, {400, 0}, {401, 1}, {800, 1}, {1200, 2}, {2000, 2}, {2001, 3}};
    for (const Caso& c : casos) {
        FicheroGlosario f(Recorte(c.Largo));
        ASSERT_TRUE(f.Abierto());
        EXPECT_EQ(f.NumTerminos(), c.NumTerminos) << c.Largo;
        RegistroGlosario reg;
        // Record numbers outside 1..NumTerminos fail to read.
        EXPECT_FALSE(f.Leer(0, reg)) << c.Largo;
        EXPECT_FALSE(f.Leer(c.NumTerminos + 1, reg)) << c.Largo;
        // On an empty file the search gives 0. A text past every term gives the last record, which
        // is also 0 when there are none.
        EXPECT_EQ(BuscarTermino(f, ""), c.NumTerminos == 0 ? 0 : 1) << c.Largo;
        EXPECT_EQ(BuscarTermino(f, "zzz"), c.NumTerminos) << c.Largo;
        if (c.NumTerminos == 0) continue;
        ASSERT_TRUE(f.Leer(c.NumTerminos, reg));
        // A partial last record reads back padded to its full 60 + 740 Windows-1252 bytes.
        EXPECT_EQ(Utf8ACp1252(reg.Termino).size(), 60u);
        EXPECT_EQ(Utf8ACp1252(reg.Definicion).size(), 740u) << "padded with spaces";
    }
    // With 2001 bytes the third record keeps 401 bytes: its whole 60-byte term and the first 341
    // bytes of the definition.
    const std::string ruta = Recorte(2001);
    FicheroGlosario f(ruta);
    RegistroGlosario reg;
    ASSERT_TRUE(f.Leer(3, reg));
    EXPECT_EQ(SinEspaciosFinales(reg.Termino), "Año base");
    EXPECT_TRUE(reg.Definicion.starts_with("Año que")) << reg.Definicion;
    EXPECT_FALSE(FicheroGlosario(ruta + "-no-existe").Abierto());
    // A path that names a directory does not open either.
    EXPECT_FALSE(FicheroGlosario(std::filesystem::temp_directory_path().string()).Abierto());
}

// Accented and special lowercase letters map to their Windows-1252 capitals, while ÷, ß, µ, digits
// and signs stay as they are.
TEST(MayusculasCp1252, LetrasAcentuadas) {
    EXPECT_EQ(Cp1252AUtf8(MayusculasCp1252(Utf8ACp1252("año áéíóú ü ç ñ à š œ ž ÿ"))),
              "AÑO ÁÉÍÓÚ Ü Ç Ñ À Š Œ Ž Ÿ");
    EXPECT_EQ(Cp1252AUtf8(MayusculasCp1252(Utf8ACp1252("÷ ß µ 9,99 € ¿?"))), "÷ ß µ 9,99 € ¿?");
}

TEST(ClaveTermino, OrdenDeDiccionario) {
    // Each pair must compare strictly less. Accents only break ties, ñ sorts between n and o, a
    // blank precedes letters, and signs follow them.
    const std::pair<const char*, const char*> enOrden[] = {
        {"Indicador", "Índice"},  // accents are ignored at first
        {"Índice", "Inflación"},
        {"Indice", "Índice"},  // and only then the letter without accent comes first
        {"Ética en marketing", "Zona de ventas"},
        {"Anuncio", "Año base"},  // ñ after n
        {"Año base", "Aorta"},    // and before o
        {"Nulo", "Ñandú"},
        {"Marca blanca", "Marcas"},  // a blank before any letter
        {"Precio", "precio psicológico"},
        {"Zona", "Zona_b"},  // signs after the letters
    };
    for (const auto& [a, b] : enOrden) EXPECT_LT(ClaveTermino(a), ClaveTermino(b)) << a << " < " << b;
    // Case alone never separates two keys.
    EXPECT_EQ(ClaveTermino("marca"), ClaveTermino("MARCA"));
}

// Reading, sorting and encoding the source must reproduce the .dat fixture byte for byte.
TEST(FuenteGlosario, GeneraElFicheroOrdenado) {
    std::string fuente, esperado;
    ASSERT_TRUE(LeerFichero(TALVERA_DATOS_TEST "/glossary/pequeno.txt", fuente));
    ASSERT_TRUE(LeerFichero(Pequeno, esperado));
    std::vector<EntradaGlosario> entradas;
    std::vector<std::string> errores;
    ASSERT_TRUE(LeerFuenteGlosario(fuente, "pequeno.txt", entradas, errores));
    ASSERT_TRUE(OrdenarGlosario(entradas, errores));
    EXPECT_TRUE(errores.empty());
    std::vector<RegistroGlosario> registros;
    for (const EntradaGlosario& e : entradas) registros.push_back(e.Registro);
    EXPECT_EQ(CodificarGlosario(registros), esperado);
}

TEST(FuenteGlosario, RechazaFuentesMalFormadas) {
    // The limit counts characters, not UTF-8 bytes: 738 x's plus ññ make 740 characters but 742
    // bytes.
    const std::string largo60(60, 'x'), largo740 = std::string(738, 'x') + "ññ";
    struct Caso {
        const char* Nombre;
        std::string Fuente;
        std::string Error;  // "" when the source is sound
    };
    const Caso casos[] = {
        {"al limite", "= " + largo60 + "\n" + largo740 + "\n", ""},
        {"termino largo", "= " + largo60 + "y\nDefinición.\n",
         "t.txt:1: término «" + largo60 + "y»: el término tiene 61 caracteres (máximo 60)"},
        {"definicion larga", "# comentario\n= Marca\n" + largo740 + "x\n",
         "t.txt:3: término «Marca»: la definición tiene 741 caracteres (máximo 740)"},
        {"sin definicion", "= Marca\n\n= Precio\nValor.\n", "t.txt:1: término «Marca»: falta la definición"},
        {"al final sin definicion", "= Precio\nValor.\n\n= Marca",
         "t.txt:4: término «Marca»: falta la definición"},
        {"termino vacio", "=\nDefinición.\n", "t.txt:1: término «»: el término está vacío"},
        {"dos lineas", "= Marca\nNombre.\nSímbolo.\n", "t.txt:3: línea fuera de una entrada: «Símbolo.»"},
        {"fuera de windows-1252", "= Marca\nNombre → símbolo.\n",
         "t.txt:2: término «Marca»: la definición tiene caracteres que no existen en Windows-1252"},
        {"repetido en mayusculas", "= Marca\nNombre.\n\n= Precio\nValor.\n\n= MARCA\nOtra.\n",
         "t.txt:7: término «MARCA»: repetido (ya en t.txt:1)"},
    };
    for (const Caso& c : casos) {
        std::vector<EntradaGlosario> entradas;
        std::vector<std::string> errores;
        // && means OrdenarGlosario only runs when the source was read without failure. Each bad
        // source must yield exactly one message, with file and line.
        const bool bien =
            LeerFuenteGlosario(c.Fuente, "t.txt", entradas, errores) && OrdenarGlosario(entradas, errores);
        EXPECT_EQ(bien, c.Error.empty()) << c.Nombre;
        EXPECT_EQ(errores, c.Error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Error})
            << c.Nombre;
    }
}

TEST(CalcGlosario, TerminoYDefinicionOError) {
    struct Caso {
        Argumentos Args;
        int Salida;
        std::string Out, Err;
    };
    // An unopenable file or a missing argument exits with 2 and a message on err. An empty
    // glossary exits with 0 and prints nothing.
    const Caso casos[] = {
        {{Pequeno, "pre"}, 0, "Precio\nCantidad de dinero que se paga por un producto.\n", ""},
        {{Pequeno, "indice"}, 0, "Índice\nNúmero que resume la evolución de una magnitud.\n", ""},
        {{Recorte(0), "pre"}, 0, "", ""},  // an empty glossary selects nothing
        {{"no-existe.dat", "pre"}, 2, "", "talvera-calc: no se puede abrir el fichero «no-existe.dat».\n"},
        {{Pequeno}, 2, "", "talvera-calc: uso: glosario glosario.dat TEXTO\n"},
    };
    for (const Caso& c : casos) {
        std::ostringstream out, err;
        EXPECT_EQ(CalcGlosario(c.Args, out, err), c.Salida);
        EXPECT_EQ(out.str(), c.Out);
        EXPECT_EQ(err.str(), c.Err);
    }
}

// The glossary built from data/: large enough, in the order the search relies on, and every
// beginning of every term finds the first term that is not less than it.
TEST(GlosarioGenerado, OrdenadoSinRepetidosYBuscable) {
    FicheroGlosario f(TALVERA_BUILD "/glosario.dat");
    ASSERT_TRUE(f.Abierto());
    const int n = f.NumTerminos();
    EXPECT_GE(n, 300);
    // The size must be an exact multiple of the record length, so the generated file has no
    // partial record.
    EXPECT_EQ(std::filesystem::file_size(TALVERA_BUILD "/glosario.dat"),
              (uintmax_t)n * LargoRegistroGlosario);
    std::vector<std::string> claves, terminos;  // terminos: Windows-1252, as stored
    for (int r = 1; r <= n; ++r) {
        RegistroGlosario reg;
        ASSERT_TRUE(f.Leer(r, reg));
        EXPECT_FALSE(SinEspacios(reg.Termino).empty()) << r;
        EXPECT_FALSE(SinEspacios(reg.Definicion).empty()) << reg.Termino;
        claves.push_back(ClaveTermino(reg.Termino));
        terminos.push_back(Utf8ACp1252(reg.Termino));
        if (r > 1) {
            // A strictly increasing key proves both the order and the absence of duplicates that
            // differ only in case or accents.
            EXPECT_LT(claves[r - 2], claves[r - 1]) << "orden o repetido: " << reg.Termino;
        }
    }
    // The first term whose beginning is not less than the text, by letters; the last if none.
    auto primeroNoMenor = [&](const std::string& texto) {
        const std::string s = ClaveLetras(texto);
        for (int r = 1; r <= n; ++r)
            if (ClaveLetras(terminos[r - 1].substr(0, s.size())) >= s) return r;
        return n;
    };
    for (const std::string& termino : terminos)
        for (size_t largo = 1; largo <= std::min<size_t>(SinEspacios(termino).size(), 6); ++largo) {
            const std::string s = SinEspacios(termino.substr(0, largo));
            EXPECT_EQ(BuscarTermino(f, Cp1252AUtf8(s)), primeroNoMenor(s)) << Cp1252AUtf8(s);
        }
    // "ÍNDICE" and "etica" check that uppercase and missing accents reach the same record as the
    // reference search.
    for (const char* texto : {"pre", "zzzz", "etica", "indice", "ÍNDICE"})
        EXPECT_EQ(BuscarTermino(f, texto), primeroNoMenor(Utf8ACp1252(texto))) << texto;
    RegistroGlosario etica;
    // "etica" must land on a term starting "Ética", since accents are ignored in the search.
    ASSERT_TRUE(f.Leer(BuscarTermino(f, "etica"), etica));
    EXPECT_TRUE(etica.Termino.starts_with("Ética")) << etica.Termino;
}

}  // namespace
