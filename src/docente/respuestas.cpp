// The answers of a data file, computed as the exercise's window and talvera-calc compute them.
#include <cmath>
#include <sstream>

#include "breakeven/punto_muerto.h"
#include "demand/estimacion.h"
#include "docente/ejercicios_docente.h"
#include "media_plan/fichero_plan.h"
#include "positioning/analisis_correspondencias.h"
#include "shell/formato.h"
#include "shell/valor_numerico.h"
#include "transport/datos_transporte.h"

namespace {

// The message returned whenever a reader finds the data incomplete, or a calculation fails without
// giving a message of its own.
constexpr const char* MensajeDanado = "el fichero está incompleto o dañado";
// The principal inertias are small fractions: six decimals tell them apart.
constexpr const char* PatronInercia = "0.000000";

// Builds a result that carries only a message: Valido, Valores and Huella are left as a
// default-constructed RespuestasFichero has them.
RespuestasFichero Problema(const std::string& texto) {
    RespuestasFichero r;
    r.Problema = texto;
    return r;
}

// The value written after `marca` in a line of the program ("  a = 12,5     b = ...").
std::string ValorTras(const std::string& linea, const std::string& marca) {
    // An absent mark gives an empty value. Otherwise the value runs up to the next space, or to
    // the end of the line when no space follows, because substr clamps the npos length. For
    // example, "  a = 12,5     b = 3" with "a = " gives "12,5".
    const size_t p = linea.find(marca);
    if (p == std::string::npos) return "";
    const size_t inicio = p + marca.size();
    return linea.substr(inicio, linea.find(' ', inicio) - inicio);
}

// The fingerprint is the hexadecimal form of the hash of the assembled text.
std::string Huella(const std::string& datos) { return HashHex(HashTexto(datos)); }

// One value a line, for the data's fingerprint.
struct Datos {
    std::string Texto;
    // Each value is followed by a newline. This keeps the values "12","3" from giving the same
    // text as "1","23".
    Datos& operator<<(const std::string& v) {
        Texto += v + "\n";
        return *this;
    }
    // Numbers are written through TextoNumero, so a number always has the same text in the
    // fingerprint.
    Datos& operator<<(double v) { return *this << TextoNumero(v); }
};

}  // namespace

RespuestasFichero ResponderDemanda(const std::string& bytes) {
    const LecturaDemanda l = LeerDatosDemanda(bytes);
    if (!l.Completa) return Problema(MensajeDanado);
    EntradaEstimacion e;
    e.Filas = FilasLeidas(l);
    e.Variable = {!l.OtroInstrumento, l.Nombre};
    const EstimacionDemanda est = EstimarDemanda(Lineal, e);
    // A message rejects the data even when the estimate was made. The first message is reported,
    // and the generic one is used only when there is no message.
    if (!est.Mensajes.empty() || !est.Hecha)
        return Problema(est.Mensajes.empty() ? MensajeDanado : est.Mensajes[0]);
    RespuestasFichero r;
    r.Valido = true;
    const std::string& linea = est.Serie.LineaCoeficientes;
    // The answers are cut as text from the printed coefficient line, so they keep the same
    // rounding and format the user sees.
    r.Valores = {ValorTras(linea, "a = "), ValorTras(linea, "b = "), ValorTras(linea, "R2 = ")};
    Datos d;
    // The fingerprint text is the exercise tag, the instrument flag as a number and the name, then
    // each observation as its price followed by its quantity.
    d << "demanda" << double(l.OtroInstrumento) << l.Nombre;
    for (size_t i = 0; i < l.X.size(); ++i) d << l.X[i] << l.Q[i];
    r.Huella = Huella(d.Texto);
    return r;
}

// Writes three CRLF-ended lines of the form "label: value", in the order LeerDatosPuntoMuerto
// expects. For example, a price of 50 gives "Precio de venta unitario: 50\r\n".
std::string EscribirDatosPuntoMuerto(const DatosPuntoMuerto& d) {
    return "Precio de venta unitario: " + std::to_string(d.Precio) +
           "\r\nCoste variable unitario: " + std::to_string(d.CosteVariable) +
           "\r\nCostes fijos totales: " + std::to_string(d.CostesFijos) + "\r\n";
}

// Reads three lines, filling the fields by position and not by label. Each line's number is the
// text after its first colon, or the whole line when there is no colon, with a trailing CR and
// leading spaces removed. Fields already filled stay filled when a later line fails.
bool LeerDatosPuntoMuerto(const std::string& texto, DatosPuntoMuerto& d) {
    std::istringstream in(texto);
    int* const destino[] = {&d.Precio, &d.CosteVariable, &d.CostesFijos};
    std::string linea;
    for (int* v : destino) {
        if (!std::getline(in, linea)) return false;
        const size_t p = linea.find(':');
        double numero = 0;
        std::string cifra = linea.substr(p == std::string::npos ? 0 : p + 1);
        if (!cifra.empty() && cifra.back() == '\r') cifra.pop_back();
        while (!cifra.empty() && cifra.front() == ' ') cifra.erase(0, 1);
        // The value must be a whole number that fits in an int. For example, "12.5" fails the
        // floor test and "3000000000" is above 2e9.
        if (!NumeroPlano(cifra, numero) || numero != std::floor(numero) || std::fabs(numero) > 2e9)
            return false;
        *v = int(numero);
    }
    return true;
}

// The integers go to PuntoMuerto::Calcular as text, the way typed fields would. The first warning
// rejects the data. The answers are Resultado and cell [4][1] of the result table.
RespuestasFichero ResponderPuntoMuerto(const std::string& bytes) {
    DatosPuntoMuerto d;
    if (!LeerDatosPuntoMuerto(bytes, d)) return Problema(MensajeDanado);
    PuntoMuerto pm;
    const std::vector<Aviso> avisos = pm.Calcular(
        {std::to_string(d.Precio), std::to_string(d.CosteVariable), std::to_string(d.CostesFijos)});
    if (!avisos.empty()) return Problema(avisos[0].Mensaje);
    RespuestasFichero r;
    r.Valido = true;
    r.Valores = {pm.Resultado(), pm.Tabla()[4][1]};
    r.Huella = Huella((Datos() << "punto-muerto" << d.Precio << d.CosteVariable << d.CostesFijos).Texto);
    return r;
}

RespuestasFichero ResponderTransporte(const std::string& bytes) {
    const LecturaTransporte l = LeerTransporte(bytes);
    if (!l.Completa) return Problema(MensajeDanado);
    ProblemaTransporte p;
    if (!CargarTransporte(p, l)) return Problema("faltan ofertas, demandas o costes");
    PasoTransporte paso;
    // Calcular is called again, like repeated presses, until a step reports Optima or 100 calls
    // have been made. A problem that is still not optimal reports the last step's message.
    for (int pulsacion = 0; pulsacion < 100 && !paso.Optima; ++pulsacion) paso = p.Calcular();
    if (!paso.Optima) return Problema(paso.Mensaje);
    RespuestasFichero r;
    r.Valido = true;
    r.Valores = {paso.CosteTotal};
    Datos d;
    d << "transporte" << double(p.NumOrigenes()) << double(p.NumDestinos());
    // Missing offers, demands and costs enter the fingerprint as 0.
    for (const Valor& v : l.Oferta) d << v.value_or(0);
    for (const Valor& v : l.Demanda) d << v.value_or(0);
    for (const Valor& v : l.Coste) d << v.value_or(0);
    r.Huella = Huella(d.Texto);
    return r;
}

RespuestasFichero ResponderPosicionamiento(const std::string& bytes) {
    const LecturaPosicionamiento l = LeerPosicionamiento(bytes);
    // A reader error takes priority over the generic incomplete-data message.
    if (!l.Error.empty()) return Problema(l.Error);
    if (!l.Completa) return Problema(MensajeDanado);
    const TablaPosicionamiento t = TablaLeida(l);
    const ResultadoAnalisis a = AnalisisCorrespondencias(t);
    // At least two eigenvalues are needed, because the answers are the first two inertias.
    if (a.Estado != EstadoAnalisis::Bien || a.ValorPropio.size() < 2) return Problema(a.Mensaje);
    RespuestasFichero r;
    r.Valido = true;
    r.Valores = {Formato(a.ValorPropio[0], PatronInercia), Formato(a.ValorPropio[1], PatronInercia)};
    Datos d;
    d << "posicionamiento" << double(t.NumMarcas) << double(t.NumAtributos);
    for (int i = 0; i < t.NumMarcas; ++i) d << t.NombreMarca[size_t(i)];
    for (int j = 1; j <= t.NumAtributos; ++j) {
        d << t.NombreAtributo[size_t(j - 1)];
        // Cells are addressed by 1-based attribute first, then brand, and are written attribute by
        // attribute after that attribute's name.
        for (int i = 1; i <= t.NumMarcas; ++i) d << t.Celda(j, i);
    }
    r.Huella = Huella(d.Texto);
    return r;
}

RespuestasFichero ResponderPlanMedios(const std::string& bytes) {
    const LecturaPlan l = LeerPlan(bytes);
    // No media at all means the file is not a plan. The message names it as not valid rather than
    // damaged.
    if (!l.NumMedios) return Problema(MensajeFicheroNoValido);
    // The budget plus four values per medium must have been read. For example, three media need 1
    // + 4·3 = 13 values.
    if (l.Leidos < 1 + 4 * l.NumMedios) return Problema(MensajeDanado);
    const ResultadoPlan plan = ResolverPlan(l.Datos);
    RespuestasFichero r;
    // Every solver message is joined with " / ", even when the plan was written. A valid answer
    // can therefore still carry text in Problema.
    for (const std::string& m : plan.Mensajes) r.Problema += (r.Problema.empty() ? "" : " / ") + m;
    if (!plan.Escrito) return r;
    r.Valido = true;
    r.Valores = {plan.TotalImpactos, plan.TotalInversion};
    Datos d;
    d << "plan-medios" << l.Datos.Presupuesto;
    for (const Medio& m : l.Datos.Medios)
        d << m.Audiencia << m.CosteInsercion << m.MinInserciones << m.MaxInserciones;
    r.Huella = Huella(d.Texto);
    return r;
}
