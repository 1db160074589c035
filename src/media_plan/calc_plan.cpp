#include "media_plan/calc_plan.h"

#include <ostream>

#include "media_plan/fichero_plan.h"

int CalcPlanMedios(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return ErrorUso(err, "uso: plan-medios FICHERO.plm");
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    const LecturaPlan l = LeerPlan(bytes);
    if (!l.NumMedios) {
        Mensaje(out, MensajeFicheroNoValido);
        return SalidaMensaje;
    }
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
    const ResultadoPlan r = ResolverPlan(l.Datos);
    for (const std::string& m : r.Mensajes) Mensaje(out, m);
    if (!r.Escrito) return SalidaMensaje;
    for (size_t j = 0; j < r.Filas.size(); ++j)
        out << j + 1 << "\t" << r.Filas[j].Inserciones << "\t" << r.Filas[j].Inversion << "\t"
            << r.Filas[j].Impactos << "\n";
    out << "TOTAL\t" << r.TotalInversion << "\t" << r.TotalImpactos << "\n";
    return SalidaBien;
}
