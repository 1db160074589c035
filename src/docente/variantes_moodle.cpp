/*
 * Builds numerical quiz questions, with HTML statements, for four exercises. Variantes names one
 * pseudo-student per variant and lets Repartir draw each one's data file from the seed exactly as
 * for real students. Each file goes to its exercise's question maker, which reads it back, writes
 * the statement and data table, and computes the expected answer and tolerance. The makers use the
 * same readers and solvers as the answer keys; transport even reuses ResponderTransporte's text,
 * so a question's answer agrees with the key for the same file.
 */
#include "docente/variantes_moodle.h"

#include <cmath>

#include "demand/estimacion.h"
#include "docente/clave.h"
#include "docente/ejercicios_docente.h"
#include "docente/gift.h"
#include "media_plan/fichero_plan.h"
#include "shell/formato.h"
#include "shell/valor_numerico.h"
#include "transport/datos_transporte.h"

namespace {

// Whole euros with thousands grouping, as the "#,##0" pattern of Formato gives, followed by the
// euro sign.
std::string Euros(double v) { return Formato(v, "#,##0") + " €"; }

// Every cell goes through TextoHtml. The etiqueta "th" is used for header rows.
std::string Fila(const std::vector<std::string>& celdas, const char* etiqueta = "td") {
    std::string f = "<tr>";
    for (const std::string& c : celdas)
        f += std::string("<") + etiqueta + ">" + TextoHtml(c) + "</" + etiqueta + ">";
    return f + "</tr>";
}

// The answer is CostesFijos / (Precio − CosteVariable) in double, accepted within half a unit. For
// example, 12000 € fixed costs, a price of 50 and a variable cost of 30 give 600 units.
PreguntaNumerica PreguntaPuntoMuerto(const std::string& bytes) {
    DatosPuntoMuerto d;
    LeerDatosPuntoMuerto(bytes, d);
    return {
        "",
        "<p>" +
            TextoHtml("Una empresa vende su producto a " + Euros(d.Precio) +
                      " la unidad. El coste variable "
                      "unitario es de " +
                      Euros(d.CosteVariable) + " y los costes fijos totales son de " + Euros(d.CostesFijos) +
                      ". ¿Cuántas unidades tiene que vender para alcanzar el punto "
                      "muerto?") +
            "</p>",
        double(d.CostesFijos) / (d.Precio - d.CosteVariable), 0.5};
}

// The expected slope is the model's unrounded CoefB. A tolerance of 0.005 accepts any answer that
// rounds to it at the two decimals the statement asks for.
PreguntaNumerica PreguntaDemanda(const std::string& bytes) {
    const LecturaDemanda l = LeerDatosDemanda(bytes);
    std::string tabla = "<table border=\"1\">" + Fila({"Precio (€)", "Demanda (unidades)"}, "th");
    for (size_t i = 0; i < l.X.size(); ++i)
        tabla += Fila({Formato(l.X[i], "#,##0.0#"), Formato(l.Q[i], "#,##0")});
    EntradaEstimacion e;
    e.Filas = FilasLeidas(l);
    const double b = EstimarDemanda(Lineal, e).Modelo.CoefB;
    return {"",
            "<p>" + TextoHtml("Estas son las observaciones del precio y de la demanda de un producto:") +
                "</p>" + tabla + "</table><p>" +
                TextoHtml("Ajuste por mínimos cuadrados la función lineal Q = a + b·P. ¿Cuánto vale la "
                          "pendiente b? (con dos decimales)") +
                "</p>",
            b, 0.005};
}

PreguntaNumerica PreguntaTransporte(const std::string& bytes) {
    const LecturaTransporte l = LeerTransporte(bytes);
    const int m = l.NumOrigenes, n = l.NumDestinos;
    std::vector<std::string> cabecera = {"Origen"};
    for (int j = 1; j <= n; ++j) cabecera.push_back("Destino " + std::to_string(j));
    cabecera.push_back("Oferta");
    std::string tabla = "<table border=\"1\">" + Fila(cabecera, "th");
    for (int i = 0; i < m; ++i) {
        std::vector<std::string> f = {std::to_string(i + 1)};
        // Costs are stored row by row, so origin i to destination j is at i·n + j. With n = 3,
        // origin 2 (i = 1) to destination 1 (j = 0) is at index 3. Missing values print as 0.
        for (int j = 0; j < n; ++j) f.push_back(TextoNumero(l.Coste[size_t(i * n + j)].value_or(0)));
        f.push_back(TextoNumero(l.Oferta[size_t(i)].value_or(0)));
        tabla += Fila(f);
    }
    std::vector<std::string> demanda = {"Demanda"};
    for (int j = 0; j < n; ++j) demanda.push_back(TextoNumero(l.Demanda[size_t(j)].value_or(0)));
    tabla += Fila(demanda) + "</table>";
    double coste = 0;
    // The optimal cost is parsed back from the key's text, so the question and the key agree
    // exactly; the tolerance is 0.
    NumeroPlano(ResponderTransporte(bytes).Valores[0], coste);
    return {"",
            "<p>" +
                TextoHtml("Costes unitarios de transporte (€) de cada origen a cada punto de venta, con la "
                          "oferta de cada origen y la demanda de cada destino:") +
                "</p>" + tabla + "<p>" +
                TextoHtml("¿Cuál es el coste total mínimo (€) con que se abastece toda la demanda?") + "</p>",
            coste, 0};
}

PreguntaNumerica PreguntaPlanMedios(const std::string& bytes) {
    const LecturaPlan l = LeerPlan(bytes);
    std::string tabla = "<table border=\"1\">" + Fila({"Medio", "Miles de impactos por inserción",
                                                       "Coste por inserción (€)", "Mínimo", "Máximo"},
                                                      "th");
    for (size_t j = 0; j < l.Datos.Medios.size(); ++j) {
        const Medio& m = l.Datos.Medios[j];
        // A limit of zero or less is shown as a dash in the table.
        auto limite = [](double v) { return v > 0 ? TextoNumero(v) : std::string("—"); };
        tabla +=
            Fila({std::to_string(j + 1), Formato(m.Audiencia, "#,##0"), Formato(m.CosteInsercion, "#,##0"),
                  limite(m.MinInserciones), limite(m.MaxInserciones)});
    }
    const ResultadoPlan r = ResolverPlan(l.Datos);
    double impactos = 0;
    // Inserciones follows the order of Medios. The total is the sum of audience times insertions,
    // rounded to a whole number of thousands and asked for with no tolerance.
    for (size_t j = 0; j < r.Inserciones.size(); ++j)
        impactos += l.Datos.Medios[j].Audiencia * r.Inserciones[j];
    return {
        "",
        "<p>" +
            TextoHtml("Con un presupuesto de " + Euros(l.Datos.Presupuesto) +
                      " hay que repartir las "
                      "inserciones entre estos medios:") +
            "</p>" + tabla + "</table><p>" +
            TextoHtml("¿Cuántos miles de impactos consigue, como máximo, un plan de inserciones enteras que "
                      "no supere el presupuesto y respete los mínimos y máximos?") +
            "</p>",
        std::round(impactos), 0};
}

struct Pregunta {
    const char* Ejercicio;
    const char* Titulo;
    PreguntaNumerica (*Hacer)(const std::string& bytes);
};
// Only these exercises have variants; BuscarPregunta searches this table by exercise name.
const Pregunta Preguntas[] = {
    {"demanda", "Demanda lineal", PreguntaDemanda},
    {"punto-muerto", "Punto muerto", PreguntaPuntoMuerto},
    {"transporte", "Transporte", PreguntaTransporte},
    {"plan-medios", "Plan de medios", PreguntaPlanMedios},
};

const Pregunta* BuscarPregunta(const std::string& ejercicio) {
    for (const Pregunta& p : Preguntas)
        if (ejercicio == p.Ejercicio) return &p;
    // Unknown exercise names give nullptr, which TieneVariantes reports as false.
    return nullptr;
}

}  // namespace

bool TieneVariantes(const std::string& ejercicio) { return BuscarPregunta(ejercicio) != nullptr; }

std::vector<PreguntaNumerica> Variantes(const std::string& ejercicio, int numVariantes, uint64_t semilla) {
    // p and BuscarEjercicio's result are dereferenced unchecked. Callers must pass an exercise for
    // which TieneVariantes is true.
    const Pregunta* p = BuscarPregunta(ejercicio);
    std::vector<std::string> nombres;
    for (int v = 1; v <= numVariantes; ++v) nombres.push_back("variante-" + DosCifras(v));
    const Reparto r = Repartir(*BuscarEjercicio(ejercicio), nombres, semilla, {});
    std::vector<PreguntaNumerica> preguntas;
    for (size_t v = 0; v < r.Ficheros.size(); ++v) {
        // One question is made per file Repartir returns, titled with the exercise title and the
        // file's 1-based position.
        preguntas.push_back(p->Hacer(r.Ficheros[v]));
        preguntas.back().Nombre = std::string(p->Titulo) + " " + DosCifras(int(v + 1));
    }
    return preguntas;
}
