/*
 * Derives each company's scorecard for one period from the stored decisions and results,
 * converting money with FactorEuros, and lays out the whole history as a text table. Cifras works
 * on one company and one period. TablaHistoria calls it for every period and company, and formats
 * the figures through the Columnas table. A figure of CifrasPeriodo therefore reaches the table
 * only if Columnas has an entry for it.
 */
#include "simulator/historia.h"

#include "simulator/informe_periodo.h"

namespace {

// A division that gives 0 when the divisor is 0. It is the source of the rule that a ratio over
// nothing is 0.
double Cociente(double a, double b) { return b != 0 ? a / b : 0; }

// A column of every company: its caption, the value and the format pattern.
struct Columna {
    const char* Rotulo;
    double CifrasPeriodo::*Valor;
    const char* Formato;
};

// The header and every row loop over this same array, so its order is the order of each company's
// cells and the captions stay aligned with their values. There are 16 columns per company.
const Columna Columnas[] = {
    {"Cuota en unidades", &CifrasPeriodo::CuotaUnidades, FormatoPorcentaje},
    {"Cuota en valor", &CifrasPeriodo::CuotaValor, FormatoPorcentaje},
    {"Margen bruto A", &CifrasPeriodo::MargenA, FormatoPorcentaje},
    {"Margen bruto B", &CifrasPeriodo::MargenB, FormatoPorcentaje},
    {"Rotación de existencias", &CifrasPeriodo::Rotacion, "#,##0.00"},
    {"Publicidad por unidad (€)", &CifrasPeriodo::PublicidadPorUnidad, "#,##0.00"},
    {"Beneficio (€)", &CifrasPeriodo::Beneficio, FormatoImportes},
    {"Beneficio acumulado (€)", &CifrasPeriodo::BeneficioAcum, FormatoImportes},
    {"Precio A (€)", &CifrasPeriodo::PrecioA, FormatoUnidades},
    {"Precio B (€)", &CifrasPeriodo::PrecioB, FormatoUnidades},
    {"Ventas A", &CifrasPeriodo::VentasA, FormatoUnidades},
    {"Ventas B", &CifrasPeriodo::VentasB, FormatoUnidades},
    {"Existencias A", &CifrasPeriodo::ExistenciasA, FormatoUnidades},
    {"Existencias B", &CifrasPeriodo::ExistenciasB, FormatoUnidades},
    {"Puntos de venta", &CifrasPeriodo::PuntosVenta, FormatoImportes},
    {"Ventas x beneficios (miles)", &CifrasPeriodo::IndiceEficacia, "##,###,###,### "},
};

// Format patterns such as FormatoUnidades end in a blank and may pad on the left, so the text is
// trimmed at both ends to give a bare cell.
std::string Celda(double valor, const char* formato, const Separadores& sep) {
    std::string t = Formato(valor, formato, sep);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

}  // namespace

CifrasPeriodo Cifras(const EstadoSimulacion& e, int c, int k) {
    // r reads result slot s of any company in period k. It is needed for the market total as well
    // as for company c.
    const auto r = [&](SlotResultado s, int empresa) { return e.R(empresa, s, k); };
    double unidadesMercado = 0;
    // Units sold by all companies in period k, the base of the share in units.
    for (int i = 1; i <= NumEmpresas; ++i) unidadesMercado += r(VentasA, i) + r(VentasB, i);
    CifrasPeriodo f;
    f.VentasA = r(VentasA, c);
    f.VentasB = r(VentasB, c);
    const double unidades = f.VentasA + f.VentasB;
    f.CuotaUnidades = Cociente(unidades, unidadesMercado);
    f.CuotaValor = Participacion(e, c, k);
    f.PrecioA = e.D(c, PrecioA, k) * FactorEuros;
    f.PrecioB = e.D(c, PrecioB, k) * FactorEuros;
    // Example: a price of 200 € and an average cost of 150 € give (200 − 150) / 200 = 0.25. With a
    // price of 0 the margin is 0.
    f.MargenA = Cociente(f.PrecioA - r(CosteMedioA, c) * FactorEuros, f.PrecioA);
    f.MargenB = Cociente(f.PrecioB - r(CosteMedioB, c) * FactorEuros, f.PrecioB);
    f.ExistenciasA = r(ExistFinalA, c);
    f.ExistenciasB = r(ExistFinalB, c);
    const double inicial = r(ExistInicialA, c) + r(ExistInicialB, c);
    // Example: 300 units sold, 100 in opening stock and 100 in closing stock give an average stock
    // of 100, so the rotation is 3.
    f.Rotacion = Cociente(unidades, (inicial + f.ExistenciasA + f.ExistenciasB) / 2);
    f.PublicidadPorUnidad = Cociente(e.D(c, Publicidad, k) * FactorEuros, unidades);
    f.Beneficio = r(BeneficioNeto, c) * FactorEuros;
    f.BeneficioAcum = r(BeneficioAcum, c) * FactorEuros;
    f.PuntosVenta = r(PuntosVenta, c);
    f.IndiceEficacia = IndiceEficacia(e, c, k);
    return f;
}

FilasTabla TablaHistoria(const EstadoSimulacion& e, const Separadores& sep) {
    // Five fixed columns, then one caption per company and Columnas entry, for example 5 + 3 × 16
    // = 53 columns.
    FilasTabla filas(1, {"Período", "Año", "Trimestre", "Índice real", "Índice estimado"});
    for (int c = 1; c <= NumEmpresas; ++c)
        for (const Columna& col : Columnas)
            filas[0].push_back(std::string(NombresEmpresas[c]) + ": " + col.Rotulo);
    for (int k = 1; k <= e.Periodo; ++k) {
        // Each row has the same 53 cells as the header, in the same order: period, year, quarter,
        // both indices, then each company's columns.
        std::vector<std::string> fila = {std::to_string(k), std::to_string(Anio(k)),
                                         std::to_string(Trimestre(k)),
                                         Celda(e.IndiceReal[k], FormatoIndiceReal, sep),
                                         Celda(e.IndiceEstimado[k], FormatoIndiceEstimado, sep)};
        for (int c = 1; c <= NumEmpresas; ++c) {
            const CifrasPeriodo f = Cifras(e, c, k);
            for (const Columna& col : Columnas) fila.push_back(Celda(f.*col.Valor, col.Formato, sep));
        }
        filas.push_back(fila);
    }
    return filas;
}
