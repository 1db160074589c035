/*
 * Checks the key filter used when answers are typed into the grid. FiltroRespuesta takes a key
 * code, the question's answer count and the cell's text so far, and returns the code to let
 * through (0 to drop it) and any message to show. CeldaValida decides whether an edited cell's
 * text may stay.
 */
#include "tabulation/entrada_datos.h"

#include <gtest/gtest.h>

// A key code, the answers available, the current cell text, and the expected code and message
// back.
struct Tecla {
    const char* Nombre;
    int Codigo;
    int Respuestas;
    const char* Celda;
    int Resultado;
    const char* Mensaje;
};

class FiltroDeRespuestas : public testing::TestWithParam<Tecla> {};

TEST_P(FiltroDeRespuestas, DejaPasarSustituyeOAvisa) {
    const Tecla& t = GetParam();
    const TeclaRespuesta r = FiltroRespuesta(t.Codigo, t.Respuestas, t.Celda);
    EXPECT_EQ(r.Codigo, t.Resultado);
    EXPECT_EQ(r.Mensaje, t.Mensaje);
}

const char* const UnDigito = "Solo se pueden introducir códigos de un dígito (del 1 al 9)";

// Digits 1–9 and space pass, while 0, letters and signs are dropped silently. A digit above the
// answer count passes with a warning. A second character may be typed, but a third one, or Enter
// on two characters, is refused with a message; backspace always passes.
INSTANTIATE_TEST_SUITE_P(Teclas, FiltroDeRespuestas,
                         testing::Values(Tecla{"DigitoValido", '2', 3, "", '2', ""},
                                         Tecla{"Cero", '0', 3, "", 0, ""}, Tecla{"Letra", 'a', 3, "", 0, ""},
                                         Tecla{"Signo", '-', 3, "", 0, ""},
                                         Tecla{"Espacio", ' ', 3, "", ' ', ""},
                                         Tecla{"CuatroEnDosRespuestas", '4', 2, "", '4',
                                               "4 es superior a 2,  máximo de categorías de la variable."},
                                         Tecla{"SuperiorConDosCaracteres", '9', 3, "12", '9',
                                               "9 es superior a 3,  máximo de categorías de la variable."},
                                         Tecla{"TercerCaracter", '1', 3, "12", 0, UnDigito},
                                         Tecla{"SegundoCaracter", '1', 3, "2", '1', ""},
                                         Tecla{"IntroConDosCaracteres", 13, 3, "12", 0, UnDigito},
                                         Tecla{"IntroConUnDigito", 13, 3, "1", 13, ""},
                                         Tecla{"RetrocesoConDosCaracteres", 8, 3, "12", 8, ""}),
                         [](const auto& info) { return std::string(info.param.Nombre); });

TEST(CeldaDeRespuesta, MasDeUnCaracterSeVacia) {
    EXPECT_TRUE(CeldaValida(""));
    EXPECT_TRUE(CeldaValida("3"));
    EXPECT_TRUE(CeldaValida("é"));
    EXPECT_FALSE(CeldaValida("12"));
}
