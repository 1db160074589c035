#include "tabulation/calc_tabulacion.h"

#include <ostream>

#include "tabulation/tabular.h"

namespace {

// A question number as typed; 0 (not chosen) when it is not one of the list's entries.
int Variable(double numero, const BaseTabulacion& base) {
    return numero >= 1 && numero <= base.NumVariables && numero == double(int(numero)) ? int(numero) : 0;
}

}  // namespace

int CalcTabulacion(const Argumentos& args, std::ostream& out, std::ostream& err) {
    double fila = 0, columna = 0;
    if (args.size() != 3 || !NumeroArgumento(args[1], fila) || !NumeroArgumento(args[2], columna))
        return ErrorUso(err, "uso: tabulacion FICHERO.tab FILA COLUMNA (preguntas numeradas desde 1)");
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    const LecturaTabulacion l = LeerTabulacion(bytes);
    if (!l.Error.empty()) {
        Mensaje(out, l.Error);
        return SalidaMensaje;
    }
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
    const BaseTabulacion& base = l.Base;
    const int f = Variable(fila, base), c = Variable(columna, base);
    if (const std::string m = ComprobarTabulacion(base, f, c); !m.empty()) {
        Mensaje(out, m);
        return SalidaMensaje;
    }
    const CeldasTabla celdas = Celdas(base, Tabular(base, f, c), Separadores());
    out << TextoTabla(celdas, base.Pregunta(f), base.Pregunta(c), "\n");
    return SalidaBien;
}
