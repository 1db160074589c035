/*
 * Shows the processed results of one period, both for "Mi empresa" and for Alfa and Omega. Abrir
 * loads the file, processes its current period and saves the outcome back. The window puts three
 * sections (decisions, period results, accumulated results) on a tall panel inside a clipped view,
 * and one scroll bar moves that panel. Each figure is a label stored under a row key in celdas_.
 * Celda reads these back, and the efficacy panel that "Salir" shows is filled that way. Two
 * overlay panels, for printing and for efficacy, start hidden. While either is visible, Escape,
 * Enter and Tab are handled so that they act on the panel.
 */
#include "simulator/rva03_3.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "shell/dialogos.h"
#include "shell/impres.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rotulos.h"
#include "simulator/evolucion.h"
#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"
#include "simulator/rva03_1.h"
#include "simulator/rva03_2.h"
#include "simulator/sesion_simulador.h"

namespace {

// Design: a window 9600 × 6792 twips; the sections' panel is 10,100 twips taller than its view.
constexpr int AltoDiseno = 6792, AnchoVista = 9300, AltoVista = 5640, Recorrido = 10100;
// The height of every table row. Every section advances its running y by this amount per row.
constexpr int AltoFila = 270;
// Columns of the three-company tables, of the units table (9) and of the costs table (6).
constexpr int XEmpresas = 5100, AnchoEmpresa = 1300;
// Units table: 3 companies × (A, B, TOTAL) at 760 each, starting at 2400. Costs table: 3 companies
// × (A, B) at 1140 each.
constexpr int XDetalle = 2400, AnchoUnidades = 760, AnchoCostes = 1140;

const QColor Fondo(0, 64, 128), Papel(255, 255, 240), Azul(0, 0, 128), Rojo(200, 0, 0);
const QString Empresas[] = {QStringLiteral("Mi empresa"), QStringLiteral("Alfa"), QStringLiteral("Omega")};

// A single-line label of one row's height, with its text colour set through the palette and
// optional bold.
QLabel* Texto(QWidget* padre, const QString& t, int x, int y, int ancho,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, const QColor& color = Qt::black,
              bool negrita = false) {
    QLabel* l = Rotulo(padre, t, x, y, ancho, AltoFila, a);
    l->setWordWrap(false);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Column headings of a table: one centred caption per column.
void Columnas(QWidget* padre, const QStringList& titulos, int x0, int ancho, int y) {
    for (int i = 0; i < titulos.size(); ++i)
        Texto(padre, titulos[i], x0 + i * ancho, y, ancho, Qt::AlignCenter, Azul, true);
}

}  // namespace

RVA03_3* RVA03_3::Abrir(QWidget* padre) {
    EstadoSimulacion e;
    // The results always come from the file, so the decisions window must have saved them first.
    if (!CargarParaContinuar(padre, e)) return nullptr;
    // Processing the saved period again gives the same figures each time, because SimularPeriodo
    // depends only on the state. Reopening the results of a continued file therefore repeats them.
    SimularPeriodo(e, e.Periodo);
    auto* w = new RVA03_3(e);
    FijarVentanaSimulador(w);
    w->show();
    w->activateWindow();
    // The processed results are written back to the file. The window is returned whether or not
    // that save succeeds.
    GuardarParaContinuar(w, e);
    return w;
}

RVA03_3::RVA03_3(const EstadoSimulacion& e) : QWidget(nullptr, MarcoSimulador()), e_(e) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        QStringLiteral("SIMULADOR DE ESTRATEGIA DE NARKETING «RVA - 03»        |       R E S U L T A D O S"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(Pixeles(9600), Pixeles(AltoDiseno));
    Colores(this, Fondo, Qt::white);
    Construir();
    ConstruirPaneles();
    // Enter presses the button the focus mark is on, whichever panel is shown.
    for (QPushButton* boton : findChildren<QPushButton*>()) boton->setAutoDefault(true);
    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    // The scroll range follows the screen's height.
    barra_->setMaximum(qRound(double(Recorrido) * Twips(height()) / AltoDiseno));
    // Focus starts on the scroll bar, so the arrow keys scroll the results straight away.
    barra_->setFocus();
}

void RVA03_3::Construir() {
    periodo_ = Rotulo(this, QStringLiteral(" AÑO: %1 - TRIMESTRE: %2").arg(Anio(P())).arg(Trimestre(P())), 0,
                      0, 2400, 420);
    Rotulo(this, QStringLiteral("    INDICE DE ACTIVIDAD DEL MERCADO"), 2400, 0, 4200, 420);
    indices_ = Rotulo(this, DeUtf8(TextoIndices(e_, P(), SeparadoresSistema())), 6600, 0, 3000, 420);
    for (QLabel* l : {periodo_, indices_}) {
        l->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
        Colores(l, Fondo, Qt::yellow);
    }

    // vista_ clips the results. secciones_ is its child and is Recorrido taller, so only the part
    // the scroll bar uncovers is visible.
    vista_ = Colocar(new QWidget(this), 0, 480, AnchoVista, AltoVista);
    secciones_ = Colocar(new QWidget(vista_), 0, 0, AnchoVista, AltoVista + Recorrido);
    Colores(secciones_, Papel, Qt::black);
    barra_ = Colocar(new QScrollBar(Qt::Vertical, this), AnchoVista, 480, 9600 - AnchoVista, AltoVista);
    barra_->setRange(0, Recorrido);
    barra_->setSingleStep(500);
    barra_->setPageStep(3000);
    barra_->setAccessibleName(QStringLiteral("Desplazamiento de los resultados"));
    barra_->setFocusPolicy(Qt::StrongFocus);
    barra_->setPalette(QApplication::palette());  // dark arrows on light buttons, not the window's white
    // Scrolling moves the panel up by the bar's value, converted to pixels. The view itself stays
    // in place.
    connect(barra_, &QScrollBar::valueChanged, this, [this](int p) { secciones_->move(0, -Pixeles(p)); });
    // The running y passes through the three sections in order, and each one starts below the
    // previous.
    int y = 120;
    SeccionDecisiones(y);
    SeccionResultados(y);
    SeccionAcumulados(y);
    // The wheel filter is installed after the sections are built, so every label in them gets it.
    // Widgets added to the panel later would not get it.
    for (QWidget* w : secciones_->findChildren<QWidget*>()) w->installEventFilter(this);
    for (QWidget* w : {vista_, secciones_}) w->installEventFilter(this);

    nuevas_ = Colocar(new QPushButton(QStringLiteral("&Nuevas decisiones"), this), 270, 6240, 1680, 420);
    imprimir_ = Colocar(new QPushButton(QStringLiteral("&Imprimir"), this), 2100, 6240, 1680, 420);
    auto* evolucion = Colocar(new QPushButton(QStringLiteral("&Evolución"), this), 3930, 6240, 1680, 420);
    evolucion->setObjectName(QStringLiteral("evolucion"));
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 5760, 6240, 1680, 420);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 7590, 6240, 1680, 420);
    // The quarters played so far, in a window of its own.
    connect(evolucion, &QPushButton::clicked, this, [this] { (new Evolucion(e_, this))->show(); });
    connect(nuevas_, &QPushButton::clicked, this, &RVA03_3::NuevasDecisiones);
    connect(imprimir_, &QPushButton::clicked, this, &RVA03_3::Imprimir);
    connect(ayuda_, &QPushButton::clicked, this, [this] { AyudaSimulador(this); });
    connect(salir_, &QPushButton::clicked, this, &RVA03_3::Salir);
}

// Draws a section banner 360 high. The next row starts 480 below the banner's top.
int RVA03_3::Cabecera(const QString& texto, int y) {
    QLabel* l = Rotulo(secciones_, texto, 120, y, AnchoVista - 240, 360, Qt::AlignCenter);
    l->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    Colores(l, Azul, Qt::white);
    return y + 480;
}

// Appends one label per value to celdas_[clave], so calls made with the same key extend one row of
// cells. The caption, when one is given, fills the width left of x0, less 300.
void RVA03_3::Fila(const QString& clave, const QString& rotulo, const QList<double>& valores,
                   const char* formato, int x0, int ancho, int y, const QColor& color) {
    if (!rotulo.isEmpty())
        Texto(secciones_, rotulo, 240, y, x0 - 300, Qt::AlignLeft | Qt::AlignVCenter, color);
    QList<QLabel*>& fila = celdas_[clave];
    for (int i = 0; i < valores.size(); ++i)
        fila << Texto(secciones_, DeUtf8(Formato(valores[i], formato, SeparadoresSistema())), x0 + i * ancho,
                      y, ancho - 60, Qt::AlignRight | Qt::AlignVCenter, color);
}

// Gives an empty string for an unknown key or for a column past the end of the row.
QString RVA03_3::Celda(const QString& fila, int columna) const {
    const QList<QLabel*> l = celdas_.value(fila);
    return columna < l.size() ? l[columna]->text() : QString();
}

void RVA03_3::SeccionDecisiones(int& y) {
    y = Cabecera(QStringLiteral("DECISIONES DEL PERÍODO"), y);
    Columnas(secciones_, {Empresas[0], Empresas[1], Empresas[2]}, XEmpresas, AnchoEmpresa, y);
    y += AltoFila + 60;
    auto fila = [&](const QString& grupo, const QString& rotulo, SlotDecision s, double factor) {
        if (!grupo.isEmpty())
            Texto(secciones_, grupo, 240, y, rotulo.isEmpty() ? 4800 : 2500, Qt::AlignLeft | Qt::AlignVCenter,
                  Azul, true);
        QList<double> v;
        // Companies are numbered 1 to NumEmpresas. Each cell is the company's decision for this
        // period, multiplied by the factor: 1 for units, FactorEuros for money.
        for (int c = 1; c <= NumEmpresas; ++c) v << e_.D(c, s, P()) * factor;
        Texto(secciones_, rotulo, 2800, y, 2200);
        // Decision rows are keyed "d:" plus the slot number, for example "d:3" for slot 3.
        Fila(QStringLiteral("d:%1").arg(int(s)), QString(), v, FormatoUnidades, XEmpresas, AnchoEmpresa, y);
        y += AltoFila;
    };
    fila(QStringLiteral("COMPRAS (unidades)"), QStringLiteral("Ordenadores tipo A:"), CompraA, 1);
    fila(QString(), QStringLiteral("Ordenadores tipo B:"), CompraB, 1);
    fila(QStringLiteral("PRECIO DE VENTA (€):"), QStringLiteral("Ordenadores tipo A:"), PrecioA, FactorEuros);
    fila(QString(), QStringLiteral("Ordenadores tipo B:"), PrecioB, FactorEuros);
    fila(QStringLiteral("PUNTOS DE VENTA:"), QStringLiteral("Abiertos:"), Aperturas, 1);
    fila(QString(), QStringLiteral("Cerrados:"), Cierres, 1);
    fila(QStringLiteral("INVERSIÓN EN PUBLICIDAD (€):"), QString(), Publicidad, FactorEuros);
    fila(QStringLiteral("INVESTIGACIÓN DE MERCADOS (€): "), QString(), Investigacion, FactorEuros);
    y += 240;
}

void RVA03_3::SeccionResultados(int& y) {
    y = Cabecera(QStringLiteral("RESULTADOS DEL PERÍODO"), y);
    const int k = P();
    Texto(secciones_, QStringLiteral("EXISTENCIAS / COMPRAS / VENTAS (unidades)"), 240, y, 6000,
          Qt::AlignLeft | Qt::AlignVCenter, Azul, true);
    y += AltoFila;
    Columnas(secciones_, {Empresas[0], Empresas[1], Empresas[2]}, XDetalle, 3 * AnchoUnidades, y);
    y += AltoFila;
    Columnas(secciones_,
             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("TOTAL"), QStringLiteral("A"),
              QStringLiteral("B"), QStringLiteral("TOTAL"), QStringLiteral("A"), QStringLiteral("B"),
              QStringLiteral("TOTAL")},
             XDetalle, AnchoUnidades, y);
    y += AltoFila;
    auto unidades = [&](const QString& rotulo, SlotResultado a, SlotResultado b) {
        // The total of normal purchases uses a wider pattern than the other totals.
        const char* total = a == CompraNormalA ? "######0 " : FormatoUnidades;
        for (int c = 1; c <= NumEmpresas; ++c) {
            const double va = e_.R(c, a, k), vb = e_.R(c, b, k);
            // The caption is drawn only with the first company. The other companies add cells to
            // the same key.
            Fila(rotulo, c == 1 ? rotulo : QString(), {va, vb}, FormatoUnidades,
                 XDetalle + (c - 1) * 3 * AnchoUnidades, AnchoUnidades, y);
            // Company c's total sits in column 3c − 1. For Alfa (c = 2), A is at 4680, B at 5440
            // and TOTAL at 6200. The row key then holds A, B, TOTAL for each company in turn, 9
            // cells in all.
            Fila(rotulo, QString(), {va + vb}, total, XDetalle + (3 * c - 1) * AnchoUnidades, AnchoUnidades,
                 y);
        }
        y += AltoFila;
    };
    unidades(QStringLiteral("Existencia inicial: "), ExistInicialA, ExistInicialB);
    unidades(QStringLiteral("Compras normales:"), CompraNormalA, CompraNormalB);
    unidades(QStringLiteral("Compras urgentes:"), CompraUrgenteA, CompraUrgenteB);
    unidades(QStringLiteral("Ventas:"), VentasA, VentasB);
    unidades(QStringLiteral("Existencia final:"), ExistFinalA, ExistFinalB);
    y += 180;

    Texto(secciones_, QStringLiteral("COSTES DE LOS PRODUCTOS (€)"), 240, y, 6000,
          Qt::AlignLeft | Qt::AlignVCenter, Azul, true);
    y += AltoFila;
    Columnas(secciones_, {Empresas[0], Empresas[1], Empresas[2]}, XDetalle, 2 * AnchoCostes, y);
    y += AltoFila;
    Columnas(secciones_,
             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B"),
              QStringLiteral("A"), QStringLiteral("B")},
             XDetalle, AnchoCostes, y);
    y += AltoFila;
    auto costes = [&](const QString& rotulo, SlotResultado a, SlotResultado b, int periodo) {
        QList<double> v;
        for (int c = 1; c <= NumEmpresas; ++c)
            v << e_.R(c, a, periodo) * FactorEuros << e_.R(c, b, periodo) * FactorEuros;
        Fila(rotulo, rotulo, v, FormatoUnidades, XDetalle, AnchoCostes, y);
        y += AltoFila;
    };
    // "Coste medio anterior" is the mean cost from the previous period (k − 1). The other two rows
    // use this period.
    costes(QStringLiteral("Coste medio anterior:"), CosteMedioA, CosteMedioB, k - 1);
    costes(QStringLiteral("Coste medio compra:"), CosteCompraA, CosteCompraB, k);
    costes(QStringLiteral("Coste medio actual:"), CosteMedioA, CosteMedioB, k);
    y += 180;

    Texto(secciones_, QStringLiteral("INGRESOS, COSTES Y BENEFICIOS (€):"), 240, y, 4800,
          Qt::AlignLeft | Qt::AlignVCenter, Azul, true);
    Columnas(secciones_, {Empresas[0], Empresas[1], Empresas[2]}, XEmpresas, AnchoEmpresa, y);
    y += AltoFila;
    auto importe = [&](const QString& rotulo, SlotResultado s) {
        QList<double> v;
        for (int c = 1; c <= NumEmpresas; ++c) v << e_.R(c, s, k) * FactorEuros;
        Fila(rotulo, rotulo, v, FormatoImportes, XEmpresas, AnchoEmpresa, y);
        y += AltoFila;
    };
    importe(QStringLiteral("Ingresos por ventas:"), IngresosVentas);
    importe(QStringLiteral("- Coste de los productos vendidos: "), CosteProductosVendidos);
    importe(QStringLiteral("- Gastos mantenimiento stocks (8%):"), GastosStock);
    importe(QStringLiteral("- Costes fijos de distribución: "), CostesFijosDist);
    importe(QStringLiteral("- Costes variables de distribución: "), CostesVariablesDist);
    importe(QStringLiteral("- Gastos publicidad e invest. mercados: "), GastosPubInv);
    // One rule under each company's column marks the subtraction before net profit. y is moved on
    // below it.
    for (int c = 0; c < NumEmpresas; ++c) {
        auto* raya = Colocar(new QFrame(secciones_), XEmpresas + c * AnchoEmpresa + 300, y + 30,
                             AnchoEmpresa - 360, 30);
        raya->setFrameStyle(QFrame::HLine | QFrame::Plain);
    }
    y += 120;
    importe(QStringLiteral("Beneficios netos de las ventas (€): "), BeneficioNeto);
    y += 120;
    auto derivada = [&](const QString& rotulo, double (*f)(const EstadoSimulacion&, int, int, bool),
                        const char* formato, const QColor& color) {
        QList<double> v;
        // false asks for this period's figure. The accumulated section passes true.
        for (int c = 1; c <= NumEmpresas; ++c) v << f(e_, c, k, false);
        Fila(rotulo, rotulo, v, formato, XEmpresas, AnchoEmpresa, y, color);
        y += AltoFila;
    };
    derivada(QStringLiteral("% Rentabilidad (Beneficios/Ingresos):"), Rentabilidad, FormatoPorcentaje,
             Qt::black);
    derivada(QStringLiteral("% Participación ventas s/total mercado: "), Participacion, FormatoPorcentaje,
             Qt::black);
    derivada(QStringLiteral("VENTAS x BENEFICIOS (en miles):"), IndiceEficacia, FormatoImportes, Rojo);
    y += 240;
}

void RVA03_3::SeccionAcumulados(int& y) {
    y = Cabecera(QStringLiteral("RESULTADOS ACUMULADOS"), y);
    const int k = P();
    Texto(secciones_, QStringLiteral("C O N C E P T O S"), 240, y, 4800, Qt::AlignLeft | Qt::AlignVCenter,
          Azul, true);
    Columnas(secciones_, {Empresas[0], Empresas[1], Empresas[2]}, XEmpresas, AnchoEmpresa, y);
    y += AltoFila + 60;
    auto fila = [&](const QString& clave, const QString& rotulo, const std::function<double(int)>& valor,
                    const char* formato, const QColor& color = Qt::black) {
        QList<double> v;
        for (int c = 1; c <= NumEmpresas; ++c) v << valor(c);
        Fila(clave, rotulo, v, formato, XEmpresas, AnchoEmpresa, y, color);
        y += AltoFila;
    };
    // In the accumulated section, the key is given separately from the caption. Each row with no
    // caption gets an "acum:" key, so it cannot share a key with a row of another section.
    fila(
        QStringLiteral("Puntos de venta disponibles:"), QStringLiteral("Puntos de venta disponibles:"),
        [&](int c) { return e_.R(c, PuntosVenta, k); }, FormatoImportes);
    Texto(secciones_, QStringLiteral("VENTAS: (unidades)"), 240, y, 2500);
    fila(
        QStringLiteral("acum:Ordenadores tipo A:"), QString(), [&](int c) { return e_.R(c, VentasAcumA, k); },
        FormatoImportes);
    // This caption belongs to the row just added, so it sits one row up.
    Texto(secciones_, QStringLiteral("Ordenadores tipo A:"), 2800, y - AltoFila, 2200);
    Texto(secciones_, QStringLiteral("Ordenadores tipo B:"), 2800, y, 2200);
    fila(
        QStringLiteral("acum:Ordenadores tipo B:"), QString(), [&](int c) { return e_.R(c, VentasAcumB, k); },
        FormatoImportes);
    Texto(secciones_, QStringLiteral("Total:"), 2800, y, 2200);
    fila(
        QStringLiteral("acum:Total:"), QString(),
        [&](int c) { return e_.R(c, VentasAcumA, k) + e_.R(c, VentasAcumB, k); }, FormatoImportes);
    fila(
        QStringLiteral("Ingresos por ventas (€):"), QStringLiteral("Ingresos por ventas (€):"),
        [&](int c) { return e_.R(c, IngresosAcum, k) * FactorEuros; }, FormatoImportes);
    fila(
        QStringLiteral("Participación de mercado (%):"), QStringLiteral("Participación de mercado (%):"),
        [&](int c) { return Participacion(e_, c, k, true); }, FormatoPorcentaje);
    fila(
        QStringLiteral("BENEFICIOS ACUMULADOS (€):"), QStringLiteral("BENEFICIOS ACUMULADOS (€):"),
        [&](int c) { return e_.R(c, BeneficioAcum, k) * FactorEuros; }, FormatoImportes);
    fila(
        QStringLiteral("Rentabilidad sobre ventas (%):"), QStringLiteral("Rentabilidad sobre ventas (%):"),
        [&](int c) { return Rentabilidad(e_, c, k, true); }, FormatoPorcentaje);
    // Salir reads this key through Celda. Without the "acum:" prefix, these cells would be
    // appended to the period row of the same caption, and the efficacy panel would show the
    // period's figures.
    fila(
        QStringLiteral("acum:VENTAS x BENEFICIOS (en miles):"),
        QStringLiteral("VENTAS x BENEFICIOS (en miles):"),
        [&](int c) { return IndiceEficacia(e_, c, k, true); }, FormatoImportes, Rojo);
}

void RVA03_3::ConstruirPaneles() {
    // Both overlay panels are children of the window and not of the scrolling panel, so they stay
    // in place while the results scroll. They are shown on demand.
    panelImprimir_ = Colocar(new QFrame(this), 2700, 1500, 4200, 3300);
    panelImprimir_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Colores(panelImprimir_, QColor(200, 215, 235), Azul);
    Rotulo(panelImprimir_, QStringLiteral("IMPRIMIR INFORMES"), 120, 120, 3960, 360, Qt::AlignCenter)
        ->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    Rotulo(panelImprimir_, QStringLiteral("Seleccione el período del que desea el informe"), 120, 480, 3960,
           300, Qt::AlignCenter);
    lista_ = Colocar(new QListWidget(panelImprimir_), 840, 840, 2520, 1680);
    lista_->setAccessibleName(QStringLiteral("Período del informe"));
    conformeImprimir_ =
        Colocar(new QPushButton(QStringLiteral("&Conforme"), panelImprimir_), 480, 2700, 1440, 420);
    cancelarImprimir_ =
        Colocar(new QPushButton(QStringLiteral("Cance&lar"), panelImprimir_), 2280, 2700, 1440, 420);
    connect(conformeImprimir_, &QPushButton::clicked, this, &RVA03_3::ConformeImprimir);
    // Activating a period in the list, for example by double-click or Enter, prints it as
    // "Conforme" does.
    connect(lista_, &QListWidget::itemActivated, this, &RVA03_3::ConformeImprimir);
    connect(cancelarImprimir_, &QPushButton::clicked, this, [this] {
        panelImprimir_->hide();
        imprimir_->setFocus();
    });
    panelImprimir_->hide();

    panelEficacia_ = Colocar(new QFrame(this), 2400, 1500, 4800, 3300);
    panelEficacia_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Colores(panelEficacia_, QColor(255, 250, 220), Azul);
    Rotulo(panelEficacia_, QStringLiteral("ÍNDICE DE EFICACIA"), 120, 120, 4560, 360, Qt::AlignCenter)
        ->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Rotulo(panelEficacia_, QStringLiteral("VENTAS x BENEFICIOS (en miles)"), 120, 480, 4560, 300,
           Qt::AlignCenter);
    const QString filas[] = {QStringLiteral("MI EMPRESA: "), QStringLiteral("ALFA:"),
                             QStringLiteral("OMEGA:")};
    // eficacia_ and ganador_ are indexed by company number, 1 to NumEmpresas, as the state is.
    for (int c = 1; c <= NumEmpresas; ++c) {
        const int y = 960 + (c - 1) * 540;
        Rotulo(panelEficacia_, filas[c - 1], 240, y, 1320, 360, Qt::AlignRight | Qt::AlignVCenter);
        eficacia_[c] =
            Rotulo(panelEficacia_, QString(), 1680, y, 1560, 360, Qt::AlignRight | Qt::AlignVCenter);
        eficacia_[c]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Colores(eficacia_[c], Qt::white, Qt::black);
        ganador_[c] =
            Rotulo(panelEficacia_, QStringLiteral("¡GANADOR!"), 3360, y, 1320, 360, Qt::AlignCenter);
        ganador_[c]->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        Colores(ganador_[c], QColor(255, 250, 220), Rojo);
        // Every "¡GANADOR!" mark starts hidden. Salir shows the one for the winning company.
        ganador_[c]->hide();
    }
    conformeEficacia_ =
        Colocar(new QPushButton(QStringLiteral("Conforme"), panelEficacia_), 1680, 2700, 1440, 420);
    connect(conformeEficacia_, &QPushButton::clicked, this, &RVA03_3::ConformeEficacia);
    panelEficacia_->hide();
}

void RVA03_3::Imprimir() {
    lista_->clear();
    // Lists every period played so far, from 1 to P().
    for (int k = 1; k <= P(); ++k)
        lista_->addItem(QStringLiteral("  AÑO %1 - Trimestre %2").arg(Anio(k)).arg(Trimestre(k)));
    // The list starts on the latest period.
    lista_->setCurrentRow(lista_->count() - 1);
    panelImprimir_->show();
    panelImprimir_->raise();
    lista_->setFocus();
}

void RVA03_3::ConformeImprimir() {
    panelImprimir_->hide();
    // Rows count from 0 and periods from 1. With no current row, currentRow gives −1, k becomes 0
    // and nothing is printed.
    const int k = lista_->currentRow() + 1;
    if (k < 1) return;
    Impres* impres = Impres::Mostrar();
    impres->FijarTamanoLetra(10);
    impres->FijarTexto(DeUtf8(InformePeriodo(e_, k, SeparadoresSistema())));
    impres->FijarTabla(TablaInformePeriodo(e_, k, SeparadoresSistema()));
}

void RVA03_3::Salir() {
    for (int c = 1; c <= NumEmpresas; ++c) {
        // Company c's accumulated index is in column c − 1 of that row.
        eficacia_[c]->setText(Celda(QStringLiteral("acum:VENTAS x BENEFICIOS (en miles):"), c - 1));
        // The global Ganador decides the winner for this period. At most one mark is shown.
        ganador_[c]->setVisible(c == ::Ganador(e_, P()));
    }
    panelEficacia_->show();
    panelEficacia_->raise();
    // "Salir" only shows the efficacy panel. Leaving happens in ConformeEficacia.
    conformeEficacia_->setDefault(true);
    conformeEficacia_->setFocus();
}

void RVA03_3::ConformeEficacia() {
    panelEficacia_->hide();
    MostrarInicioSimulador();
    close();
}

void RVA03_3::NuevasDecisiones() {
    // No decisions window is opened once the last period has been played.
    if (P() >= MaxPeriodos) {
        MostrarMensaje(this, DeUtf8(MensajeFinSimulacion));
        return;
    }
    // This window closes only if the decisions window actually opened. A failed load leaves the
    // results on screen.
    if (RVA03_2::Abrir(this)) close();
}

void RVA03_3::keyPressEvent(QKeyEvent* evento) {
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Escape closes the uppermost thing shown: the efficacy panel, then the print panel, otherwise
    // the window through "Salir".
    if (evento->key() == Qt::Key_Escape) {
        if (panelEficacia_->isVisible())
            conformeEficacia_->click();
        else if (panelImprimir_->isVisible())
            cancelarImprimir_->click();
        else
            salir_->click();
    } else if (intro && panelEficacia_->isVisible()) {
        conformeEficacia_->click();
    } else {
        QWidget::keyPressEvent(evento);
    }
}

// The wheel anywhere over the results moves them, as it does over the scroll bar.
bool RVA03_3::eventFilter(QObject* objeto, QEvent* evento) {
    // Each wheel event over the results panel is sent to the scroll bar and consumed, so the view
    // and the bar move together.
    if (evento->type() != QEvent::Wheel) return QWidget::eventFilter(objeto, evento);
    QApplication::sendEvent(barra_, evento);
    return true;
}

// While a panel is shown, Tab and Shift+Tab go round its own controls only.
bool RVA03_3::focusNextPrevChild(bool siguiente) {
    // The efficacy panel is checked first, because it is the one closer to leaving.
    QFrame* panel = panelEficacia_->isVisible()   ? panelEficacia_
                    : panelImprimir_->isVisible() ? panelImprimir_
                                                  : nullptr;
    if (!panel) return QWidget::focusNextPrevChild(siguiente);
    QList<QWidget*> controles;
    for (QWidget* c : panel->findChildren<QWidget*>())
        if (c->isVisibleTo(panel) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) controles << c;
    // With no control able to take focus, Tab is still consumed, so focus never leaves the panel.
    if (controles.isEmpty()) return true;
    const qsizetype n = controles.size(), actual = controles.indexOf(focusWidget());
    // Moves one step forward or back, wrapping around; focus outside the panel goes to its first
    // control. With 2 controls and the focus on the first, backward gives (0 + 1) % 2 = 1.
    const qsizetype proximo = actual < 0 ? 0 : (actual + (siguiente ? 1 : n - 1)) % n;
    controles[proximo]->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void RVA03_3::changeEvent(QEvent* evento) {
    // Whenever the window becomes active again with no panel open, for example after the print or
    // evolution window, the focus returns to the scroll bar.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !panelImprimir_->isVisible() &&
        !panelEficacia_->isVisible())
        barra_->setFocus();
    QWidget::changeEvent(evento);
}
