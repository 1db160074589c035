/*
 * Runs the positioning analysis from the command line. It takes the table from a .pos file or the
 * built-in demonstration and runs AnalisisCorrespondencias. It then writes either the printed page
 * or a table of point coordinates, with the inertia summary appended on request. Read errors and
 * stopped analyses end with a message and SalidaMensaje instead of output.
 */
#include "positioning/calc_posicionamiento.h"

#include <algorithm>
#include <ostream>

#include "positioning/inercia.h"
#include "positioning/mapa_posicionamiento.h"
#include "positioning/tabla_posicionamiento.h"

namespace {

// R's per-mille figures ("mass", "ctr", "qlt" of `summary.ca`).
std::string PorMil(double v) { return Formato(1000 * v, "0"); }

void Inercia(const ResultadoAnalisis& r, std::ostream& out) {
    const ResumenInercia s = ResumirInercia(r);
    out << "INERCIA_TOTAL\t" << Formato(s.Total, "0.000000") << "\n";
    out << "EJE\t1\t" << Formato(s.Eje1, "0.000000") << "\t" << Formato(s.Porcentaje1, "0.00") << "\n";
    out << "EJE\t2\t" << Formato(s.Eje2, "0.000000") << "\t" << Formato(s.Porcentaje2, "0.00") << "\n";
    out << "CHI2\t" << Formato(s.Chi2, "#,##0.000") << "\tGL\t" << s.GradosLibertad << "\tP\t"
        << Formato(s.P, "0.0000") << "\n";
    const auto punto = [&](const char* clase, const std::string& rotulo, const InerciaPunto& p) {
        out << clase << "\t" << rotulo << "\tMASA\t" << PorMil(p.Masa) << "\tCTR1\t"
            << PorMil(p.Contribucion1) << "\tCTR2\t" << PorMil(p.Contribucion2) << "\tCOS2\t"
            << PorMil(p.Calidad) << "\n";
    };
    for (size_t i = 0; i < s.Marcas.size(); ++i) punto("MARCA", LetraMarca(int(i) + 1), s.Marcas[i]);
    for (size_t j = 0; j < s.Atributos.size(); ++j) punto("ATRIBUTO", std::to_string(j + 1), s.Atributos[j]);
}

}  // namespace

int CalcPosicionamiento(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    // Every occurrence of --inercia is removed wherever it stands, so the position checks below
    // see only the other arguments.
    const bool inercia = std::erase(args, "--inercia") > 0;
    SalidaTabla tabla(args, out, err, {"Punto", "Eje 1", "Eje 2"});
    const bool impreso = args.size() == 2 && args[1] == "--impreso";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !impreso))
        return ErrorUso(err,
                        "uso: posicionamiento FICHERO.pos | posicionamiento --demo [--impreso] [--inercia]");
    TablaPosicionamiento t;
    if (args[0] == "--demo") {
        t = DemostracionPosicionamiento();
    } else {
        std::string bytes;
        if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
        const LecturaPosicionamiento l = LeerPosicionamiento(bytes);
        if (!l.Error.empty()) {
            Mensaje(tabla.Texto(), l.Error);
            return SalidaMensaje;
        }
        // A reading warning is shown, but the run goes on with the table read.
        if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
        t = TablaLeida(l);
    }
    const ResultadoAnalisis r = AnalisisCorrespondencias(t);
    if (r.Estado != EstadoAnalisis::Bien) {
        Mensaje(tabla.Texto(), r.Mensaje);
        return SalidaMensaje;
    }
    if (impreso) {
        std::vector<std::string> cabeceras;
        for (int j = 1; j <= t.NumAtributos; ++j)
            cabeceras.push_back(CabeceraAtributo(j, t.NombreAtributo[size_t(j - 1)]));
        for (const LineaImpresa& linea : ImprimirMapa(t, cabeceras, r)) out << linea.Texto << "\n";
        // In the printed form, the summary follows the page lines on out.
        if (inercia) Inercia(r, out);
        return SalidaBien;
    }
    const std::vector<FilaCoordenadas> filas = ListadoCoordenadas(r, Separadores{});
    for (const FilaCoordenadas& f : filas) {
        const int k = f.Fila - 1;
        // Rows up to the brand count plus one carry brand letters; later rows carry attribute
        // numbers.
        const std::string rotulo = k <= t.NumMarcas ? LetraMarca(k) : std::to_string(k - t.NumMarcas - 1);
        tabla.Fila({rotulo, f.Eje1, f.Eje2});
    }
    tabla.Fin();
    if (inercia) Inercia(r, tabla.Texto());
    return SalidaBien;
}
