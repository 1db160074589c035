/*
 * Builds the data of the evolution charts and their value axes. DatosEvolucion picks the chart's
 * title, axis label pattern and series, with one value per period from 1 to Periodo. PorEmpresa
 * gives one series per company for one scorecard figure, and DeEmpresa gives several figures of a
 * single company; both read Cifras period by period through Valores. Eje is separate: it takes the
 * lowest and highest value the caller found in the series and returns round limits and a step.
 */
#include "simulator/grafica_evolucion.h"

#include <cmath>
#include <functional>

#include "simulator/historia.h"

namespace {

// Calls valor for k = 1..e.Periodo in order, so with Periodo 0 every series is empty. Each call to
// Cifras computes the whole scorecard of that company and period, and only one figure of it is
// kept.
std::vector<double> Valores(const EstadoSimulacion& e, const std::function<double(int k)>& valor) {
    std::vector<double> v;
    for (int k = 1; k <= e.Periodo; ++k) v.push_back(valor(k));
    return v;
}

// One series per company of a figure of the scorecard.
std::vector<SerieEvolucion> PorEmpresa(const EstadoSimulacion& e, double CifrasPeriodo::*cifra) {
    std::vector<SerieEvolucion> series;
    for (int c = 1; c <= NumEmpresas; ++c)
        series.push_back({NombresEmpresas[c], Valores(e, [&](int k) { return Cifras(e, c, k).*cifra; })});
    return series;
}

// Series of figures of one company: their names and members.
std::vector<SerieEvolucion> DeEmpresa(
    const EstadoSimulacion& e, int c,
    std::initializer_list<std::pair<const char*, double CifrasPeriodo::*>> cifras) {
    std::vector<SerieEvolucion> series;
    for (const auto& par : cifras) {
        const auto cifra = par.second;
        series.push_back({par.first, Valores(e, [&](int k) { return Cifras(e, c, k).*cifra; })});
    }
    return series;
}

}  // namespace

DatosGrafica DatosEvolucion(const EstadoSimulacion& e, GraficaEvolucion g, int empresa) {
    // Starts from the chart's name, looked up by the enumeration's order, and the default pattern
    // "#,##0"; the cases below may replace the pattern or append the company to the title.
    DatosGrafica d{NombresGraficasEvolucion[int(g)], "#,##0", {}};
    // empresa indexes NombresEmpresas, so it must lie in 0..NumEmpresas even for the charts that
    // compare all companies and never use it.
    const std::string deEmpresa = std::string(" - ") + NombresEmpresas[empresa];
    switch (g) {
        case GraficaEvolucion::Cuota:
            d.Formato = "0%";
            d.Series = PorEmpresa(e, &CifrasPeriodo::CuotaValor);
            break;
        case GraficaEvolucion::Beneficio:
            d.Titulo += deEmpresa + " (€)";
            d.Series = DeEmpresa(e, empresa,
                                 {{"Beneficio neto", &CifrasPeriodo::Beneficio},
                                  {"Beneficio acumulado", &CifrasPeriodo::BeneficioAcum}});
            break;
        case GraficaEvolucion::Precios:
            d.Titulo += deEmpresa + " (€)";
            d.Series = DeEmpresa(
                e, empresa,
                {{"Precio de A", &CifrasPeriodo::PrecioA}, {"Precio de B", &CifrasPeriodo::PrecioB}});
            break;
        case GraficaEvolucion::VentasExistencias:
            d.Titulo += deEmpresa + " (unidades)";
            d.Series = DeEmpresa(e, empresa,
                                 {{"Ventas de A", &CifrasPeriodo::VentasA},
                                  {"Ventas de B", &CifrasPeriodo::VentasB},
                                  {"Existencias de A", &CifrasPeriodo::ExistenciasA},
                                  {"Existencias de B", &CifrasPeriodo::ExistenciasB}});
            break;
        case GraficaEvolucion::PuntosVenta:
            d.Series = PorEmpresa(e, &CifrasPeriodo::PuntosVenta);
            break;
        case GraficaEvolucion::Indice:
            d.Formato = "#,##0.0";
            // The index chart reads IndiceReal and IndiceEstimado from k = 1, skipping the
            // starting value 100 stored in slot 0.
            d.Series = {{"Real", Valores(e, [&](int k) { return e.IndiceReal[k]; })},
                        {"Estimado", Valores(e, [&](int k) { return e.IndiceEstimado[k]; })}};
            break;
    }
    return d;
}

EjeGrafica Eje(double minimo, double maximo) {
    // Example: values 30..95. Since 30 < 47.5 the axis starts at 0, so bruto = 19 and magnitud =
    // 10. The first factor with 19 <= f·10 is 2, giving a step of 20. The limits are then 0 and
    // ceil(95/20)·20 = 100.
    if (minimo > 0 && minimo < maximo / 2) minimo = 0;
    if (!(maximo > minimo)) {  // one value (or none): a unit band around it
        // Example: all values 50 gives a margin of 5, so 45..55, bruto 2 and step 2, ending with
        // an axis of 44..56. All values 0 gives -1..1 with step 0.5.
        const double margen = std::abs(maximo) > 0 ? std::abs(maximo) / 10 : 1;
        minimo -= margen;
        maximo += margen;
    }
    const double bruto = (maximo - minimo) / 5;
    const double magnitud = std::pow(10, std::floor(std::log10(bruto)));
    // Kept when bruto is above 5·magnitud. For example bruto 7 has magnitud 1, and the step
    // becomes 10.
    double paso = 10 * magnitud;
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (bruto <= f * magnitud) {
            paso = f * magnitud;
            break;
        }
    return {std::floor(minimo / paso) * paso, std::ceil(maximo / paso) * paso, paso};
}
