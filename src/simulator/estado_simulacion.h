#pragma once
#include <cstdint>
#include <string>

// The state of an "RVA-03" simulation, shared by its three windows through the file "RVA-03.DAT".
// Money is in internal units worth FactorEuros euros each.

constexpr double FactorEuros = 0.006;
constexpr int MaxPeriodos = 20;
constexpr int NumEmpresas = 3;
constexpr int NumDecisiones = 8;
constexpr int NumResultados = 26;
constexpr const char* NombreFichero = "RVA-03.DAT";

// Companies, in the order of every table, loop and column.
enum Empresa : int { MiEmpresa = 1, Alfa = 2, Omega = 3 };

// Slots of Decisiones.
enum SlotDecision : int {
    CompraA = 1,
    CompraB,
    PrecioA,
    PrecioB,
    Aperturas,
    Cierres,
    Publicidad,
    Investigacion,
};

// Slots of Resultados.
enum SlotResultado : int {
    ExistInicialA = 1,
    ExistInicialB,
    CompraNormalA,
    CompraNormalB,
    CompraUrgenteA,
    CompraUrgenteB,
    VentasA,
    VentasB,
    ExistFinalA,
    ExistFinalB,
    IngresosVentas,
    CosteMedioA,
    CosteMedioB,
    CosteProductosVendidos,
    GastosStock,
    PuntosVenta,
    CostesFijosDist,
    CostesVariablesDist,
    GastosPubInv,
    BeneficioNeto,
    VentasAcumA,
    VentasAcumB,
    IngresosAcum,
    BeneficioAcum,
    CosteCompraA,
    CosteCompraB,
};

// Company 0 and slot 0 are never used; every cell starts at zero.
struct EstadoSimulacion {
    int16_t Periodo = 0;
    double IndiceReal[MaxPeriodos + 1] = {};
    double IndiceEstimado[MaxPeriodos + 1] = {};
    int32_t Decisiones[NumEmpresas + 1][NumDecisiones + 1][MaxPeriodos + 1] = {};
    double Resultados[NumEmpresas + 1][NumResultados + 1][MaxPeriodos + 1] = {};

    int32_t& D(int c, SlotDecision s, int k) { return Decisiones[c][s][k]; }
    int32_t D(int c, SlotDecision s, int k) const { return Decisiones[c][s][k]; }
    double& R(int c, SlotResultado s, int k) { return Resultados[c][s][k]; }
    double R(int c, SlotResultado s, int k) const { return Resultados[c][s][k]; }

    bool operator==(const EstadoSimulacion&) const = default;
};

// Year and quarter of a period (period 1 is year 1, quarter 1).
inline int Anio(int periodo) { return (periodo - 1) / 4 + 1; }
inline int Trimestre(int periodo) { return (periodo - 1) % 4 + 1; }

// A whole number as the tables of decisions hold it: halves to even, kept within 32 bits.
int32_t DecisionEntera(double valor);

// The file's text for periods 0..Periodo: CR LF lines, one number each.
std::string TextoSimulacion(const EstadoSimulacion& e);

enum class Lectura { Correcta, Ilegible, Danada };
// Reads the file's text into `e` (zeroed first). A file that is short, holds a value that is not a
// number, or a period outside 1..20, is Danada and leaves `e` unusable.
Lectura LeerSimulacion(const std::string& texto, EstadoSimulacion& e);

// The file on disk: CargarSimulacion reads it (Ilegible when it cannot be opened), and
// GuardarSimulacion replaces it atomically, so a failed save keeps the previous file (`error`,
// when given, receives the errno of the failure).
Lectura CargarSimulacion(const std::string& ruta, EstadoSimulacion& e);
bool GuardarSimulacion(const std::string& ruta, const EstadoSimulacion& e, int* error = nullptr);

// The messages for a file that cannot be continued.
constexpr const char* MensajeSinSimulacion =
    "No se puede continuar: no se encuentra o no se puede leer el fichero de la simulación anterior "
    "(RVA-03.DAT).";
constexpr const char* MensajeSimulacionDanada =
    "No se puede continuar: el fichero de la simulación anterior (RVA-03.DAT) está incompleto o dañado.";
const char* MensajeLectura(Lectura l);
