#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "breakeven/grafica_punto_muerto.h"
#include "shell/formato.h"

// The break-even exercise: the calculation behind "CALCULAR" and the sensitivity analysis that
// re-runs it with the three inputs varied by whole percentages.

constexpr const char* MensajePrecio = "El precio es menor o igual al coste variable. No hay punto muerto.";
constexpr const char* MensajeCostesFijos = "Los costes fijos tienen que ser mayores que 0";
constexpr const char* MensajeSensibilidadPrecio =
    "Precio de venta unitario menor o igual que el coste variable. No es posible hallar el punto muerto.";
constexpr const char* MensajeSensibilidadCoste =
    "Coste variable mayor o igual que el precio de venta unitario. No es posible hallar el punto muerto.";
constexpr const char* MensajeDemasiadoGrande = "El valor no puede ser mayor que 2.147.483.647";

constexpr const char* PatronTabla = "###,###,###,##0";
constexpr int PorcentajeMinimo = -100;
constexpr int PorcentajeMaximo = 100;

// The three inputs, in the order of the boxes and of the sensitivity spin controls.
enum Magnitud { Precio = 0, CosteVar = 1, Fijos = 2 };

// The value of an input box: its number rounded halves to even; false when it does not fit in
// 32 bits.
bool ValorCaja(const std::string& texto, int32_t& valor);

// A message of the window and the box that gets the focus after it (-1: none).
struct Aviso {
    std::string Mensaje;
    int Foco = -1;
    bool operator==(const Aviso&) const = default;
};

// A percentage gauge pair of the sensitivity frame: the left one for a decrease, the right one
// for an increase.
struct Indicadores {
    int Izquierdo = 0, Derecho = 0;  // fill in percent
    bool IzquierdoActivo = false, DerechoActivo = false;
};

class PuntoMuerto {
public:
    // "CALCULAR": reads the three box texts unless the sensitivity frame is open.
    std::vector<Aviso> Calcular(const std::array<std::string, 3>& cajas);

    // The sensitivity frame: opening takes the last values as bases and runs the three changes
    // at 0 %; a change scales one base and recomputes; closing keeps the last result.
    std::vector<Aviso> AbrirSensibilidad();
    std::vector<Aviso> CambiarPorcentaje(Magnitud m, int porcentaje);
    void CerrarSensibilidad() { modoSensibilidad_ = false; }

    bool ModoSensibilidad() const { return modoSensibilidad_; }
    bool SensibilidadDisponible() const { return calculado_; }
    int32_t Valor(Magnitud m) const { return valores_[m]; }
    int32_t Base(Magnitud m) const { return bases_[m]; }
    int Porcentaje(Magnitud m) const { return porcentajes_[m]; }
    const Indicadores& Indicador(Magnitud m) const { return indicadores_[m]; }
    std::string Simulado(Magnitud m) const { return std::to_string(valores_[m]); }

    // What the window shows: the result box, the table's nine rows and the graph's points.
    const std::string& Resultado() const { return resultado_; }
    const std::array<std::array<std::string, 5>, NumPuntos>& Tabla() const { return tabla_; }
    const PuntosPuntoMuerto& Puntos() const { return puntos_; }
    // The number of successful calculations so far (the window redraws when it grows).
    int Calculos() const { return calculos_; }

    // The grouping and decimal characters of the table and result box (Spanish by default).
    void FijarSeparadores(const Separadores& sep) { sep_ = sep; }

private:
    std::vector<Aviso> Ejecutar();

    std::array<int32_t, 3> valores_{};
    std::array<int32_t, 3> bases_{};
    std::array<int, 3> porcentajes_{};
    std::array<Indicadores, 3> indicadores_{};
    bool modoSensibilidad_ = false;
    bool calculado_ = false;
    int calculos_ = 0;
    std::string resultado_;
    std::array<std::array<std::string, 5>, NumPuntos> tabla_{};
    PuntosPuntoMuerto puntos_;
    Separadores sep_;
};
