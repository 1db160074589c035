/*
 * Runs the command-line cross tabulation. It reads the ".tab" file through LeerTabulacion and
 * turns the two typed numbers into question numbers. ComprobarTabulacion checks that choice, and
 * Tabular counts the cases. The result is printed either as CSV rows through SalidaTabla or as the
 * text table, with the χ² lines added when "--estadisticos" is given. File and choice errors go
 * out as messages with SalidaMensaje, while usage errors go to `err`.
 */
#include "tabulation/calc_tabulacion.h"

#include <algorithm>
#include <ostream>

#include "tabulation/tabular.h"

namespace {

// A question number as typed; 0 (not chosen) when it is not one of the list's entries.
int Variable(double numero, const BaseTabulacion& base) {
    // A fractional, out-of-range or NaN number gives 0. With NumVariables 5, 3 gives 3, while 2.5
    // and 6 both give 0, because the comparisons with NaN are false.
    return numero >= 1 && numero <= base.NumVariables && numero == double(int(numero)) ? int(numero) : 0;
}

// Writes one tab-separated name and value per line, so a script can read them. The excluded cases
// come from the table's count, not from the test.
void Estadisticos(const TablaCruzada& t, std::ostream& out) {
    const Independencia i = PruebaIndependencia(t.Frecuencias);
    out << "CHI2\t" << Formato(i.Chi2, PatronChi2) << "\nGL\t" << i.GradosLibertad << "\nP\t"
        << Formato(i.P, PatronProbabilidad) << "\nV_CRAMER\t" << Formato(i.VCramer, PatronProbabilidad)
        << "\nESPERADAS_MENORES_5\t" << i.EsperadasMenores5 << "\nCASOS_EXCLUIDOS\t" << t.Excluidos << "\n";
}

}  // namespace

int CalcTabulacion(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {});
    // The flag may stand anywhere among the arguments, and every copy of it is removed. What
    // remains must be exactly the file, the row and the column.
    const bool estadisticos = std::erase(args, "--estadisticos") > 0;
    double fila = 0, columna = 0;
    if (args.size() != 3 || !NumeroArgumento(args[1], fila) || !NumeroArgumento(args[2], columna))
        return ErrorUso(
            err, "uso: tabulacion FICHERO.tab FILA COLUMNA [--estadisticos] (preguntas numeradas desde 1)");
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    const LecturaTabulacion l = LeerTabulacion(bytes);
    if (!l.Error.empty()) {
        Mensaje(tabla.Texto(), l.Error);
        return SalidaMensaje;
    }
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
    const BaseTabulacion& base = l.Base;
    // A number that is not one of the questions becomes 0 here, and ComprobarTabulacion decides
    // what message that gets.
    const int f = Variable(fila, base), c = Variable(columna, base);
    if (const std::string m = ComprobarTabulacion(base, f, c); !m.empty()) {
        Mensaje(tabla.Texto(), m);
        return SalidaMensaje;
    }
    const TablaCruzada t = Tabular(base, f, c);
    const CeldasTabla celdas = Celdas(base, t, Separadores());
    if (tabla.Csv())
        for (const auto& fila : celdas) tabla.Fila(fila);
    else
        out << TextoTabla(celdas, base.Pregunta(f), base.Pregunta(c), "\n");
    tabla.Fin();
    // The statistics follow the table because they are written after tabla.Fin().
    if (estadisticos) Estadisticos(t, tabla.Texto());
    return SalidaBien;
}
