/*
 * Runs the command-line plan-medios: it reads a .plm file, solves it with ResolverPlan and prints
 * one row per medium and a TOTAL row, optionally followed by figures of the linear relaxation. A
 * refused file, or a plan the solver did not write, ends with SalidaMensaje once its messages are
 * printed.
 */
#include "media_plan/calc_plan.h"

#include <ostream>

#include "media_plan/fichero_plan.h"

int CalcPlanMedios(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {"Medio", "Inserciones", "Inversión", "Impactos"});
    // The flag is accepted only as the second of exactly two arguments; any other form, such as
    // the flag first, gets the usage error.
    const bool relajacion = args.size() == 2 && args[1] == "--relajacion";
    if (args.size() != 1 && !relajacion) return ErrorUso(err, "uso: plan-medios FICHERO.plm [--relajacion]");
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    const LecturaPlan l = LeerPlan(bytes);
    // NumMedios 0 means LeerPlan refused the file, so there is no data to solve.
    if (!l.NumMedios) {
        Mensaje(tabla.Texto(), MensajeRechazo(l));
        return SalidaMensaje;
    }
    // A truncated file is reported on out rather than in the table and is still solved, with its
    // unread values left at 0.
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
    const ResultadoPlan r = ResolverPlan(l.Datos);
    for (const std::string& m : r.Mensajes) Mensaje(tabla.Texto(), m);
    // The solver's messages are printed whether or not it succeeded; without a written result no
    // rows follow.
    if (!r.Escrito) return SalidaMensaje;
    // Media are numbered from 1 in the first column.
    for (size_t j = 0; j < r.Filas.size(); ++j)
        tabla.Fila(
            {std::to_string(j + 1), r.Filas[j].Inserciones, r.Filas[j].Inversion, r.Filas[j].Impactos});
    tabla.Fila({"TOTAL", r.TotalInversion, r.TotalImpactos});
    tabla.Fin();
    if (relajacion)
        tabla.Texto() << "RELAJACION\t" << r.Relajacion.OptimoLineal << "\nPRESUPUESTO_SIN_USAR\t"
                      << r.Relajacion.PresupuestoSinUsar << "\nVALOR_EURO\t" << r.Relajacion.ValorEuro << "\n";
    return SalidaBien;
}
