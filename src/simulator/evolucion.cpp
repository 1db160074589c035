/*
 * Window showing how one company's figures moved over the quarters played. One combo picks the
 * chart and another the company. The chart is drawn on a Lienzo from DatosEvolucion, and a grid
 * lists the per-quarter scorecard from Cifras, both using the state e_ given at construction.
 * Changing the chart redraws only the chart, while changing the company redraws both. The export
 * button hands over the chart and the grid's rows.
 */
#include "simulator/evolucion.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "shell/exportar.h"
#include "shell/formato.h"
#include "shell/lienzo.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "simulator/historia.h"
#include "simulator/informe_periodo.h"

namespace {

// The chart area and its plot frame, in twips.
constexpr int AnchoGrafica = 9360, AltoGrafica = 3840;
// The plot frame runs from x 1020 to 7080, leaving 2280 twips on the right for the legend, and
// from y 420 to 3360.
constexpr int Izquierda = 1020, Derecha = AnchoGrafica - 2280, Arriba = 420, Abajo = AltoGrafica - 480;
// Series take colours in turn, so a fifth series would reuse the first colour.
const QColor ColoresSeries[] = {QColor(0, 0, 192), QColor(192, 0, 0), QColor(0, 128, 0), QColor(192, 0, 192)};

// The scorecard's columns: caption, figure and pattern.
struct ColumnaCuadro {
    const char* Rotulo;
    // A pointer to the CifrasPeriodo member that the column shows.
    double CifrasPeriodo::*Cifra;
    const char* Formato;
};
const ColumnaCuadro ColumnasCuadro[] = {
    {"Ventas x beneficios (miles)", &CifrasPeriodo::IndiceEficacia, "#,##0"},
    {"Cuota en unidades", &CifrasPeriodo::CuotaUnidades, "0.00%"},
    {"Cuota en valor", &CifrasPeriodo::CuotaValor, "0.00%"},
    {"Margen bruto A", &CifrasPeriodo::MargenA, "0.00%"},
    {"Margen bruto B", &CifrasPeriodo::MargenB, "0.00%"},
    {"Rotación de existencias", &CifrasPeriodo::Rotacion, "#,##0.00"},
    {"Publicidad por unidad (€)", &CifrasPeriodo::PublicidadPorUnidad, "#,##0.00"},
};
// One more column than the figures, for the quarter caption, which makes eight.
constexpr int NumColumnasCuadro = int(std::size(ColumnasCuadro)) + 1;

QString Numero(double valor, const char* patron) {
    return DeUtf8(Formato(valor, patron, SeparadoresSistema()));
}

}  // namespace

Evolucion::Evolucion(const EstadoSimulacion& e, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      e_(e) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("RVA-03  -  EVOLUCIÓN"));
    setFont(QFont(QStringLiteral("Arial"), 8));

    graficas_ = Colocar(new QComboBox(this), 840, 90, 4800, 330);
    Rotulo(this, QStringLiteral("&Gráfica:"), 120, 90, 720, 330)->setBuddy(graficas_);
    // The combo's index order is cast straight to GraficaEvolucion in Dibujar.
    for (const char* nombre : NombresGraficasEvolucion) graficas_->addItem(DeUtf8(nombre));
    graficas_->setAccessibleName(QStringLiteral("Gráfica"));
    empresas_ = Colocar(new QComboBox(this), 6720, 90, 2760, 330);
    Rotulo(this, QStringLiteral("&Empresa:"), 5880, 90, 840, 330)->setBuddy(empresas_);
    // The index plus one is the Empresa value, since company 0 is unused.
    for (int c = 1; c <= NumEmpresas; ++c) empresas_->addItem(DeUtf8(NombresEmpresas[c]));
    empresas_->setAccessibleName(QStringLiteral("Empresa"));

    grafica_ = Colocar(new Lienzo(this), 120, 540, AnchoGrafica, AltoGrafica);
    grafica_->setAccessibleName(QStringLiteral("Gráfica de la evolución"));
    grafica_->setFocusPolicy(Qt::NoFocus);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(7.5);
    grafica_->FijarFuente(letra);

    cuadro_ = Colocar(new Rejilla(this), 120, 4500, 9360, 2040);
    cuadro_->setAccessibleName(QStringLiteral("Cuadro de mando por trimestre"));
    cuadro_->FijarColumnas(NumColumnasCuadro);
    cuadro_->FijarFilasFijas(1);
    cuadro_->FijarColumnasFijas(1);
    cuadro_->FijarAnchoColumna(0, 1260);
    for (int c = 1; c < NumColumnasCuadro; ++c) {
        cuadro_->FijarAnchoColumna(c, 1050);
        cuadro_->FijarAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    cuadro_->FijarAltoFila(0, 660);

    auto* exportar =
        BotonExportar(this, {[this] { return grafica_; }, [this] { return FilasRejilla(*cuadro_); }});
    Colocar(exportar, 5520, 6660, 1800, 420);
    cerrar_ = Colocar(new QPushButton(QStringLiteral("&Cerrar"), this), 7680, 6660, 1800, 420);
    connect(cerrar_, &QPushButton::clicked, this, &QWidget::close);
    connect(graficas_, &QComboBox::currentIndexChanged, this, &Evolucion::Dibujar);
    connect(empresas_, &QComboBox::currentIndexChanged, this, [this] {
        Dibujar();
        LlenarCuadro();
    });
    TeclasVentana(this, nullptr, cerrar_);

    setFixedSize(Pixeles(9600), Pixeles(7200));
    CentrarFormulario(this);
    Dibujar();
    LlenarCuadro();
    graficas_->setFocus();
}

// The chosen chart: title, value grid with its labels, one line per series with a mark at each
// quarter, the quarters along the bottom and the legend on the right.
void Evolucion::Dibujar() {
    const DatosGrafica d =
        DatosEvolucion(e_, GraficaEvolucion(graficas_->currentIndex()), empresas_->currentIndex() + 1);
    Lienzo* g = grafica_;
    g->Limpiar();
    g->FijarColorFondo(Qt::white);
    g->FijarGrosor(1);
    g->FijarNegrita(true);
    g->Escribir((AnchoGrafica - g->AnchoTexto(DeUtf8(d.Titulo))) / 2, 90, DeUtf8(d.Titulo));
    g->FijarNegrita(false);

    // Minimum and maximum over every value of every series. With no values, both stay 0.
    double minimo = 0, maximo = 0;
    bool primero = true;
    for (const SerieEvolucion& s : d.Series)
        for (double v : s.Valores) {
            minimo = primero ? v : std::min(minimo, v);
            maximo = primero ? v : std::max(maximo, v);
            primero = false;
        }
    const EjeGrafica eje = Eje(minimo, maximo);
    const int periodos = e_.Periodo;
    const auto x = [periodos](int k) {
        // With 5 periods, x(3) = 1020 + 2 × 6060 / 4 = 4050. A single period is centred, also at
        // 4050.
        return periodos > 1 ? Izquierda + double(k - 1) * (Derecha - Izquierda) / (periodos - 1)
                            : (Izquierda + Derecha) / 2.0;
    };
    const auto y = [&eje](double v) {
        // Maps eje.Minimo to Abajo (3360) and eje.Maximo to Arriba (420), so larger values sit
        // higher.
        return Abajo - (v - eje.Minimo) * (Abajo - Arriba) / (eje.Maximo - eje.Minimo);
    };

    // The half-step tolerance keeps accumulated floating-point error from dropping the top grid
    // line.
    for (double v = eje.Minimo; v <= eje.Maximo + eje.Paso / 2; v += eje.Paso) {
        // A value within a thousandth of a step of zero is drawn as the black zero line and
        // labelled as exact 0.
        const bool cero = std::abs(v) < eje.Paso / 1000;
        g->Linea(Izquierda, y(v), Derecha, y(v), cero ? Qt::black : QColor(210, 210, 210));
        const QString rotulo = Numero(cero ? 0 : v, d.Formato);
        g->Escribir(Izquierda - 90 - g->AnchoTexto(rotulo), y(v) - g->AltoTexto() / 2, rotulo);
    }
    g->Caja(Izquierda, Arriba, Derecha, Abajo, Qt::black);
    for (int k = 1; k <= periodos; ++k) {
        g->Linea(x(k), Abajo, x(k), Abajo + 60, Qt::black);
        const QString rotulo = QString::number(k);
        g->Escribir(x(k) - g->AnchoTexto(rotulo) / 2, Abajo + 75, rotulo);
    }
    const QString trimestres = QStringLiteral("Trimestre");
    g->Escribir((Izquierda + Derecha - g->AnchoTexto(trimestres)) / 2, Abajo + 75 + g->AltoTexto(),
                trimestres);

    for (size_t s = 0; s < d.Series.size(); ++s) {
        const QColor color = ColoresSeries[s % std::size(ColoresSeries)];
        const std::vector<double>& v = d.Series[s].Valores;
        g->FijarGrosor(2);
        // Values are indexed from 0 for quarter 1, so each series must hold Periodo values.
        for (int k = 2; k <= periodos; ++k)
            g->Linea(x(k - 1), y(v[size_t(k - 2)]), x(k), y(v[size_t(k - 1)]), color);
        g->FijarGrosor(6);
        for (int k = 1; k <= periodos; ++k) g->Punto(x(k), y(v[size_t(k - 1)]), color);
        // Legend entries stack 1.4 text heights apart, each with a short line in its colour before
        // the name.
        const double yLeyenda = Arriba + 60 + double(s) * g->AltoTexto() * 1.4;
        g->FijarGrosor(3);
        g->Linea(Derecha + 150, yLeyenda + g->AltoTexto() / 2, Derecha + 450, yLeyenda + g->AltoTexto() / 2,
                 color);
        g->Escribir(Derecha + 540, yLeyenda, DeUtf8(d.Series[s].Nombre));
    }
    g->FijarGrosor(1);
}

// One row per quarter played: the period's efficiency index and scorecard of the chosen company.
void Evolucion::LlenarCuadro() {
    const int c = empresas_->currentIndex() + 1;
    // A header row plus one row per quarter played.
    cuadro_->FijarFilas(e_.Periodo + 1);
    cuadro_->FijarTexto(0, 0, QStringLiteral("Trimestre"));
    for (int j = 1; j < NumColumnasCuadro; ++j)
        cuadro_->FijarTexto(0, j, DeUtf8(ColumnasCuadro[j - 1].Rotulo));
    for (int k = 1; k <= e_.Periodo; ++k) {
        // Quarter 6 reads "Año 2 - T2".
        cuadro_->FijarTexto(k, 0, QStringLiteral("Año %1 - T%2").arg(Anio(k)).arg(Trimestre(k)));
        const CifrasPeriodo f = Cifras(e_, c, k);
        for (int j = 1; j < NumColumnasCuadro; ++j)
            cuadro_->FijarTexto(k, j, Numero(f.*ColumnasCuadro[j - 1].Cifra, ColumnasCuadro[j - 1].Formato));
    }
}
