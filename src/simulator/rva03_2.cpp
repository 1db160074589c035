/*
 * Runs the decisions window of "Mi empresa" for one period, working on a copy of the simulation
 * state. Abrir either starts a fresh state or loads the file, then moves to the next period and
 * draws its index before the window exists. The constructor builds five panels, fills the previous
 * period's figures and shows the purchase costs for empty purchases. Typing only updates the
 * displays: the point-of-sale spins, the cost per unit, which follows the combined purchases, and
 * the forecast, which is bought once and written straight into the state. Continuar checks the
 * decisions, saves the state to the file and opens the results window, in that order, then closes
 * this one.
 */
#include "simulator/rva03_2.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "shell/campo_digitos.h"
#include "shell/dialogos.h"
#include "shell/formato.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rotulos.h"
#include "shell/spin.h"
#include "shell/valor_numerico.h"
#include "simulator/decisiones.h"
#include "simulator/modelo_mercado.h"
#include "simulator/rva03_1.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"

namespace {

const QColor Fondo(0, 64, 128), Panel(220, 230, 245), Caja(255, 255, 225), Titulo(0, 0, 128);

QString Formatear(double v, const char* patron) { return DeUtf8(Formato(v, patron, SeparadoresSistema())); }

// A titled panel in the window's panel colours. Positions and sizes are in the design units that
// Colocar takes.
QGroupBox* Marco(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto) {
    auto* m = Colocar(new QGroupBox(titulo, padre), x, y, ancho, alto);
    m->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    Colores(m, Panel, Titulo);
    return m;
}

// A read-only value box.
QLabel* Valor(QWidget* padre, int x, int y, int ancho,
              Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = Rotulo(padre, QString(), x, y, ancho, 300, alineacion);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Colores(l, Caja, Qt::black);
    return l;
}

// A right-aligned digit field with an accessible name. All five typed decisions use it.
QLineEdit* Entrada(QWidget* padre, const QString& nombre, int x, int y, int ancho) {
    auto* t = Colocar(new CampoDigitos(padre), x, y, ancho, 300);
    t->setAlignment(Qt::AlignRight);
    t->setAccessibleName(nombre);
    return t;
}

// Reads a typed value through ValorNumerico, using the field's text as UTF-8.
double ValorCaja(const QLineEdit* caja) { return ValorNumerico(AUtf8(caja->text())); }

}  // namespace

RVA03_2* RVA03_2::Abrir(QWidget* padre) {
    // A fresh initial state is drawn every time. It is used as it stands only for a new
    // simulation; otherwise CargarParaContinuar overwrites it.
    EstadoSimulacion e;
    EstadoInicial(e, NuevoAleatorio());
    RVA03_1* inicio = InicioSimulador();
    if (inicio && inicio->OpcionNueva()->isChecked()) {
        // The start window is switched to "continue" as soon as a new simulation starts. Any later
        // Abrir, such as the one behind "Nuevas decisiones" in the results window, then loads the
        // file instead of starting over.
        inicio->OpcionContinuar()->setChecked(true);
    } else if (!CargarParaContinuar(padre, e)) {
        return nullptr;
    } else if (e.Periodo >= MaxPeriodos) {
        MostrarMensaje(padre, DeUtf8(MensajeFinSimulacion));
        return nullptr;
    }
    // The window always decides the period after the last one processed. A new simulation (period
    // 0) becomes period 1, and a file at period 7 opens period 8.
    ++e.Periodo;
    // The index and its forecast must exist before the window is built, because ComprarPrevision
    // reads IndiceEstimado[P()].
    NuevoIndice(e, e.Periodo, AleatorioIndice(e, e.Periodo));
    auto* w = new RVA03_2(e);
    // Registered so that the main menu's AbrirSimulador brings this window back while it is
    // visible.
    FijarVentanaSimulador(w);
    w->show();
    w->activateWindow();
    return w;
}

RVA03_2::RVA03_2(const EstadoSimulacion& e) : QWidget(nullptr, MarcoSimulador()), e_(e) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        QStringLiteral("SIMULADOR DE ESTRATEGIA DE NARKETING «RVA - 03»        |       D E C I S I O N E S"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(Pixeles(9600), Pixeles(7200));
    Colores(this, Fondo, Qt::white);
    Construir();
    // LlenarAnterior reads period P() − 1. CambioCompras runs once with empty purchase fields, so
    // the unit costs show before anything is typed.
    LlenarAnterior();
    CambioCompras();
    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    // Focus starts on "NO", which keeps the forecast unbought until Space or a click chooses "SÍ".
    no_->setFocus();
}

void RVA03_2::Construir() {
    label9_ = Rotulo(this,
                     QStringLiteral("DECISIONES DEL PERÍODO:     AÑO %1   -   TRIMESTRE %2")
                         .arg(Anio(P()))
                         .arg(Trimestre(P())),
                     0, 0, 9600, 480, Qt::AlignCenter);
    label9_->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Colores(label9_, Titulo, Qt::yellow);
    PanelIndice();
    PanelAnterior();
    PanelPuntosVenta();
    PanelCompras();
    PanelPublicidad();
    continuar_ = Colocar(new QPushButton(QStringLiteral("&CONTINUAR"), this), 1800, 6480, 1800, 480);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 3900, 6480, 1800, 480);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 6000, 6480, 1800, 480);
    connect(continuar_, &QPushButton::clicked, this, &RVA03_2::Continuar);
    connect(ayuda_, &QPushButton::clicked, this, [this] { AyudaSimulador(this); });
    // "Sí" to keeping typed decisions accepts them as "CONTINUAR" does, which leaves for the results.
    guarda_ = new GuardaCambios(
        this, [this] { return Tecleado(); }, [this] { return Continuar(); });
    connect(salir_, &QPushButton::clicked, this, [this] {
        // When the answer about typed decisions led through Continuar and it succeeded, this
        // window has already closed on its way to the results. The isVisible test then keeps the
        // start window from also being shown.
        if (!guarda_->PuedeSeguir() || !isVisible()) return;
        MostrarInicioSimulador();
        close();
    });
    TeclasVentana(this, nullptr, salir_);
    // Tab order: the forecast, the points of sale, purchases and prices, advertising, buttons.
    QWidget* tab[] = {si_,       no_,       ud1_,   ud2_,       text1_[0], text1_[1],
                      text2_[0], text2_[1], text3_, continuar_, ayuda_,    salir_};
    // Links each neighbouring pair of the 12 controls above, from the forecast through to "Salir".
    for (size_t i = 1; i < std::size(tab); ++i) setTabOrder(tab[i - 1], tab[i]);
}

void RVA03_2::PanelIndice() {
    QGroupBox* m = Marco(this, QStringLiteral("INDICE DE ACTIVIDAD DEL MERCADO"), 120, 600, 4560, 1680);
    Rotulo(m,
           QStringLiteral(
               "¿Desea contratar la previsión del «Índice de actividad del mercado» (coste 6.000 euros)?"),
           180, 270, 4200, 540)
        ->setWordWrap(true);
    si_ = Colocar(new QRadioButton(QStringLiteral("SÍ"), m), 600, 870, 900, 300);
    no_ = Colocar(new QRadioButton(QStringLiteral("NO"), m), 1800, 870, 900, 300);
    // The default is "NO", so no research cost is charged unless "SÍ" is chosen.
    no_->setChecked(true);
    // Once "SÍ" is chosen "NO" is disabled, and shows it: grey text on the panel's colour.
    QPalette gris = no_->palette();
    for (QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        gris.setColor(QPalette::Disabled, papel, QColor(140, 140, 140));
    // The disabled radio's background is the panel colour, so the greyed "NO" does not show a
    // different box.
    gris.setColor(QPalette::Disabled, QPalette::Base, Panel);
    no_->setPalette(gris);
    // The filter handles only the arrow keys on these two buttons.
    for (QRadioButton* opcion : {si_, no_}) opcion->installEventFilter(this);
    Rotulo(m, QStringLiteral("Previsión: "), 600, 1260, 1200, 300, Qt::AlignRight | Qt::AlignVCenter);
    label7_ = Valor(m, 1860, 1260, 1500, Qt::AlignCenter);
    // Only a switch to checked buys the forecast. Switching back to "NO" is impossible afterwards,
    // because ComprarPrevision disables it.
    connect(si_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) ComprarPrevision();
    });
}

// The arrow keys move between "SÍ" and "NO" without choosing: the forecast is bought for good, so
// only Space or a click chooses it.
bool RVA03_2::eventFilter(QObject* objeto, QEvent* evento) {
    // Keys on any other object, and any other event, go to the base handler.
    if (evento->type() != QEvent::KeyPress || (objeto != si_ && objeto != no_))
        return QWidget::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Left && tecla != Qt::Key_Right && tecla != Qt::Key_Up && tecla != Qt::Key_Down)
        return false;
    QRadioButton* otra = objeto == si_ ? no_ : si_;
    // Moving from "SÍ" does nothing once "NO" is disabled. Returning true still swallows the
    // arrow, so Qt's own arrow handling, which would also check the button, never runs.
    if (otra->isEnabled()) otra->setFocus(Qt::OtherFocusReason);
    return true;
}

void RVA03_2::PanelAnterior() {
    QGroupBox* m = Marco(this, QStringLiteral("DATOS DEL PERÍODO ANTERIOR"), 4800, 600, 4680, 1680);
    Rotulo(m, QStringLiteral("Modelo A"), 2640, 240, 960, 270, Qt::AlignCenter);
    Rotulo(m, QStringLiteral("Modelo B"), 3600, 240, 960, 270, Qt::AlignCenter);
    const QString filas[] = {QStringLiteral("VENTAS (unidades):"),
                             QStringLiteral("EXISTENCIA FINAL (unidades):"),
                             QStringLiteral("PRECIO DE VENTA AL PÚBLICO (€):")};
    for (int f = 0; f < 3; ++f) {
        Rotulo(m, filas[f], 120, 500 + 360 * f, 2520, 360)
            ->setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
        // A grid of 3 rows × 2 models. Row f sits at 540 + 360·f, so rows are at 540, 900 and
        // 1260; model j sits at 2700 + 960·j.
        for (int j = 0; j < 2; ++j) anterior_[f][j] = Valor(m, 2700 + 960 * j, 540 + 360 * f, 840);
    }
}

void RVA03_2::PanelPuntosVenta() {
    QGroupBox* m = Marco(this, QStringLiteral("PUNTOS DE VENTA"), 120, 2400, 4560, 2400);
    Rotulo(m, QStringLiteral("(Mínimo: 1) "), 180, 300, 1500, 300);
    Rotulo(m, QStringLiteral("  ACTUAL:"), 1800, 300, 1200, 300, Qt::AlignRight | Qt::AlignVCenter);
    // Entry 0 of label12_ shows the current points of sale. Entries 1 and 2 echo the spins for
    // opening and closing.
    label12_[0] = Valor(m, 3060, 300, 900, Qt::AlignCenter);
    Rotulo(m, QStringLiteral("Nº de puntos de venta a"), 180, 780, 4200, 300);
    const QString rotulos[] = {QStringLiteral("ABRIR : "), QStringLiteral("CERRAR: ")};
    const QString nombres[] = {QStringLiteral("Puntos de venta a abrir"),
                               QStringLiteral("Puntos de venta a cerrar")};
    for (int i = 0; i < 2; ++i) {
        const int x = 180 + 2220 * i;
        Rotulo(m, rotulos[i], x, 1500, 900, 300, Qt::AlignRight | Qt::AlignVCenter);
        label12_[i + 1] = Valor(m, x + 960, 1500, 600, Qt::AlignCenter);
        // Each spin allows 0 to 2 points of sale a period. The opening spin sits at x 1800, and
        // the closing spin 2220 further right.
        Spin* ud = Colocar(new Spin(Qt::Vertical, m), x + 1620, 1260, 300, 780);
        ud->FijarMinimo(0);
        ud->FijarMaximo(2);
        ud->FijarValor(0);
        ud->setAccessibleName(nombres[i]);
        ud->setFocusPolicy(Qt::StrongFocus);
        Rotulo(m, QStringLiteral("+"), x + 1950, 1260, 240, 270, Qt::AlignCenter);
        Rotulo(m, QStringLiteral("-"), x + 1950, 1770, 240, 270, Qt::AlignCenter);
        label12_[i + 1]->setText(QStringLiteral("0"));
        (i == 0 ? ud1_ : ud2_) = ud;
    }
    connect(ud1_, &Spin::Cambio, this, [this](int v) { label12_[1]->setText(QString::number(v)); });
    // Closures go through CambioCierres, which can pull the value back. Openings are echoed as
    // they are.
    connect(ud2_, &Spin::Cambio, this, &RVA03_2::CambioCierres);
}

void RVA03_2::PanelCompras() {
    QGroupBox* m =
        Marco(this, QStringLiteral("COMPRAS    /    COSTES    /    PRECIOS"), 4800, 2400, 4680, 2400);
    Rotulo(m, QStringLiteral("Modelo A"), 2640, 300, 960, 270, Qt::AlignCenter);
    Rotulo(m, QStringLiteral("Modelo B"), 3600, 300, 960, 270, Qt::AlignCenter);
    for (const auto& [texto, y] : {std::pair{QStringLiteral("COMPRAS (unidades):"), 720},
                                   {QStringLiteral("COSTE DE COMPRA UNITARIO (€):"), 1260},
                                   {QStringLiteral("PRECIO DE VENTA AL PÚBLICO (€):"), 1800}})
        Rotulo(m, texto, 120, y - 30, 2520, 360)->setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
    const QString modelo[] = {QStringLiteral("A"), QStringLiteral("B")};
    for (int j = 0; j < 2; ++j) {
        text1_[j] = Entrada(m, QStringLiteral("Compras del modelo ") + modelo[j], 2700 + 960 * j, 720, 840);
        label11_[j] = Valor(m, 2700 + 960 * j, 1260, 840);
        text2_[j] =
            Entrada(m, QStringLiteral("Precio de venta del modelo ") + modelo[j], 2700 + 960 * j, 1800, 840);
        // Only purchases change the cost per unit. Prices have no live effect.
        connect(text1_[j], &QLineEdit::textChanged, this, &RVA03_2::CambioCompras);
    }
}

void RVA03_2::PanelPublicidad() {
    QGroupBox* m = Marco(this, QStringLiteral("PUBLICIDAD  /  INVESTIG. MERCADOS"), 120, 4920, 9360, 1320);
    Rotulo(m, QStringLiteral("INVERSIÓN EN PUBLICIDAD (€):"), 300, 360, 2700, 300);
    text3_ = Entrada(m, QStringLiteral("Inversión en publicidad"), 3060, 360, 1500);
    Rotulo(m, QStringLiteral("COSTE INVESTG. MERCADOS (€):"), 300, 840, 2700, 300);
    label13_ = Valor(m, 3060, 840, 1500);
}

void RVA03_2::LlenarAnterior() {
    // Every value shown here comes from the period before the one being decided.
    const int k = P() - 1;
    const double valores[3][2] = {
        {e_.R(MiEmpresa, VentasA, k), e_.R(MiEmpresa, VentasB, k)},
        {e_.R(MiEmpresa, ExistFinalA, k), e_.R(MiEmpresa, ExistFinalB, k)},
        {e_.D(MiEmpresa, PrecioA, k) * FactorEuros, e_.D(MiEmpresa, PrecioB, k) * FactorEuros}};
    for (int f = 0; f < 3; ++f)
        for (int j = 0; j < 2; ++j) anterior_[f][j]->setText(Formatear(valores[f][j], "###,##0 "));
    label12_[0]->setText(Formatear(e_.R(MiEmpresa, PuntosVenta, k), "##0"));
}

void RVA03_2::ComprarPrevision() {
    no_->setEnabled(false);
    label7_->setText(Formatear(e_.IndiceEstimado[P()], "#,##0.00"));
    // The research spend is written straight into the state for this period rather than passed
    // through EntradaDecisiones. It is also what Continuar saves.
    e_.D(MiEmpresa, Investigacion, P()) = CosteInvestigacion;
    label13_->setText(Formatear(CosteInvestigacion * FactorEuros, "#,###,### "));
}

void RVA03_2::CambioCompras() {
    // The cost depends on the combined purchases of both models. For example, 300 A plus 200 B
    // gives TextosCosteCompra 500 units in all.
    const TextosCoste t = TextosCosteCompra(ValorCaja(text1_[0]) + ValorCaja(text1_[1]));
    label11_[0]->setText(DeUtf8(t.A));
    label11_[1]->setText(DeUtf8(t.B));
}

void RVA03_2::CambioCierres(int valor) {
    const double actual = e_.R(MiEmpresa, PuntosVenta, P() - 1);
    // Closures cannot exceed the current points of sale, and are kept within the spin's range of 0
    // to 2. With 1 point of sale and the spin raised to 2, the spin is set back to 1. With 0
    // points, it is set back to 0.
    if (valor > actual) ud2_->FijarValor(int(std::nearbyint(std::clamp(actual, 0.0, 2.0))));
    // The label shows the spin's value after any pull-back, not the value that was requested.
    label12_[2]->setText(QString::number(ud2_->Valor()));
}

// The decisions as typed, with the forecast option.
std::string RVA03_2::Tecleado() const {
    // Order: forecast S or N, openings, closures, advertising, then purchase and price of A, then
    // purchase and price of B, joined with line breaks.
    QStringList textos{si_->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                       QString::number(ud1_->Valor()), QString::number(ud2_->Valor()), text3_->text()};
    for (int j = 0; j < 2; ++j) textos << text1_[j]->text() << text2_[j]->text();
    return AUtf8(textos.join(QLatin1Char('\n')));
}

bool RVA03_2::Continuar() {
    EntradaDecisiones d;
    d.CompraA = ValorCaja(text1_[0]);
    d.CompraB = ValorCaja(text1_[1]);
    d.PrecioA = ValorCaja(text2_[0]);
    d.PrecioB = ValorCaja(text2_[1]);
    d.Publicidad = ValorCaja(text3_);
    d.Aperturas = ud1_->Valor();
    d.Cierres = ud2_->Valor();
    // AplicarDecisiones checks the decisions and writes them into e_ for period P().
    const Comprobacion c = AplicarDecisiones(e_, P(), d);
    if (!c.Valida()) {
        MostrarMensaje(this, DeUtf8(c.Mensaje));
        QLineEdit* const cajas[] = {nullptr, text1_[0], text1_[1], text2_[0], text2_[1], text3_};
        // c.Foco indexes this table. Index 0 has no field, so the message appears without moving
        // the focus.
        if (QLineEdit* caja = cajas[int(c.Foco)]) caja->setFocus();
        return false;
    }
    // The state is saved first because RVA03_3::Abrir reads it back from the file, not from this
    // window. The results window is then opened.
    if (!GuardarParaContinuar(this, e_)) return false;
    if (!RVA03_3::Abrir(this)) return false;
    // The decisions are marked as kept only after both the save and the results window have
    // succeeded. If either fails, this window stays open with its typing.
    guarda_->Guardado();
    close();
    return true;
}
