/*
 * A solving pipeline for "&PROCESAR" builds the exact model and its whole-number form, and checks
 * the data against the rounded limits. It solves with Gomory cuts, using the penalty rounded up,
 * and falls back to branch and bound when the cuts do not reach a whole optimum. The plan found in
 * the scaled model is written in the original units, because scaling changes costs and audiences
 * but not the counts of insertions. The fields that TextoMetodo reads are set before Escribir
 * runs.
 */
#include "media_plan/plan_medios.h"

#include "media_plan/cortes_gomory.h"
#include "media_plan/modelo_plan.h"
#include "media_plan/ramificacion.h"

namespace {

// The checks of "&PROCESAR" in order; the first that fails gives its message. Limits are taken
// as whole insertions allow them (a minimum rounded up, a maximum down), and compared exactly.
std::optional<std::string> Comprobar(const DatosPlan& d, const ModeloPlan& entero) {
    // The negated test also catches NaN, which compares false with everything.
    if (!(d.Presupuesto > 0)) return "FALTA DATO DEL PRESUPUESTO TOTAL";
    for (const Medio& m : d.Medios)
        if (!(m.CosteInsercion > 0)) return "FALTA DATO DE COSTE POR INSERCION O EL COSTE ES NULO";
    mpq_class costeMinimos = 0;
    for (size_t j = 0; j < entero.Medios(); ++j) {
        // A minimum of 0 or less means none, so that medium skips both the range and the budget
        // check.
        if (!(entero.Minimo[j] > 0)) continue;
        // The rounded limits are what is compared. A minimum of 2.5 becomes 3 and a maximum of 3.2
        // becomes 3, which passes; a minimum of 3.5 becomes 4 and fails.
        if (entero.TieneMaximo[j] && entero.Minimo[j] > entero.Maximo[j])
            return "EL MINIMO DE INSERCIONES NO PUEDE SER SUPERIOR AL MAXIMO";
        costeMinimos += entero.Coste[j] * entero.Minimo[j];
    }
    // Both sides use the same cost scaling, so this matches the check in euros exactly.
    if (costeMinimos > entero.Presupuesto)
        return "REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO";
    // Audience is checked only after the budget checks, so their messages take precedence.
    for (const Medio& m : d.Medios)
        if (!(m.Audiencia > 0)) return " FALTA DATO DE AUDIENCIA DEL MEDIO";
    return std::nullopt;
}

std::string TextoMetodo(const ResultadoPlan& r) {
    // The text depends on the flags in order: first whether the plan is optimal, then branch and
    // bound, then the number of cuts.
    if (!r.Optimo)
        return "Plan entero dentro del presupuesto, quizá no óptimo: la ramificación y acotación se detuvo "
               "tras " +
               std::to_string(LimiteRamas) + " ramas.";
    if (r.PorRamificacion)
        return "Plan entero óptimo por ramificación y acotación: los cortes de Gomory no llegaron a un "
               "plan entero.";
    if (r.Cortes == 0) return "Plan entero óptimo: el óptimo lineal ya es entero.";
    if (r.Cortes == 1) return "Plan entero óptimo tras 1 corte de Gomory.";
    return "Plan entero óptimo tras " + std::to_string(r.Cortes) + " cortes de Gomory.";
}

// The result cells, the totals and the reading of the linear optimum for the plan x.
void Escribir(const ModeloPlan& m, const std::vector<mpq_class>& x, const Separadores& sep,
              ResultadoPlan& r) {
    mpq_class inversion = 0, impactos = 0;
    for (size_t j = 0; j < m.Medios(); ++j) {
        // Investment and impacts are summed exactly and become doubles only for formatting.
        const mpq_class gasto = m.Coste[j] * x[j], alcance = m.Audiencia[j] * x[j];
        r.Inserciones.push_back(x[j].get_d());
        r.Filas.push_back({Formato(x[j].get_d(), "###,###,###,##0", sep),
                           Formato(gasto.get_d(), "###,###,###,###,##0", sep),
                           Formato(alcance.get_d(), "###,###,###,##0", sep)});
        inversion += gasto;
        impactos += alcance;
    }
    r.TotalInversion = Formato(inversion.get_d(), "###,###,###,##0", sep);
    r.TotalImpactos = Formato(impactos.get_d(), "###,###,###,##0", sep);
    // The relaxation is solved on the unscaled model, so its value and the impacts lost are in
    // thousands of impacts and euros.
    const OptimoLineal lineal = ResolverLineal(m);
    r.Relajacion = {Formato(lineal.Valor.get_d(), "###,###,###,##0.00", sep),
                    Formato(mpq_class(lineal.Valor - impactos).get_d(), "###,###,###,##0.00", sep),
                    Formato(mpq_class(m.Presupuesto - inversion).get_d(), "###,###,###,##0", sep),
                    Formato(lineal.ValorEuro.get_d(), "###,##0.000000", sep)};
    // This needs Optimo, PorRamificacion and Cortes, which ResolverPlan sets before calling
    // Escribir.
    r.Metodo = TextoMetodo(r);
    r.Escrito = true;
}

}  // namespace

double Penalizacion(const DatosPlan& datos) {
    return PenalizacionExacta(ModeloEntero(Modelo(datos))).get_d();
}

ResultadoPlan ResolverPlan(const DatosPlan& datos, const Separadores& sep) {
    ResultadoPlan r;
    const ModeloPlan modelo = Modelo(datos), entero = ModeloEntero(modelo);
    if (auto mensaje = Comprobar(datos, entero)) {
        r.Mensajes.push_back(*mensaje);
        return r;
    }
    // The penalty is rounded up to a whole number to match the whole-number model.
    ResultadoCortes cortes = ResolverPorCortes(entero, Techo(PenalizacionExacta(entero)));
    r.Cortes = cortes.Cortes;
    if (!cortes.Mensaje.empty()) r.Mensajes.push_back(cortes.Mensaje);
    r.PorRamificacion = !cortes.Optimo;
    // The cut result stands unless the cuts failed, in which case branch and bound replaces it and
    // its Optimo flag decides the message.
    PlanRamificado plan{cortes.x, true};
    if (r.PorRamificacion) plan = RamificarYAcotar(entero);
    r.Optimo = plan.Optimo;
    // The unscaled model is passed so the cells show euros and thousands of impacts.
    Escribir(modelo, plan.x, sep, r);
    return r;
}

std::optional<std::string> CostePorMil(double audiencia, double coste, const Separadores& sep) {
    if (!(audiencia > 0 && coste > 0)) return std::nullopt;
    // Audience is in thousands, so the cost per thousand is coste / audiencia: 600 over 150 gives
    // 4.0000.
    return Formato(coste / audiencia, "###,##0.0000", sep);
}
