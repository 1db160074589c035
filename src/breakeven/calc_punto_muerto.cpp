/*
 * Runs the break-even exercise from the command line and prints what the window would show. It
 * checks the argument count and any sensitivity percentages, then feeds the three inputs to
 * PuntoMuerto as if typed into its boxes. It prints the result line and the nine-row table through
 * SalidaTabla. If the first calculation fails, its message goes to the text stream and
 * SalidaMensaje is returned before anything else is printed. With --sensibilidad, the frame is
 * opened after the first calculation. Each non-zero percentage is then applied from the bases
 * taken at opening.
 */
#include "breakeven/calc_punto_muerto.h"

#include <ostream>

#include "breakeven/punto_muerto.h"
#include "shell/filtros.h"

namespace {

constexpr const char* Uso = "uso: punto-muerto PRECIO COSTE_VARIABLE COSTES_FIJOS [--sensibilidad VP VC VF]";

// A text typed key by key into a box that uses FiltroDigitos.
std::string Tecleado(const std::string& texto) {
    // Each byte passes through FiltroDigitos: a zero result drops the key, and any other result is
    // appended as the character returned. The model therefore reads what the box would hold.
    std::string r;
    for (unsigned char c : texto)
        if (int k = FiltroDigitos(c)) r += (char)k;
    return r;
}

// The messages shown; true when there were none.
bool Mostrar(const std::vector<Aviso>& avisos, std::ostream& out) {
    for (const Aviso& a : avisos) Mensaje(out, a.Mensaje);
    // The messages are printed either way; only an empty list returns true.
    return avisos.empty();
}

void Imprimir(const PuntoMuerto& pm, SalidaTabla& tabla) {
    tabla.Texto() << pm.Resultado() << "\n";
    for (const auto& fila : pm.Tabla()) tabla.Fila({fila.begin(), fila.end()});
    tabla.Fin();
}

}  // namespace

int CalcPuntoMuerto(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err,
                      {"Cantidad", "Ingresos", "Ctes. variables", "Costes totales", "Beneficios"});
    std::ostream& texto = tabla.Texto();
    // The sensitivity form needs exactly seven arguments with the flag fourth, for example 100 60
    // 5000 --sensibilidad 10 0 -5.
    const bool sensibilidad = args.size() == 7 && args[3] == "--sensibilidad";
    if (args.size() != 3 && !sensibilidad) return ErrorUso(err, Uso);
    int porcentajes[3] = {};
    for (int k = 0; sensibilidad && k < 3; ++k) {
        double v = 0;
        // The negated range test also rejects NaN, and the cast comparison rejects fractions: 12.5
        // fails because it differs from 12.
        if (!NumeroArgumento(args[4 + k], v) || !(v >= PorcentajeMinimo && v <= PorcentajeMaximo) ||
            v != (int)v)
            return ErrorUso(err, "los porcentajes deben ser números enteros de -100 a 100.");
        porcentajes[k] = (int)v;
    }
    PuntoMuerto pm;
    if (!Mostrar(pm.Calcular({Tecleado(args[0]), Tecleado(args[1]), Tecleado(args[2])}), texto))
        return SalidaMensaje;
    if (sensibilidad) {
        // Messages raised while opening or applying a change are shown but do not stop the run;
        // the table printed is the last successful one.
        Mostrar(pm.AbrirSensibilidad(), texto);
        // Setting a spin control to the value it has is no change.
        for (Magnitud m : {Precio, CosteVar, Fijos})
            if (porcentajes[m] != 0) Mostrar(pm.CambiarPorcentaje(m, porcentajes[m]), texto);
    }
    Imprimir(pm, tabla);
    return SalidaBien;
}
