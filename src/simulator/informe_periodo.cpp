#include "simulator/informe_periodo.h"

#include <functional>

namespace {

double Ingresos(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    return e.R(c, acumulado ? IngresosAcum : IngresosVentas, k);
}
double Beneficio(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    return e.R(c, acumulado ? BeneficioAcum : BeneficioNeto, k);
}

const std::string Subrayado(83, '_');

// Builds the report line by line; a field is a formatted number right-aligned in its width and
// followed by blanks.
class Informe {
public:
    Informe(const EstadoSimulacion& e, int k, const Separadores& sep) : e_(e), k_(k), sep_(sep) {}

    void Linea(const std::string& t = {}) { texto_ += t + "\r\n"; }
    std::string Campo(double v, const char* formato, int ancho, int blancos) const {
        return FormatoTexto(Formato(v, formato, sep_), std::string(size_t(ancho), '@')) +
               std::string(size_t(blancos), ' ');
    }
    // A caption and the same field for the three companies.
    void Fila(const std::string& rotulo, const std::function<double(int c)>& valor, const char* formato,
              int ancho, int blancos) {
        std::string t = rotulo;
        for (int c = 1; c <= NumEmpresas; ++c) t += Campo(valor(c), formato, ancho, blancos);
        Linea(t);
    }
    void FilaDecision(const std::string& rotulo, SlotDecision s, double factor = 1,
                      const char* formato = FormatoUnidades) {
        Fila(
            rotulo, [&](int c) { return e_.D(c, s, k_) * factor; }, formato, 10, 3);
    }
    void FilaImporte(const std::string& rotulo, SlotResultado s, double factor = FactorEuros) {
        Fila(
            rotulo, [&](int c) { return e_.R(c, s, k_) * factor; }, FormatoImportes, 15, 1);
    }
    // Units of A, of B and their sum for each company.
    void FilaUnidades(const std::string& rotulo, SlotResultado a, SlotResultado b) {
        std::string t = rotulo;
        for (int c = 1; c <= NumEmpresas; ++c) {
            const double va = e_.R(c, a, k_), vb = e_.R(c, b, k_);
            for (double v : {va, vb, va + vb}) t += Campo(v, FormatoUnidades, 7, 0);
        }
        Linea(t);
    }
    // Unit costs of A and B in euros for each company.
    void FilaCostes(const std::string& rotulo, SlotResultado a, SlotResultado b, int periodo, int ancho,
                    int blancos) {
        std::string t = rotulo;
        for (int c = 1; c <= NumEmpresas; ++c) {
            t += Campo(e_.R(c, a, periodo) * FactorEuros, FormatoUnidades, ancho, blancos);
            t += Campo(e_.R(c, b, periodo) * FactorEuros, FormatoUnidades, ancho, blancos + 1);
        }
        Linea(t);
    }

    std::string Texto() const { return texto_; }

private:
    const EstadoSimulacion& e_;
    int k_;
    Separadores sep_;
    std::string texto_;
};

}  // namespace

double Rentabilidad(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    const double ingresos = Ingresos(e, c, k, acumulado);
    return ingresos != 0 ? Beneficio(e, c, k, acumulado) / ingresos : 0;
}

double Participacion(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    double total = 0;
    for (int i = 1; i <= NumEmpresas; ++i) total += Ingresos(e, i, k, acumulado);
    return total != 0 ? Ingresos(e, c, k, acumulado) / total : 0;
}

double IndiceEficacia(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    return Ingresos(e, c, k, acumulado) * FactorEuros * Beneficio(e, c, k, acumulado) * FactorEuros / 1000000;
}

Empresa Ganador(const EstadoSimulacion& e, int k) {
    int mejor = MiEmpresa;
    for (int c = 2; c <= NumEmpresas; ++c)
        if (e.R(c, IngresosAcum, k) * e.R(c, BeneficioAcum, k) >
            e.R(mejor, IngresosAcum, k) * e.R(mejor, BeneficioAcum, k))
            mejor = c;
    return Empresa(mejor);
}

std::string TextoIndices(const EstadoSimulacion& e, int k, const Separadores& sep) {
    return "Real:  " + Formato(e.IndiceReal[k], FormatoIndiceReal, sep) +
           " - Estimado:  " + Formato(e.IndiceEstimado[k], FormatoIndiceEstimado, sep);
}

std::string InformePeriodo(const EstadoSimulacion& e, int k, const Separadores& sep) {
    Informe i(e, k, sep);
    i.Linea("                   SIMULADOR DE ESTRATEGIA DE MARKETING «RVA-03»");
    i.Linea("                   =============================================");
    i.Linea();
    i.Linea("AÑO: " + std::to_string(Anio(k)) + " - TRIMESTRE: " + std::to_string(Trimestre(k)));
    i.Linea("INDICE DE ACTIVIDAD DEL MERCADO  " + TextoIndices(e, k, sep));
    i.Linea(Subrayado);
    i.Linea();
    i.Linea("---------------------------|  DECISIONES DEL PERÍODO  |----------------------------");
    i.Linea();
    i.Linea("                                               Mi empresa     Alfa         Omega   ");
    i.Linea("                                               ----------   ----------   ----------");
    i.FilaDecision("COMPRAS (unidades)      - Ordenadores tipo A:  ", CompraA);
    i.FilaDecision("                        - Ordenadores tipo B:  ", CompraB);
    i.FilaDecision("PRECIO DE VENTA (€):    - Ordenadores tipo A:  ", PrecioA, FactorEuros);
    i.FilaDecision("                        - Ordenadores tipo B:  ", PrecioB, FactorEuros);
    i.FilaDecision("PUNTOS DE VENTA                   - Abiertos:  ", Aperturas);
    i.FilaDecision("                                  - Cerrados:  ", Cierres);
    i.FilaDecision("INVERSIÓN EN PUBLICIDAD (€):                   ", Publicidad, FactorEuros, "##,###,##0 ");
    i.FilaDecision("INVESTIGACIÓN DE MERCADOS (€):                 ", Investigacion, FactorEuros);
    i.Linea(Subrayado);
    i.Linea();
    i.Linea("---------------------------|  RESULTADOS DEL PERÍODO  |----------------------------");
    i.Linea();
    i.Linea("                          Mi empresa             Alfa                Omega   ");
    i.Linea("EXISTENCIAS/COMPRAS/ -------------------- -------------------- --------------------");
    i.Linea("VENTAS (unidades)       A      B    TOTAL    A      B    TOTAL    A      B    TOTAL");
    i.Linea("                     ------ ------ ------ ------ ------ ------ ------ ------ ------");
    i.FilaUnidades("Existencia inicial: ", ExistInicialA, ExistInicialB);
    i.FilaUnidades("Compras normales:   ", CompraNormalA, CompraNormalB);
    i.FilaUnidades("Compras urgentes:   ", CompraUrgenteA, CompraUrgenteB);
    i.FilaUnidades("Ventas:             ", VentasA, VentasB);
    i.FilaUnidades("Existencia final:   ", ExistFinalA, ExistFinalB);
    i.Linea();
    i.Linea("                           Mi empresa             Alfa                Omega   ");
    i.Linea("COSTE DE LOS          -------------------  -------------------  -------------------");
    i.Linea("PRODUCTOS (€)             A         B          A         B          A         B    ");
    i.Linea("                      --------- ---------  --------- ---------  --------- ---------");
    i.FilaCostes("Coste medio anterior:", CosteMedioA, CosteMedioB, k - 1, 10, 0);
    i.FilaCostes("Coste medio de compra:", CosteCompraA, CosteCompraB, k, 9, 1);
    i.FilaCostes("Coste medio actual:  ", CosteMedioA, CosteMedioB, k, 10, 0);
    i.Linea();
    i.Linea("INGRESOS, COSTES Y BENEFICIOS (€)      Mi empresa         Alfa            Omega   ");
    i.Linea("                                     --------------  --------------  --------------");
    i.FilaImporte("Ingresos por ventas:                ", IngresosVentas);
    i.FilaImporte("- Coste de los productos vendidos:  ", CosteProductosVendidos);
    i.FilaImporte("- Gastos mantenimiento stocks (8%): ", GastosStock);
    i.FilaImporte("- Costes fijos de distribución:     ", CostesFijosDist);
    i.FilaImporte("- Costes variables de distribución: ", CostesVariablesDist);
    i.FilaImporte("- Gastos publicidad e inv.mercados: ", GastosPubInv);
    i.FilaImporte("= Beneficios de las ventas:         ", BeneficioNeto);
    i.Linea();
    i.Fila(
        "% Rentabilidad (Beneficios/ingresos):", [&](int c) { return Rentabilidad(e, c, k); },
        FormatoPorcentaje, 14, 2);
    i.Fila(
        "% Particip. ventas s/total mercado: ", [&](int c) { return Participacion(e, c, k); },
        FormatoPorcentaje, 15, 1);
    i.Fila(
        "VENTAS x BENEFICIOS (en miles):     ", [&](int c) { return IndiceEficacia(e, c, k); },
        "##,###,###,### ", 15, 1);
    i.Linea(Subrayado);
    i.Linea();
    i.Linea("----------------------------|  RESULTADOS ACUMULADOS  |----------------------------");
    i.Linea();
    i.Linea("CONCEPTOS:                             Mi empresa         Alfa            Omega   ");
    i.Linea("                                     --------------  --------------  --------------");
    i.FilaImporte("Puntos de venta disponibles:        ", PuntosVenta, 1);
    i.FilaImporte("VENTAS        - Ordenadores tipo A: ", VentasAcumA, 1);
    i.FilaImporte("(unidades)    - Ordenadores tipo B: ", VentasAcumB, 1);
    i.Fila(
        "                             TOTAL: ",
        [&](int c) { return e.R(c, VentasAcumA, k) + e.R(c, VentasAcumB, k); }, FormatoImportes, 15, 1);
    i.FilaImporte("Ingresos por ventas (€):            ", IngresosAcum);
    i.Fila(
        "% Participación de mercado:         ", [&](int c) { return Participacion(e, c, k, true); },
        FormatoPorcentaje, 15, 1);
    i.FilaImporte("Beneficios acumulados (€):          ", BeneficioAcum);
    i.Fila(
        "% Rentabilidad sobre ventas:        ", [&](int c) { return Rentabilidad(e, c, k, true); },
        FormatoPorcentaje, 15, 1);
    i.Fila(
        "VENTAS x BENEFICIOS (en miles)      ", [&](int c) { return IndiceEficacia(e, c, k, true); },
        FormatoImportes, 15, 1);
    i.Linea(Subrayado);
    return i.Texto();
}
