/*
 * Holds the calculator's six bar positions and derives everything else from them. Fijar clamps a
 * position, stores it and runs that bar's step. An error step derives the sample size and sets the
 * sample bar; a sample step derives the error and sets the error bar. A Fijar that changes nothing
 * returns at once, which ends the chain, and the display texts are refreshed along the way.
 */
#include "sample_size/calculadora_muestra.h"

#include <algorithm>
#include <cmath>

#include "shell/redondeo.h"

namespace {

struct Rango {
    int Minimo, Maximo;
};
// Indexed by Indice, so the entries must follow the order of the Barra enumerators.
constexpr std::array<Rango, 6> Rangos{{
    {1, 99},                         // VScroll1
    {1, 8700},                       // HScroll1Error
    {MuestraMinima, MuestraMaxima},  // HScroll1Muestra
    {10, 30000},                     // HScroll3
    {0, 8700},                       // HScroll2Error
    {MuestraMinima, MuestraMaxima},  // HScroll2Muestra (also capped by the population)
}};

// The position of an error bar for an error in percent: the largest integer not above 100 E + 0.5.
int PosicionError(double porcentaje) { return static_cast<int>(Int(100 * porcentaje + 0.5)); }

// A sample size computed from an error is taken only within 3..30000.
bool MuestraAdmitida(double n) { return n >= MuestraMinima && n <= MuestraMaxima; }

}  // namespace

// Every bar starts at its minimum, so each opening Fijar changes it and runs its step. VScroll1
// goes first, while Z is still 0, and then ElegirConfianza(2) computes both frames. For example,
// the error position 1000 then sets the sample bar to 100.
CalculadoraMuestra::CalculadoraMuestra(const Separadores& sep) : Sep(sep) {
    for (size_t i = 0; i < Rangos.size(); ++i) Posiciones[i] = Rangos[i].Minimo;
    Fijar(Barra::VScroll1, 50);
    ElegirConfianza(2);
    Fijar(Barra::HScroll1Error, 1000);
    Fijar(Barra::HScroll1Muestra, 100);
    Fijar(Barra::HScroll3, 100);
    Fijar(Barra::HScroll2Error, 1000);
    Fijar(Barra::HScroll2Muestra, 100);
}

int CalculadoraMuestra::Minimo(Barra barra) const { return Rangos[Indice(barra)].Minimo; }

int CalculadoraMuestra::Maximo(Barra barra) const {
    int maximo = Rangos[Indice(barra)].Maximo;
    // N is ten times HScroll3, so this cap lies between 100 and 30000.
    if (barra == Barra::HScroll2Muestra) maximo = static_cast<int>(std::min<long>(maximo, TamPoblacion()));
    return maximo;
}

void CalculadoraMuestra::MoverBarra(Barra barra, int posicion) { Fijar(barra, posicion); }

void CalculadoraMuestra::ElegirConfianza(int z) {
    Z = z;
    RecalcularErrores();
}

void CalculadoraMuestra::Fijar(Barra barra, int posicion) {
    posicion = std::clamp(posicion, Minimo(barra), Maximo(barra));
    // This early return ends the mutual calls; for example, PasoA sets the sample bar, whose PasoC
    // sets the error bar back to the same position.
    if (posicion == Posicion(barra)) return;
    Posiciones[Indice(barra)] = posicion;
    switch (barra) {
        case Barra::VScroll1:
            PasoProporcion();
            break;
        case Barra::HScroll1Error:
            PasoA();
            break;
        case Barra::HScroll1Muestra:
            PasoC();
            break;
        case Barra::HScroll3:
            PasoP();
            break;
        case Barra::HScroll2Error:
            PasoAFinita();
            break;
        case Barra::HScroll2Muestra:
            PasoCFinita();
            break;
    }
}

void CalculadoraMuestra::PasoProporcion() {
    auto texto = [this](double x) {
        std::string t = TextoNumero(x);
        // The decimal point becomes the regional separator.
        if (auto punto = t.find('.'); punto != std::string::npos) t.replace(punto, 1, Sep.Decimal);
        return t;
    };
    Texto.P = texto(P());
    Texto.Q = texto(Q());
    // At opening the confidence level is not chosen yet: only the infinite frame is computed.
    if (PrimerCalculo)
        PasoC();
    else
        RecalcularErrores();
}

void CalculadoraMuestra::RecalcularErrores() {
    PasoC();
    PasoCFinita();
}

void CalculadoraMuestra::PasoA() {
    int posicion = Posicion(Barra::HScroll1Error);
    double e = posicion / 10000.0;
    // n = z²pq/e²: with p = q = 0.5, z = 2 and error position 1000 (e = 0.1), this gives
    // 0.25·4/0.01 = 100.
    double n = RedondeoPar(Q() * (P() * Z2()) / (e * e));
    // An n outside 3..30000 leaves the texts and the sample bar unchanged.
    if (!MuestraAdmitida(n)) return;
    Texto.ErrorInfinito = TextoError(posicion / 100.0);
    Texto.MuestraInfinita = TextoTamano(n);
    Fijar(Barra::HScroll1Muestra, static_cast<int>(n));
}

void CalculadoraMuestra::PasoC() {
    int n = Posicion(Barra::HScroll1Muestra);
    Texto.MuestraInfinita = TextoTamano(n);
    // error % = z·100·√(pq/n): n = 100 gives 2·100·0.05 = 10 %, error position 1000.
    double error = Z * 100 * std::sqrt(Q() * P() / n);
    if (PrimerCalculo)
        PrimerCalculo = false;
    else
        Fijar(Barra::HScroll1Error, PosicionError(error));
    Texto.ErrorInfinito = TextoError(error);
}

void CalculadoraMuestra::PasoAFinita() {
    double N = TamPoblacion();
    int posicion = Posicion(Barra::HScroll2Error);
    double e = posicion / 10000.0;
    // With N = 1000 and the same p, q, z and e: 1000·1/(1 + 999·0.01) ≈ 90.99 before RedondeoPar.
    double n = RedondeoPar(N * Z2() * P() * Q() / (Z2() * P() * Q() + (N - 1) * e * e));
    if (!MuestraAdmitida(n)) return;
    Texto.ErrorFinito = TextoError(posicion / 100.0);
    Texto.MuestraFinita = TextoTamano(n);
    Fijar(Barra::HScroll2Muestra, static_cast<int>(n));
}

void CalculadoraMuestra::PasoCFinita() {
    double N = TamPoblacion();
    int n = Posicion(Barra::HScroll2Muestra);
    Texto.MuestraFinita = TextoTamano(n);
    // The finite-population factor √((N−n)/(N−1)): N = 1000 and n = 100 turn 10 % into about 9.49
    // %.
    double error = Z * 100 * std::sqrt(Q() * P() / n) * std::sqrt((N - n) / (N - 1));
    Fijar(Barra::HScroll2Error, PosicionError(error));
    Texto.ErrorFinito = TextoError(error);
}

void CalculadoraMuestra::PasoP() {
    long N = TamPoblacion();
    Texto.Poblacion = TextoTamano(N);
    // The sample never exceeds the population: the bar's maximum follows N.
    if (N < Posicion(Barra::HScroll2Muestra)) Fijar(Barra::HScroll2Muestra, static_cast<int>(N));
    PasoCFinita();
}

std::string CalculadoraMuestra::TextoError(double porcentaje) const {
    return Formato(porcentaje, "##0.00", Sep);
}

std::string CalculadoraMuestra::TextoTamano(double n) const { return Formato(n, "###,###,###", Sep); }
