#pragma once
#include <array>
#include <string>

#include "shell/formato.h"

// Sampling error and sample size of a proportion, for an infinite and a finite population, as the
// calculator's scroll bars set them: every bar is a position, and moving one runs its step, which
// may set other bars in turn (a bar set to the position it already has runs nothing).
enum class Barra {
    VScroll1,         // v: q = v/100, p = 1 - v/100
    HScroll1Error,    // infinite population: error in hundredths of a percent
    HScroll1Muestra,  // infinite population: sample size
    HScroll3,         // population size / 10
    HScroll2Error,    // finite population: error in hundredths of a percent
    HScroll2Muestra,  // finite population: sample size, never above the population
};

// The value boxes as the window shows them.
struct Cajas {
    std::string P, Q;
    std::string ErrorInfinito, MuestraInfinita;
    std::string Poblacion, ErrorFinito, MuestraFinita;
};

constexpr int MuestraMinima = 3;
constexpr int MuestraMaxima = 30000;

class CalculadoraMuestra {
public:
    // Runs the opening sequence: p = q = 0.5, 95,5 %, error 10 %, n = 100, N = 1000.
    explicit CalculadoraMuestra(const Separadores& sep = {});

    // The user moves a bar; the position is kept within the bar's range.
    void MoverBarra(Barra barra, int posicion);
    // The option buttons: 2 for "95,5%", 3 for "99,7%".
    void ElegirConfianza(int z);

    int Posicion(Barra barra) const { return Posiciones[Indice(barra)]; }
    int Minimo(Barra barra) const;
    int Maximo(Barra barra) const;
    int ValorZ() const { return Z; }
    long TamPoblacion() const { return 10L * Posicion(Barra::HScroll3); }
    const Cajas& Mostrado() const { return Texto; }

private:
    static constexpr size_t Indice(Barra b) { return static_cast<size_t>(b); }
    void Fijar(Barra barra, int posicion);
    void PasoProporcion();
    void RecalcularErrores();
    void PasoA();
    void PasoC();
    void PasoAFinita();
    void PasoCFinita();
    void PasoP();
    double P() const { return 1 - Posicion(Barra::VScroll1) / 100.0; }
    double Q() const { return Posicion(Barra::VScroll1) / 100.0; }
    double Z2() const { return static_cast<double>(Z) * Z; }
    std::string TextoError(double porcentaje) const;
    std::string TextoTamano(double n) const;

    Separadores Sep;
    std::array<int, 6> Posiciones{};
    int Z = 0;
    bool PrimerCalculo = true;  // the first error computation at opening leaves the error bar alone
    Cajas Texto;
};
