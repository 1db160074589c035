// Per-student data: reproducible, different for every student, and keyed with what the
// exercise's own talvera-calc subcommand prints for the file.
#include <gtest/gtest.h>

#include <set>

#include "breakeven/calc_punto_muerto.h"
#include "comun_docente.h"
#include "demand/calc_demanda.h"
#include "docente/clave.h"
#include "docente/lista_alumnos.h"
#include "media_plan/calc_plan.h"
#include "positioning/calc_posicionamiento.h"
#include "tabulation/calc_tabulacion.h"
#include "transport/calc_transporte.h"

namespace {

// Ids alumno1 to alumnoN, which are valid and distinct.
std::vector<std::string> Clase(int n) {
    std::vector<std::string> ids;
    for (int k = 1; k <= n; ++k) ids.push_back("alumno" + std::to_string(k));
    return ids;
}

// The survey that the tabulation exercise samples from. A failed read is not checked here.
BaseTabulacion Encuesta() {
    std::string bytes;
    LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes);
    return LeerTabulacion(bytes).Base;
}

// Each test runs once for each exercise name given below.
class Generacion : public ::testing::TestWithParam<std::string> {
protected:
    const EjercicioDocente& Ejercicio() const { return *BuscarEjercicio(GetParam()); }
    // The survey is stored in the fixture, so the pointer in the returned sources stays valid
    // while the test runs.
    FuentesDocente Fuentes() {
        encuesta_ = Encuesta();
        return {&encuesta_};
    }
    BaseTabulacion encuesta_;
};

TEST_P(Generacion, MismaSemillaEIdDanLosMismosBytesYOtraSemillaOtros) {
    const FuentesDocente f = Fuentes();
    // "ana" gets the same file whether or not another student comes before her, so the data
    // depends only on seed, exercise and id.
    const Reparto a = Repartir(Ejercicio(), {"x1", "ana"}, 7, f), b = Repartir(Ejercicio(), {"ana"}, 7, f);
    ASSERT_EQ(a.Ficheros.size() + b.Ficheros.size(), 3u);
    EXPECT_EQ(a.Ficheros[1], b.Ficheros[0]);  // independent of the other students
    EXPECT_EQ(a.Tabla.Filas[1].Valores, b.Tabla.Filas[0].Valores);
    // Changing the seed from 7 to 8 changes ana's file.
    EXPECT_NE(Repartir(Ejercicio(), {"ana"}, 8, f).Ficheros[0], b.Ficheros[0]);
}

// No two of 60 students share a file or a fingerprint. Every key row has a non-empty value for
// each of the exercise's columns.
TEST_P(Generacion, SesentaAlumnosTienenDatosDistintosYRespuestas) {
    const Reparto r = Repartir(Ejercicio(), Clase(60), 2026, Fuentes());
    ASSERT_TRUE(r.Errores.empty());
    ASSERT_EQ(r.Ficheros.size(), 60u);
    std::set<std::string> ficheros(r.Ficheros.begin(), r.Ficheros.end()), huellas;
    EXPECT_EQ(ficheros.size(), 60u);
    for (const FilaClave& f : r.Tabla.Filas) {
        huellas.insert(f.Huella);
        EXPECT_EQ(f.Valores.size(), Ejercicio().Columnas.size());
        for (const std::string& v : f.Valores) EXPECT_FALSE(v.empty()) << f.Alumno;
    }
    EXPECT_EQ(huellas.size(), 60u);
}

// Test names may not contain '-', so the generator removes it ("punto-muerto" becomes
// "puntomuerto").
INSTANTIATE_TEST_SUITE_P(Ejercicios, Generacion,
                         ::testing::Values("demanda", "punto-muerto", "transporte", "posicionamiento",
                                           "plan-medios", "tabulacion"),
                         [](const auto& i) {
                             std::string n = i.param;
                             std::erase(n, '-');
                             return n;
                         });

// Every key value is what the exercise's own subcommand prints for that student's file.
class ClaveComoSubcomando : public ::testing::Test {
protected:
    // The file and key row of a few students.
    std::vector<std::pair<std::string, FilaClave>> Datos(const std::string& ejercicio) {
        // No sources are passed, so this helper is only used for exercises that do not need the
        // survey.
        const Reparto r = Repartir(*BuscarEjercicio(ejercicio), Clase(8), 11, {});
        std::vector<std::pair<std::string, FilaClave>> v;
        for (size_t k = 0; k < r.Ficheros.size(); ++k)
            v.push_back({carpeta_.Fichero(r.Tabla.Filas[k].Fichero, r.Ficheros[k]), r.Tabla.Filas[k]});
        return v;
    }
    CarpetaTemporal carpeta_{"clave"};
    const BaseTabulacion encuesta_ = Encuesta();
};

TEST_F(ClaveComoSubcomando, Demanda) {
    for (const auto& [ruta, f] : Datos("demanda")) {
        const Ejecucion e = Ejecutar(CalcDemanda, {ruta, "0"});
        ASSERT_EQ(e.Estado, SalidaBien) << e.Salida;
        EXPECT_EQ(e.Lineas()[1],
                  "  a = " + f.Valores[0] + "       b = " + f.Valores[1] + "      R2 = " + f.Valores[2]);
    }
}

TEST_F(ClaveComoSubcomando, PuntoMuerto) {
    for (const auto& [ruta, f] : Datos("punto-muerto")) {
        DatosPuntoMuerto d;
        std::string bytes;
        ASSERT_TRUE(LeerFichero(ruta, bytes) && LeerDatosPuntoMuerto(bytes, d));
        // std::to_string prints six decimals, so the subcommand reads the figures as parsed from
        // the file.
        const Ejecucion e = Ejecutar(
            CalcPuntoMuerto,
            {std::to_string(d.Precio), std::to_string(d.CosteVariable), std::to_string(d.CostesFijos)});
        ASSERT_EQ(e.Estado, SalidaBien);
        EXPECT_EQ(e.Lineas()[0], f.Valores[0]);
        // Cuts the line at its second tab and compares the first two fields with key values 0 and
        // 1.
        EXPECT_EQ(e.Lineas()[5].substr(0, e.Lineas()[5].find('\t', e.Lineas()[5].find('\t') + 1)),
                  f.Valores[0] + "\t" + f.Valores[1]);
    }
}

TEST_F(ClaveComoSubcomando, TransporteConOptimoUnico) {
    for (const auto& [ruta, f] : Datos("transporte")) {
        const std::vector<std::string> l = Ejecutar(CalcTransporte, {ruta}).Lineas();
        // If the marker line is missing, find gives end(), the index equals l.size(), and the
        // assertion stops the test.
        const size_t optima = size_t(std::find(l.begin(), l.end(), "SOLUCION OPTIMA  ") - l.begin());
        ASSERT_LT(optima, l.size());
        // The optimal value is the last word on the line just before the marker.
        EXPECT_EQ(l[optima - 1].substr(l[optima - 1].rfind(' ') + 1), f.Valores[0]);
    }
}

TEST_F(ClaveComoSubcomando, PlanDeMedios) {
    for (const auto& [ruta, f] : Datos("plan-medios")) {
        const Ejecucion e = Ejecutar(CalcPlanMedios, {ruta});
        ASSERT_EQ(e.Estado, SalidaBien) << e.Salida;  // no message: the plan is feasible
        // The totals line lists value 1 before value 0.
        EXPECT_EQ(e.Lineas().back(), "TOTAL\t" + f.Valores[1] + "\t" + f.Valores[0]);
    }
}

TEST_F(ClaveComoSubcomando, PosicionamientoDaElMapaYDosInerciasOrdenadas) {
    for (const auto& [ruta, f] : Datos("posicionamiento")) {
        EXPECT_EQ(Ejecutar(CalcPosicionamiento, {ruta}).Estado, SalidaBien);
        // Comparing the strings gives the numeric order only because both texts have the same
        // width.
        EXPECT_GT(f.Valores[0], f.Valores[1]);  // "0,0xxxxx" texts of the same width
        EXPECT_NE(f.Valores[1], "0,000000");
    }
}

TEST_F(ClaveComoSubcomando, TabulacionDeLasPreguntas1Y2) {
    // Tabulation needs the survey, so the fixture's copy is passed as its source.
    const Reparto r = Repartir(*BuscarEjercicio("tabulacion"), Clase(4), 11, {&encuesta_});
    ASSERT_EQ(r.Ficheros.size(), 4u);
    for (size_t k = 0; k < r.Ficheros.size(); ++k) {
        const std::string ruta = carpeta_.Fichero(r.Tabla.Filas[k].Fichero, r.Ficheros[k]);
        const Ejecucion e = Ejecutar(CalcTabulacion, {ruta, "1", "2", "--estadisticos"});
        ASSERT_EQ(e.Estado, SalidaBien) << e.Salida;
        const std::string& s = e.Salida;
        // Both statistics must appear as whole lines, so a match inside another number does not
        // count.
        EXPECT_NE(s.find("\nCHI2\t" + r.Tabla.Filas[k].Valores[0] + "\n"), std::string::npos) << s;
        EXPECT_NE(s.find("\nV_CRAMER\t" + r.Tabla.Filas[k].Valores[1] + "\n"), std::string::npos) << s;
    }
}

TEST(ListaAlumnos, AceptaCabeceraYCamposYRechazaConNumeroDeLinea) {
    // A byte-order mark, CRLF line ends, a header line, a blank line and a "#" comment are all
    // accepted.
    const ListaAlumnos bien = LeerListaAlumnos(
        "\xEF\xBB\xBF"
        "Alumno;Nombre\r\nana.lopez;Ana López\r\n\r\n# baja\r\nb2,Luis\r\n");
    // Both ";" and "," separate the id from the rest of the line. Only the id is kept.
    EXPECT_EQ(bien.Alumnos, (std::vector<std::string>{"ana.lopez", "b2"}));
    EXPECT_TRUE(bien.Errores.empty());
    // Each bad list must give exactly one error, matched by prefix.
    struct Caso {
        const char* Texto;
        const char* Error;
    } casos[] = {
        {"ana\nluis garcía;x\n", "línea 2: «luis garcía» no sirve"},
        {"ana\n../x\n", "línea 2: «../x» no sirve"},
        {"ana\n;sin id\n", "línea 2: «» no sirve"},
        {"ana\nluis\nana;otra vez\n", "línea 3: el alumno «ana» ya figura en la línea 1."},
        {"# sólo comentarios\n", "la lista no tiene ningún alumno."},
    };
    for (const Caso& c : casos) {
        const ListaAlumnos l = LeerListaAlumnos(c.Texto);
        ASSERT_EQ(l.Errores.size(), 1u) << c.Texto;
        EXPECT_EQ(l.Errores[0].rfind(c.Error, 0), 0u) << l.Errores[0];
    }
}

TEST(AzarDocente, ElMismoEnTodasLasMaquinas) {
    // The generator is our own: these draws must never change, or a class's data would.
    AzarDocente a(42, "demanda", "ana");
    EXPECT_EQ(HashHex(a.Siguiente()), "e180d91f792256ec");
    EXPECT_EQ(a.Entero(1, 6), 5);
}

}  // namespace
