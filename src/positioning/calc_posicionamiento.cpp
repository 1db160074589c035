#include "positioning/calc_posicionamiento.h"

#include <ostream>

#include "positioning/mapa_posicionamiento.h"
#include "positioning/tabla_posicionamiento.h"

int CalcPosicionamiento(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {"Punto", "Eje 1", "Eje 2"});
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
            Mensaje(tabla.Texto(), l.Error);
            return SalidaMensaje;
        }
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
        return SalidaBien;
    }
    const std::vector<FilaCoordenadas> filas = ListadoCoordenadas(r, Separadores{});
    for (const FilaCoordenadas& f : filas) {
        const int k = f.Fila - 1;
        const std::string rotulo = k <= t.NumMarcas ? LetraMarca(k) : std::to_string(k - t.NumMarcas - 1);
        tabla.Fila({rotulo, f.Eje1, f.Eje2});
    }
    tabla.Fin();
    return SalidaBien;
}
