/*
 * Computes the ratios derived from a period's results (profitability, market share, efficiency
 * index, winner) and composes the period report. Componer drives one Informe through a fixed
 * sequence of captions and rows. Each row call appends a fixed-width text line and also pushes the
 * same figures, trimmed, into a table. InformePeriodo and TablaInformePeriodo each run Componer
 * afresh and keep only the text or only the table. Seccion has to come before its rows, because
 * every table row copies the current section name.
 */
#include "simulator/informe_periodo.h"

#include <functional>
#include <sstream>

namespace {

// acumulado picks the cumulative slot instead of the slot of the period alone; Beneficio below
// works the same way.
double Ingresos(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    return e.R(c, acumulado ? IngresosAcum : IngresosVentas, k);
}
double Beneficio(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    return e.R(c, acumulado ? BeneficioAcum : BeneficioNeto, k);
}

// 83 underscores, the width of the report's lines, used as the separator between blocks.
const std::string Subrayado(83, '_');

// A caption as one line of words: "COMPRAS (unidades) - Ordenadores tipo A:".
std::string Palabras(const std::string& rotulo) {
    // Stream extraction splits on whitespace, so runs of blanks collapse to one and leading or
    // trailing blanks vanish. An all-blank caption gives an empty string.
    std::istringstream entrada(rotulo);
    std::string palabra, t;
    while (entrada >> palabra) t += (t.empty() ? "" : " ") + palabra;
    return t;
}

// Reuses the collapse to strip the padding blanks that the format patterns put around a number.
std::string SinBlancos(const std::string& campo) { return Palabras(campo); }

// Builds the report line by line; a field is a formatted number right-aligned in its width and
// followed by blanks. Alongside, every row of figures goes into a table (section, concept and one
// value per company) for the CSV export; a caption that continues the one above (it starts with a
// blank or a parenthesis) takes its group's name.
class Informe {
public:
    // The three company columns are fixed here, matching the 1..NumEmpresas loops that fill every
    // row.
    Informe(const EstadoSimulacion& e, int k, const Separadores& sep) : e_(e), k_(k), sep_(sep) {
        tabla_.push_back({"Sección", "Concepto", "Mi empresa", "Alfa", "Omega"});
    }

    void Seccion(const std::string& nombre) { seccion_ = nombre; }
    // Every line, including an empty one, ends in CR LF.
    void Linea(const std::string& t = {}) { texto_ += t + "\r\n"; }
    std::string Campo(double v, const char* formato, int ancho, int blancos) const {
        // The string of ancho '@' characters sets the field width for FormatoTexto; blancos adds
        // the gap to the next column.
        return FormatoTexto(Formato(v, formato, sep_), std::string(size_t(ancho), '@')) +
               std::string(size_t(blancos), ' ');
    }
    // A caption and the same field for the three companies.
    void Fila(const std::string& rotulo, const std::function<double(int c)>& valor, const char* formato,
              int ancho, int blancos) {
        // valor is called twice per company, once for the text line and once for the table cell,
        // so it must return the same value both times.
        std::string t = rotulo;
        std::vector<std::string> fila = {seccion_, Concepto(rotulo)};
        for (int c = 1; c <= NumEmpresas; ++c) {
            t += Campo(valor(c), formato, ancho, blancos);
            fila.push_back(SinBlancos(Formato(valor(c), formato, sep_)));
        }
        Linea(t);
        tabla_.push_back(fila);
    }
    void FilaDecision(const std::string& rotulo, SlotDecision s, double factor = 1,
                      const char* formato = FormatoUnidades) {
        // Decision rows use a 10-wide field and 3 blanks, matching the "----------   " rulers of
        // the decisions header. factor turns stored prices and amounts into euros.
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
        // One text line holds A, B and TOTAL for each company, while the table gets three rows,
        // one per model, each with the three companies' values.
        std::vector<std::string> filas[3];
        for (int c = 1; c <= NumEmpresas; ++c) {
            const double va = e_.R(c, a, k_), vb = e_.R(c, b, k_);
            const double v[3] = {va, vb, va + vb};
            for (int m = 0; m < 3; ++m) {
                t += Campo(v[m], FormatoUnidades, 7, 0);
                filas[m].push_back(SinBlancos(Formato(v[m], FormatoUnidades, sep_)));
            }
        }
        Linea(t);
        // Each Tabular call runs Concepto again. The caption's group is therefore set once and the
        // model name is appended to the concept.
        for (int m = 0; m < 3; ++m) Tabular(rotulo, Modelos[m], filas[m]);
    }
    // Unit costs of A and B in euros for each company.
    void FilaCostes(const std::string& rotulo, SlotResultado a, SlotResultado b, int periodo, int ancho,
                    int blancos) {
        std::string t = rotulo;
        std::vector<std::string> filas[2];
        for (int c = 1; c <= NumEmpresas; ++c) {
            for (int m = 0; m < 2; ++m) {
                // periodo can differ from k_; the previous average cost reads k − 1, which for
                // period 1 is slot 0.
                const double v = e_.R(c, m == 0 ? a : b, periodo) * FactorEuros;
                // The gap after B is one blank wider than after A, which separates the companies.
                // For example, width 10 with 0 blanks gives no gap after A and one after B.
                t += Campo(v, FormatoUnidades, ancho, blancos + m);
                filas[m].push_back(SinBlancos(Formato(v, FormatoUnidades, sep_)));
            }
        }
        Linea(t);
        for (int m = 0; m < 2; ++m) Tabular(rotulo, Modelos[m], filas[m]);
    }

    std::string Texto() const { return texto_; }
    const FilasTabla& Tabla() const { return tabla_; }

private:
    static constexpr const char* Modelos[3] = {"A", "B", "TOTAL"};

    // Example: "COMPRAS (unidades)      - Ordenadores tipo A:  " does not continue, so grupo_
    // becomes "COMPRAS (unidades)". The next caption, "                        - Ordenadores tipo
    // B:  ", starts with a blank and becomes "COMPRAS (unidades) - Ordenadores tipo B:". Likewise
    // "(unidades)    - Ordenadores tipo B: " continues the group "VENTAS".
    std::string Concepto(const std::string& rotulo) {
        const std::string concepto = Palabras(rotulo);
        const bool continua = !rotulo.empty() && (rotulo[0] == ' ' || rotulo[0] == '(');
        // Only a non-continuing caption resets the group. Without "- " the whole caption is the
        // group; a caption that starts with "- " leaves the group empty, so the captions that
        // follow keep their own words.
        if (!continua) grupo_ = Palabras(rotulo.substr(0, rotulo.find("- ")));
        return continua && !grupo_.empty() ? grupo_ + " " + concepto : concepto;
    }
    void Tabular(const std::string& rotulo, const std::string& modelo,
                 const std::vector<std::string>& valores) {
        std::vector<std::string> fila = {seccion_, Concepto(rotulo) + " " + modelo};
        fila.insert(fila.end(), valores.begin(), valores.end());
        tabla_.push_back(fila);
    }

    // Held by reference, so an Informe must not outlive the state it reads. Componer's result is
    // used within the calling expression.
    const EstadoSimulacion& e_;
    int k_;
    Separadores sep_;
    std::string texto_;
    std::string seccion_, grupo_;
    FilasTabla tabla_;
};

}  // namespace

double Rentabilidad(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    const double ingresos = Ingresos(e, c, k, acumulado);
    // Example: a profit of 10 over revenue of 100 gives 0.1. A loss gives a negative ratio.
    return ingresos != 0 ? Beneficio(e, c, k, acumulado) / ingresos : 0;
}

double Participacion(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    double total = 0;
    // The denominator is the revenue of all companies, so the three shares add up to 1 unless the
    // total is 0.
    for (int i = 1; i <= NumEmpresas; ++i) total += Ingresos(e, i, k, acumulado);
    return total != 0 ? Ingresos(e, c, k, acumulado) / total : 0;
}

double IndiceEficacia(const EstadoSimulacion& e, int c, int k, bool acumulado) {
    // Each amount is converted to euros and the product is divided by one million. For example,
    // revenue of 2,000,000 € and profit of 300,000 € give 2,000 × 300 = 600,000.
    return Ingresos(e, c, k, acumulado) * FactorEuros * Beneficio(e, c, k, acumulado) * FactorEuros / 1000000;
}

Empresa Ganador(const EstadoSimulacion& e, int k) {
    // Compares the stored cumulative amounts without FactorEuros; the comparison is strict, so a
    // later company must beat the current best to replace it.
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

namespace {

// Lines and table rows come out in the order of these calls, so moving a call moves both the
// report line and its table row.
Informe Componer(const EstadoSimulacion& e, int k, const Separadores& sep) {
    Informe i(e, k, sep);
    i.Linea("                   SIMULADOR DE ESTRATEGIA DE MARKETING «RVA-03»");
    i.Linea("                   =============================================");
    i.Linea();
    i.Linea("AÑO: " + std::to_string(Anio(k)) + " - TRIMESTRE: " + std::to_string(Trimestre(k)));
    i.Linea("INDICE DE ACTIVIDAD DEL MERCADO  " + TextoIndices(e, k, sep));
    i.Linea(Subrayado);
    i.Linea();
    i.Seccion("Decisiones del período");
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
    // Advertising uses its own pattern, "##,###,##0 ", instead of the default for units.
    i.FilaDecision("INVERSIÓN EN PUBLICIDAD (€):                   ", Publicidad, FactorEuros, "##,###,##0 ");
    i.FilaDecision("INVESTIGACIÓN DE MERCADOS (€):                 ", Investigacion, FactorEuros);
    i.Linea(Subrayado);
    i.Linea();
    i.Seccion("Resultados del período");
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
    // The previous average cost comes from period k − 1, the purchase and current costs from k.
    // The three rows use different widths and gaps so that the columns line up under the header.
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
    // Profitability uses a 14-wide field with 2 blanks, keeping the same column total as the 15 +
    // 1 rows below.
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
    i.Seccion("Resultados acumulados");
    i.Linea("----------------------------|  RESULTADOS ACUMULADOS  |----------------------------");
    i.Linea();
    i.Linea("CONCEPTOS:                             Mi empresa         Alfa            Omega   ");
    i.Linea("                                     --------------  --------------  --------------");
    // Points of sale and cumulative units are counts, so the factor 1 leaves them unconverted.
    i.FilaImporte("Puntos de venta disponibles:        ", PuntosVenta, 1);
    i.FilaImporte("VENTAS        - Ordenadores tipo A: ", VentasAcumA, 1);
    i.FilaImporte("(unidades)    - Ordenadores tipo B: ", VentasAcumB, 1);
    // A continuing caption, so its table concept becomes "VENTAS TOTAL:" from the group set two
    // rows above.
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
    return i;
}

}  // namespace

std::string InformePeriodo(const EstadoSimulacion& e, int k, const Separadores& sep) {
    // Each call composes the whole report; only its text is kept.
    return Componer(e, k, sep).Texto();
}

FilasTabla TablaInformePeriodo(const EstadoSimulacion& e, int k, const Separadores& sep) {
    // Composes the whole report again and keeps only the table built alongside the text.
    return Componer(e, k, sep).Tabla();
}
