#include "positioning/calc_posicionamiento.h"

#include <ostream>

#include "positioning/mapa_posicionamiento.h"
#include "positioning/tabla_posicionamiento.h"

int CalcPosicionamiento(const Argumentos& args, std::ostream& out, std::ostream& err) {
    const bool impreso = args.size() == 2 && args[1] == "--impreso";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !impreso))
        return ErrorUso(err, "uso: posicionamiento FICHERO.pos | posicionamiento --demo [--impreso]");
    TablaPosicionamiento t;
    if (args[0] == "--demo") {
        t = DemostracionPosicionamiento();
    } else {
        std::string bytes;
        if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
        const LecturaPosicionamiento l = LeerPosicionamiento(bytes);
        if (!l.Error.empty()) {
            Mensaje(out, l.Error);
            return SalidaMensaje;
        }
        if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
        t = TablaLeida(l);
    }
    const ResultadoAnalisis r = AnalisisCorrespondencias(t);
    if (r.Estado != EstadoAnalisis::Bien) {
        Mensaje(out, r.Mensaje);
        return SalidaMensaje;
    }
    if (impreso) {
        std::vector<std::string> cabeceras;
        for (int j = 1; j <= t.NumAtributos; ++j)
            cabeceras.push_back(CabeceraAtributo(j, t.NombreAtributo[size_t(j - 1)]));
        for (const LineaImpresa& linea : ImprimirMapa(t, cabeceras, r)) out << linea.Texto << "\n";
        return SalidaBien;
    }
    const std::vector<FilaCoordenadas> filas = ListadoCoordenadas(r, Separadores{});
    for (const FilaCoordenadas& f : filas) {
        const int k = f.Fila - 1;
        const std::string rotulo = k <= t.NumMarcas ? LetraMarca(k) : std::to_string(k - t.NumMarcas - 1);
        out << rotulo << "\t" << f.Eje1 << "\t" << f.Eje2 << "\n";
    }
    return SalidaBien;
}
