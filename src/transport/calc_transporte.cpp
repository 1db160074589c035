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

// What "&Abrir" leaves in the window; true when the readiness check enabled "CONTINUAR".
bool CargarFichero(ProblemaTransporte& p, const LecturaTransporte& l) {
    if (l.NumOrigenes && l.NumDestinos) p.Dimensionar(l.NumOrigenes, l.NumDestinos);
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    for (size_t i = 0; i < l.Oferta.size(); ++i) p.FijarOferta(int(i) + 1, l.Oferta[i].value_or(0));
    for (size_t j = 0; j < l.Demanda.size(); ++j) p.FijarDemanda(int(j) + 1, l.Demanda[j].value_or(0));
    for (size_t k = 0; k < l.Envio.size(); ++k)
        if (l.Envio[k]) p.FijarEnvio(int(k) / n + 1, int(k) % n + 1, *l.Envio[k]);
    std::vector<std::string> textos(size_t(m * n));
    for (size_t k = 0; k < l.Coste.size(); ++k) {
        p.FijarCoste(int(k) / n + 1, int(k) % n + 1, l.Coste[k].value_or(0));
        if (l.Coste[k]) textos[k] = TextoNumero(*l.Coste[k]);
    }
    return l.Completa && ProblemaListo(p, textos);
}

}  // namespace

int CalcTransporte(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return ErrorUso(err, "uso: transporte FICHERO.tte | transporte --demo");
    ProblemaTransporte p;
    bool habilitado = true;
    if (args[0] == "--demo") {
        CargarDemostracion(p);
    } else {
        std::string bytes;
        if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
        const LecturaTransporte l = LeerTransporte(bytes);
        if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
        habilitado = CargarFichero(p, l);
    }
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    std::vector<std::string> etiquetas;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) etiquetas.push_back(p.Etiqueta(i, j));
    for (int pulsacion = 0; habilitado && pulsacion < MaxPulsaciones; ++pulsacion) {
        const PasoTransporte paso = p.Calcular();
        out << paso.Titulo << " " << paso.CosteTotal << "\n" << paso.Mensaje << "\n";
        etiquetas = paso.Etiquetas;
        habilitado = !paso.Optima;
    }
    for (size_t k = 0; k < etiquetas.size(); ++k) out << etiquetas[k] << ((k + 1) % size_t(n) ? "\t" : "\n");
    return SalidaBien;
}
