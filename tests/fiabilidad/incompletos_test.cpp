// A file that ends early is read as far as it goes, and every reader that keeps what it read says
// how far that was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "demand/datos_demanda.h"
#include "media_plan/fichero_plan.h"
#include "positioning/tabla_posicionamiento.h"
#include "tabulation/base_tabulacion.h"
#include "transport/datos_transporte.h"

namespace {

// The file without its last `lineas` lines (every line ends in CR LF).
std::string SinUltimas(const std::string& texto, int lineas) {
    // Each pass searches back from three bytes before the current end, which skips the CR LF
    // closing the current last line, and lands on the CR LF before it; adding 2 keeps that CR LF.
    // For "a\r\nb\r\n" with 1 line, fin goes 6 → rfind from 3 finds 1 → fin 3, giving "a\r\n".
    // Every pass needs an earlier CR LF to find.
    size_t fin = texto.size();
    for (int k = 0; k < lineas; ++k) fin = texto.rfind("\r\n", fin - 3) + 2;
    return texto.substr(0, fin);
}

// The expectations below rely on each of the 12 cases being one of the file's last lines: cutting
// 7 leaves 5 cases, and cutting 19 removes all 12 and 7 lines before them.
std::string Tabulacion() {
    BaseTabulacion b;
    b.NumVariables = 2;
    b.NumCasos = 12;
    b.Pregunta(1) = "Edad";
    b.Pregunta(2) = "Sexo";
    for (int q = 1; q <= 2; ++q) b.Respuesta(1, q) = "a", b.Respuesta(2, q) = "b";
    b.Casos.assign(12, "12");
    return EscribirTabulacion(b);
}

// Three brands and four attributes, each attribute valued 1, 5 and 9. Dropping one line loses the
// last attribute's valuations, so 3 of 4 remain complete.
std::string Posicionamiento() {
    TablaPosicionamiento t;
    t.NumMarcas = 3;
    t.NumAtributos = 4;
    t.NombreMarca = {"Sol", "Luna", "Mar"};
    t.NombreAtributo = {"Precio", "Olor", "Espuma", "Envase"};
    t.Valoracion.assign(4, {"1", "5", "9"});
    return EscribirPosicionamiento(t);
}

// A total of 60000 and three media of four numbers each. Cutting 4 lines removes exactly the last
// medium, which leaves 2 of 3.
std::string Plan() {
    DatosPlan d{60000, {{120, 6000, 0, 0}, {90, 4000, 1, 3}, {50, 2500, 0, 4}}};
    return EscribirPlan(d);
}

// Five pairs, (100, 49) to (500, 45), one line each. Cutting 2 lines leaves 3 observations, and
// cutting 6 also takes the count line that comes before them.
std::string Demanda() {
    DatosDemanda d;
    for (int i = 1; i <= 5; ++i) d.Filas.push_back({std::to_string(100 * i), std::to_string(50 - i)});
    return EscribirDatosDemanda(d);
}

// A 2×2 problem with supply and demand of 10 each and costs 3k+j (4, 5, 7, 8), written with a
// total of 20. Cutting 3 lines leaves the 10 of 13 values the reader reports.
std::string Transporte() {
    ProblemaTransporte p;
    p.Dimensionar(2, 2);
    for (int k = 1; k <= 2; ++k) {
        p.FijarOferta(k, 10);
        p.FijarDemanda(k, 10);
        for (int j = 1; j <= 2; ++j) p.FijarCoste(k, j, 3 * k + j);
    }
    return EscribirTransporte(p, 20);
}

// An empty Mensaje means the bytes must read as complete.
struct Caso {
    const char* Nombre;
    std::function<std::string(const std::string&)> Aviso;  // reads the bytes, gives the message
    std::string Bytes;
    std::string Mensaje;
};

// Lectura is deduced from the reader's return type, so readers with different result types all fit
// the same Caso through AvisoLectura.
template <class Lectura>
std::function<std::string(const std::string&)> Con(Lectura (*leer)(const std::string&)) {
    return [leer](const std::string& bytes) { return AvisoLectura(leer(bytes)); };
}

class FicheroIncompleto : public testing::TestWithParam<Caso> {};

TEST_P(FicheroIncompleto, DiceHastaDondeLeyo) {
    const Caso& c = GetParam();
    EXPECT_EQ(c.Aviso(c.Bytes), c.Mensaje);
}

const std::string Inicio = "El fichero está incompleto: ";

// The name lambda turns Nombre into the test name, so every Nombre must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lectores, FicheroIncompleto,
    testing::Values(Caso{"tabulacion_completa", Con(LeerTabulacion), Tabulacion(), ""},
                    Caso{"tabulacion_cortada_tras_el_caso_5", Con(LeerTabulacion),
                         SinUltimas(Tabulacion(), 7), Inicio + "se han leído 5 de 12 casos."},
                    Caso{"tabulacion_cortada_en_las_preguntas", Con(LeerTabulacion),
                         SinUltimas(Tabulacion(), 19), Inicio + "se han leído 0 de 12 casos."},
                    Caso{"posicionamiento_completo", Con(LeerPosicionamiento), Posicionamiento(), ""},
                    Caso{"posicionamiento_cortado_en_el_ultimo_atributo", Con(LeerPosicionamiento),
                         SinUltimas(Posicionamiento(), 1),
                         Inicio + "se han leído 3 de 4 atributos con todas sus valoraciones."},
                    Caso{"plan_completo", Con(LeerPlan), Plan(), ""},
                    Caso{"plan_sin_el_ultimo_medio", Con(LeerPlan), SinUltimas(Plan(), 4),
                         Inicio + "se han leído 2 de 3 medios."},
                    Caso{"demanda_completa", Con(LeerDatosDemanda), Demanda(), ""},
                    Caso{"demanda_con_tres_de_cinco_pares", Con(LeerDatosDemanda), SinUltimas(Demanda(), 2),
                         Inicio + "se han leído 3 de 5 observaciones."},
                    Caso{"demanda_sin_la_cuenta", Con(LeerDatosDemanda), SinUltimas(Demanda(), 6),
                         Inicio + "no se ha podido leer cuántos datos contiene."},
                    Caso{"transporte_completo", Con(LeerTransporte), Transporte(), ""},
                    Caso{"transporte_sin_los_ultimos_costes", Con(LeerTransporte),
                         SinUltimas(Transporte(), 3), Inicio + "se han leído 10 de 13 valores."}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.Nombre); });

}  // namespace
