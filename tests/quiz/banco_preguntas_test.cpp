/*
 * Tests the fixed-size chapter record of the question bank: reading one record from a file by
 * chapter number, encoding it back byte for byte, the error text of the CalcPreguntas command, and
 * the contents of the generated MKTEST.DAT. Records are written to temporary files through
 * GuardarAtomico and read back with LeerCapitulo, whose result tells a missing file apart from a
 * missing or short record.
 */
#include "quiz/banco_preguntas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "quiz/calc_quiz.h"
#include "contenidos/texto_contenido.h"
#include "shell/secuencial.h"

namespace {

// Writes the bytes to a file of that name in the system temporary directory and returns its path;
// a failed write is reported as a test failure, but the path is still returned.
std::string Temporal(const std::string& nombre, const std::string& bytes) {
    const std::string ruta = (std::filesystem::temp_directory_path() / nombre).string();
    EXPECT_TRUE(GuardarAtomico(ruta, bytes));
    return ruta;
}

// A chapter record written byte by byte: question 3, answer 2 of question 3 and three correct
// answers set, everything else blank.
std::string RegistroAMano() {
    // Layout as traced by the offsets below: ten 200-byte questions from 0, forty 200-byte answers
    // from 2000, then ten two-byte little-endian correct answers from 10000.
    std::string r(LargoRegistroCapitulo, ' ');
    r.replace(2 * 200, 8, "\xBFQu\xE9 es?");          // Pregunta 3: "¿Qué es?"
    r.replace(2000 + 12 * 200, 2, "S\xED");           // Respuesta entry (2 − 1) × 10 + (3 − 1): "Sí"
    r.replace(10000, 2, std::string("\x04\x01", 2));  // Correcta 1 = 0x0104
    r.replace(10004, 2, std::string("\x02\x00", 2));  // Correcta 3 = 2
    r.replace(10018, 2, "\xFF\xFF");                  // Correcta 10 = −1
    // Two zero bytes make these fields read as 0; left as spaces, they would decode as 0x2020.
    for (int q : {2, 4, 5, 6, 7, 8, 9}) r.replace(10000 + 2 * (q - 1), 2, std::string(2, '\0'));
    return r;
}

TEST(RegistroCapitulo, SeLeeCampoACampo) {
    const std::string registro = RegistroAMano();
    // A filler record of 'x' comes first, so chapter 2 is the hand-made record at offset
    // LargoRegistroCapitulo.
    const std::string ruta =
        Temporal("mktest-a-mano.dat", std::string(LargoRegistroCapitulo, 'x') + registro);
    RegistroCapitulo r;
    ASSERT_EQ(LeerCapitulo(ruta, 2, r), LecturaCapitulo::Leido);
    // Text comes back decoded from the single-byte record with its padding kept: 8 characters plus
    // 192 spaces fill the 200-character field.
    EXPECT_EQ(r.Pregunta[2], "¿Qué es?" + std::string(192, ' '));
    EXPECT_EQ(r.Pregunta[0], std::string(200, ' '));
    EXPECT_EQ(r.Respuesta[IndiceRespuesta(3, 2)], "Sí" + std::string(198, ' '));
    EXPECT_EQ(r.Respuesta[IndiceRespuesta(2, 3)], std::string(200, ' '));
    EXPECT_EQ(r.Correcta[0], 0x0104);
    EXPECT_EQ(r.Correcta[2], 2);
    EXPECT_EQ(r.Correcta[9], -1);
    // Encoding the record that was read must give back the exact bytes, padding and single-byte
    // text included.
    EXPECT_EQ(CodificarCapitulo(r), registro);
}

TEST(RegistroCapitulo, RegistroAusenteOCortoSeRechaza) {
    const std::string dos = std::string(2 * LargoRegistroCapitulo, ' ');
    const std::string completo = Temporal("mktest-dos.dat", dos);
    // One byte short of two records: chapter 1 is still whole, and chapter 2 is not.
    const std::string corto = Temporal("mktest-corto.dat", dos.substr(0, dos.size() - 1));
    struct Caso {
        std::string Ruta;
        int Capitulo;
        LecturaCapitulo Esperado;
    };
    // Chapter 0 and chapters past the end give SinRegistro; a missing path and a directory both
    // give SinFichero.
    const Caso casos[] = {
        {completo, 2, LecturaCapitulo::Leido},
        {completo, 3, LecturaCapitulo::SinRegistro},
        {completo, 0, LecturaCapitulo::SinRegistro},
        {corto, 1, LecturaCapitulo::Leido},
        {corto, 2, LecturaCapitulo::SinRegistro},
        {completo + "-no-existe", 1, LecturaCapitulo::SinFichero},
        {std::filesystem::temp_directory_path().string(), 1, LecturaCapitulo::SinFichero},
    };
    for (const Caso& c : casos) {
        RegistroCapitulo r;
        EXPECT_EQ(LeerCapitulo(c.Ruta, c.Capitulo, r), c.Esperado) << c.Ruta << " " << c.Capitulo;
    }
}

TEST(CalcPreguntas, ErroresDeUso) {
    const std::string banco = TALVERA_BUILD "/MKTEST.DAT";
    const std::string uno = Temporal("mktest-uno.dat", std::string(LargoRegistroCapitulo, ' '));
    struct Caso {
        Argumentos Args;
        std::string Err;
    };
    // A decimal or a word is rejected like an out-of-range number, and a single argument gets the
    // usage line; each message carries the program prefix and a trailing newline.
    const Caso casos[] = {
        {{banco, "23"}, "talvera-calc: el capítulo debe ser un número entero de 1 a 22, no «23».\n"},
        {{banco, "0"}, "talvera-calc: el capítulo debe ser un número entero de 1 a 22, no «0».\n"},
        {{banco, "2.5"}, "talvera-calc: el capítulo debe ser un número entero de 1 a 22, no «2.5».\n"},
        {{banco, "cuatro"}, "talvera-calc: el capítulo debe ser un número entero de 1 a 22, no «cuatro».\n"},
        {{"no-existe.dat", "4"}, "talvera-calc: no se puede abrir el fichero «no-existe.dat».\n"},
        {{uno, "2"}, "talvera-calc: el fichero «" + uno + "» no contiene el capítulo 2.\n"},
        {{banco}, "talvera-calc: uso: preguntas MKTEST.DAT CAPITULO\n"},
    };
    for (const Caso& c : casos) {
        std::ostringstream out, err;
        // Every misuse returns SalidaError and writes nothing to out.
        EXPECT_EQ(CalcPreguntas(c.Args, out, err), SalidaError);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), c.Err);
    }
}

// The bank built from data/: 22 chapters of ten questions, every text present, four different
// answers, a correct answer in 1..4, and no question asked twice.
TEST(BancoGenerado, DoscientasVeintePreguntasCompletas) {
    const std::string banco = TALVERA_BUILD "/MKTEST.DAT";
    // The file must hold whole records only, exactly one per chapter.
    ASSERT_EQ(std::filesystem::file_size(banco), (uintmax_t)NumCapitulos * LargoRegistroCapitulo);
    std::set<std::string> preguntas;
    for (int c = 1; c <= NumCapitulos; ++c) {
        RegistroCapitulo r;
        ASSERT_EQ(LeerCapitulo(banco, c, r), LecturaCapitulo::Leido) << c;
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            const std::string pregunta = SinEspacios(r.Pregunta[q - 1]);
            EXPECT_FALSE(pregunta.empty()) << c << "." << q;
            // insert returns false on a duplicate, so each repeated question is reported with its
            // text.
            EXPECT_TRUE(preguntas.insert(pregunta).second) << "repetida: " << pregunta;
            EXPECT_GE(r.Correcta[q - 1], 1) << c << "." << q;
            EXPECT_LE(r.Correcta[q - 1], 4) << c << "." << q;
            std::set<std::string> respuestas;
            for (int a = 1; a <= 4; ++a) respuestas.insert(SinEspacios(r.Respuesta[IndiceRespuesta(q, a)]));
            // Four distinct answers after SinEspacios, none of them empty, means no two options of
            // a question read alike.
            EXPECT_EQ(respuestas.size(), 4u) << c << "." << q;
            EXPECT_FALSE(respuestas.contains("")) << c << "." << q;
        }
    }
    // 220 distinct texts confirm 22 chapters times ten questions with no repeat across chapters.
    EXPECT_EQ(preguntas.size(), 220u);
}

}  // namespace
