// Marking handed-back files: whose data each holds, copies, damaged files; and the class league.
#include "docente/correccion.h"

#include <gtest/gtest.h>

#include "comun_docente.h"
#include "docente/calc_docente.h"
#include "docente/clasificacion.h"
#include "media_plan/fichero_plan.h"
#include "simulator/estado_simulacion.h"

namespace {

// Splits CSV text into lines and each line into fields with CamposCsv. An empty line gives an
// empty row, not a skipped one.
std::vector<std::vector<std::string>> Filas(const std::string& csv) {
    std::vector<std::vector<std::string>> filas;
    std::istringstream in(csv);
    for (std::string l; std::getline(in, l);) filas.push_back(CamposCsv(l));
    return filas;
}

// Data is shared out to three students with seed 5. Seven hand-ins then cover every status
// Corregir can report.
TEST(Correccion, DistingueDatosPropiosCopiasAjenosYDanados) {
    const EjercicioDocente& plan = *BuscarEjercicio("plan-medios");
    // "an" is a prefix of "ana", so the test can show that senders are matched by whole id.
    const Reparto r = Repartir(plan, {"ana", "an", "luis"}, 5, {});
    // Luis's data with the budget multiplied by ten matches no key row.
    LecturaPlan cambiado = LeerPlan(r.Ficheros[2]);
    cambiado.Datos.Presupuesto *= 10;  // no student's data
    const std::string otros = EscribirPlan(cambiado.Datos);
    // The sender comes from the path: a folder name, a word inside the file name, or nothing.
    const std::vector<Entrega> entregas = {
        {"entregas/ana/plan final.plm", r.Ficheros[0]},
        {"entregas/Luis_1234_luis_plan.plm", r.Ficheros[0]},  // Ana's data handed in by Luis
        {"entregas/an.plm", r.Ficheros[1]},                   // "an" is not taken for "ana"
        {"entregas/sin nombre.plm", r.Ficheros[2]},
        {"entregas/ana-bis.plm", otros},
        {"entregas/luis.plm", r.Ficheros[2].substr(0, 20)},
        {"entregas/luis.bak", std::nullopt},
    };
    // One header row plus one row per hand-in, in the order given.
    const auto f = Filas(Corregir(plan, r.Tabla, entregas));
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[0], (std::vector<std::string>{"entrega", "entregado_por", "datos_de", "estado",
                                              "impactos_totales", "inversion_total", "observaciones"}));
    // Columns 1 to 3 are the sender, the student the data belongs to, and the status.
    auto resumen = [&](size_t k) { return f[k][1] + "|" + f[k][2] + "|" + f[k][3]; };
    // For example, a file from ana's folder that holds ana's data is reported as "propios".
    EXPECT_EQ(resumen(1), "ana|ana|propios");
    EXPECT_EQ(resumen(2), "luis|ana|copia");
    EXPECT_EQ(resumen(3), "an|an|propios");
    // A file with no recognisable sender is still matched to luis by its data.
    EXPECT_EQ(resumen(4), "|luis|sin_remitente");
    EXPECT_EQ(resumen(5), "ana||desconocidos");
    // The first 20 bytes of a file cannot be parsed and are reported as damaged. A missing content
    // (nullopt) is reported as unreadable.
    EXPECT_EQ(resumen(6), "luis||dañado");
    EXPECT_EQ(resumen(7), "luis||ilegible");
    // The copy is checked with the key values of the data it holds, ana's, not the sender's.
    EXPECT_EQ(f[2][4], r.Tabla.Filas[0].Valores[0]);  // the answers of the file handed back
    // Data that belongs to no student is still checked and given results; damaged files get none.
    EXPECT_NE(f[5][4], "");
    EXPECT_EQ(f[6][4], "");
}

// Generates a class, hands in ana's file from luis's folder, and runs the correction subcommand on
// the submissions folder.
TEST(Correccion, LaOrdenLeeLaClaveYLasCarpetasDeEntregas) {
    CarpetaTemporal c("corregir");
    // The student list has a header line and semicolon-separated fields.
    const Argumentos generar = {
        "punto-muerto", "--alumnos", c.Fichero("lista.csv", "id;nombre\nana;A\nluis;L\n"),
        "--semilla",    "3",         "--carpeta",
        c.Ruta("clase")};
    ASSERT_EQ(Ejecutar(CalcGenerar, generar).Estado, SalidaBien);
    std::string ana;
    ASSERT_TRUE(LeerFichero(c.Ruta("clase/ana/datos.txt"), ana));
    c.Fichero("entregas/luis/datos.txt", ana);
    const Ejecucion e =
        Ejecutar(CalcCorregir, {"punto-muerto", "--clave", c.Ruta("clase/clave.csv"), c.Ruta("entregas")});
    ASSERT_EQ(e.Estado, SalidaBien) << e.Errores;
    // The only hand-in is on row 1, and it is reported as a copy.
    EXPECT_EQ(Filas(e.Salida)[1][3], "copia");
    const Ejecucion otra =
        Ejecutar(CalcCorregir, {"demanda", "--clave", c.Ruta("clase/clave.csv"), c.Ruta("entregas")});
    EXPECT_EQ(otra.Estado, SalidaError);
    EXPECT_NE(otra.Errores.find("línea 1: la cabecera no es la de una clave del ejercicio «demanda»"),
              std::string::npos);
}

// A bad list stops generation before anything is written, and reports every faulty line.
TEST(Generar, EscribeCarpetasYClaveOExplicaLaListaPorLineas) {
    CarpetaTemporal c("generar");
    const std::string lista = c.Fichero("lista.txt", "ana\nana\nluis garcía\n");
    const Ejecucion mal =
        Ejecutar(CalcGenerar, {"transporte", "--alumnos", lista, "--semilla", "1", "--carpeta", c.Ruta("x")});
    EXPECT_EQ(mal.Estado, SalidaError);
    EXPECT_NE(mal.Errores.find("lista.txt: línea 2: el alumno «ana» ya figura en la línea 1."),
              std::string::npos);
    EXPECT_NE(mal.Errores.find("lista.txt: línea 3: "), std::string::npos);
    // The output folder is not created at all when the list is refused.
    EXPECT_FALSE(std::filesystem::exists(c.Ruta("x")));
    const Argumentos bien = {"transporte",   "--alumnos", c.Fichero("l2.txt", "ana\nluis\n"),
                             "--semilla",    "1",         "--carpeta",
                             c.Ruta("clase")};
    ASSERT_EQ(Ejecutar(CalcGenerar, bien).Estado, SalidaBien);
    std::string csv, txt;
    ASSERT_TRUE(LeerFichero(c.Ruta("clase/clave.csv"), csv) && LeerFichero(c.Ruta("clase/clave.txt"), txt));
    const auto f = Filas(csv);
    // The key has one row per student in list order, each with a file path relative to the class
    // folder, the total cost and a fingerprint.
    EXPECT_EQ(f[0], (std::vector<std::string>{"alumno", "fichero", "coste_total", "huella"}));
    EXPECT_EQ(f[2][1], "luis/datos.tte");
    EXPECT_TRUE(std::filesystem::exists(c.Ruta("clase/luis/datos.tte")));
    // The text key puts the same values in padded columns.
    EXPECT_NE(txt.find("luis    luis/datos.tte  " + f[2][2]), std::string::npos) << txt;
    // An unknown exercise, a negative seed and a missing seed are each refused.
    for (const Argumentos& a :
         {Argumentos{"nada", "--alumnos", "l", "--semilla", "1", "--carpeta", "c"},
          Argumentos{"transporte", "--alumnos", c.Ruta("l2.txt"), "--semilla", "-1", "--carpeta", "c"},
          Argumentos{"transporte", "--alumnos", c.Ruta("l2.txt"), "--carpeta", "c"}})
        EXPECT_EQ(Ejecutar(CalcGenerar, a).Estado, SalidaError);
}

// A game that has played one period more or less well than the fixture.
std::string Partida(int cambioPrecio) {
    // Read results are not checked, so a missing fixture only shows up later as a failed
    // comparison.
    std::string bytes;
    LeerFichero(TALVERA_DATOS_TEST "/simulador-periodo1.DAT", bytes);
    EstadoSimulacion e;
    LeerSimulacion(bytes, e);
    // Changes our company's price A for period 1 by the given amount and writes the game back out
    // as text.
    e.D(MiEmpresa, PrecioA, 1) += cambioPrecio;
    return TextoSimulacion(e);
}

// The league orders files by accumulated profit, and puts damaged files last with no position.
TEST(Clasificacion, OrdenaPorBeneficioAcumuladoConPuestoPorEficaciaYDanadosAlFinal) {
    CarpetaTemporal c("liga");
    const Ejecucion e =
        Ejecutar(CalcSimuladorDocente,
                 {"--clasificacion", TALVERA_DATOS_TEST "/simulador-cortado.DAT",
                  c.Fichero("barato.DAT", Partida(-20000)), TALVERA_DATOS_TEST "/simulador-periodo1.DAT"});
    ASSERT_EQ(e.Estado, SalidaBien);
    const auto f = Filas(e.Salida);
    ASSERT_EQ(f.size(), 4u);
    // Drops the dot thousands separators before parsing, so "68.135" becomes 68135.
    auto euros = [](std::string t) {
        std::erase(t, '.');
        return std::stol(t);
    };
    // The two readable games take positions 1 and 2.
    EXPECT_EQ(f[1][0] + f[2][0], "12");
    EXPECT_GT(euros(f[1][5]), euros(f[2][5]));
    // The row that is not the cheaper game is the unmodified fixture.
    const auto& fija = f[1][1] == c.Ruta("barato.DAT") ? f[2] : f[1];
    // The worked period: profit 68.134,8 euros and efficiency index 28.453,09.
    EXPECT_EQ(fija[2] + fija[3] + fija[4] + "|" + fija[5] + "|" + fija[7], "111|68.135|28.453");
    // Column 6 is not "1" for both games, so the two rows do not share that rank.
    EXPECT_NE(f[1][6] + f[2][6], "11");
    EXPECT_EQ(f[3][0], "");
    // Column 8 holds the note for the damaged file.
    EXPECT_NE(f[3][8].find("incompleto o dañado"), std::string::npos);
}

}  // namespace
