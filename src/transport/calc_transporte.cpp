/*
 * Runs the transport problem from the command line. It loads the demonstration case or a .tte file
 * into a ProblemaTransporte, then repeats the calculation step until the solution is optimal,
 * writing each step's title, cost and message. At the end it prints the last cell labels as a
 * table with one row per origin.
 */
#include "transport/calc_transporte.h"

#include <ostream>

#include "shell/formato.h"
#include "transport/datos_transporte.h"

namespace {

constexpr int MaxPulsaciones = 100;

void CargarDemostracion(ProblemaTransporte& p) {
    const CasoTransporte& c = CasoDemostracion();
    p.Dimensionar(c.NumOrigenes, c.NumDestinos);
    for (int i = 1; i <= c.NumOrigenes; ++i) p.FijarOferta(i, c.Oferta[size_t(i - 1)]);
    for (int j = 1; j <= c.NumDestinos; ++j) p.FijarDemanda(j, c.Demanda[size_t(j - 1)]);
    for (int i = 1; i <= c.NumOrigenes; ++i)
        for (int j = 1; j <= c.NumDestinos; ++j) p.FijarCoste(i, j, c.Coste[size_t(i - 1)][size_t(j - 1)]);
}

}  // namespace

int CalcTransporte(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {});
    // The argument count is checked only after SalidaTabla has been given the copy.
    if (args.size() != 1) return ErrorUso(err, "uso: transporte FICHERO.tte | transporte --demo");
    ProblemaTransporte p;
    bool habilitado = true;
    if (args[0] == "--demo") {
        CargarDemostracion(p);
    } else {
        std::string bytes;
        if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
        const LecturaTransporte l = LeerTransporte(bytes);
        // A reading warning is shown but does not stop the run; whether the loaded problem is
        // ready decides the loop.
        if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(tabla.Texto(), aviso);
        habilitado = CargarTransporte(p, l);
    }
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    std::vector<std::string> etiquetas;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) etiquetas.push_back(p.Etiqueta(i, j));
    // Each pass is one press of CONTINUAR, and the cap of 100 ends a run that never reaches the
    // optimum. A problem that is not ready prints its starting labels unchanged.
    for (int pulsacion = 0; habilitado && pulsacion < MaxPulsaciones; ++pulsacion) {
        const PasoTransporte paso = p.Calcular();
        tabla.Texto() << paso.Titulo << " " << paso.CosteTotal << "\n" << paso.Mensaje << "\n";
        etiquetas = paso.Etiquetas;
        habilitado = !paso.Optima;
    }
    std::vector<std::string> destinos;
    for (int j = 1; j <= n; ++j) destinos.push_back("Destino " + std::to_string(j));
    if (tabla.Csv()) tabla.Fila(destinos);
    // The labels are row-major, m × n, so each slice of n is one origin's row: with n = 5, k = 5
    // starts origin 2.
    for (size_t k = 0; k < etiquetas.size(); k += size_t(n))
        tabla.Fila({etiquetas.begin() + long(k), etiquetas.begin() + long(k) + n});
    tabla.Fin();
    return SalidaBien;
}
