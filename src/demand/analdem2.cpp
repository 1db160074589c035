/*
 * Runs the demand exercise's work window: the user sets the explanatory variable and the number of
 * observations, types variable and quantity pairs into the table, and either fits one of the
 * demand models or switches to the revenue, cost and profit mode. Option buttons drive the layout
 * through their toggled handlers, and the computing is handed to free functions (EstimarDemanda,
 * TablaIngresos, Grafica1, GraficaIngresos, CompararModelos) fed by Filas and Variable, whose
 * results are painted on one of two canvases. numObservaciones_ bounds every table read, and
 * GuardaCambios is consulted before opening a file or leaving.
 */
#include "demand/analdem2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "demand/ayuda_demanda.h"
#include "demand/comparacion_demanda.h"
#include "demand/datos_demanda.h"
#include "demand/ingresos.h"
#include "demand/opciones_modelos.h"
#include "demand/pintar_grafica.h"
#include "shell/barra.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/filtros.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/lienzo.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "shell/secuencial.h"
#include "shell/ventana_ayuda.h"

namespace {

const QString FiltroDemanda = QStringLiteral("Demanda  (*.dda) |*.dda");
const QColor GrisInactiva(192, 192, 192);
constexpr int AltoVentana = 6870;  // client height of the 9600 × 7200 window
// The last data row; IntroEnCelda stops there.
constexpr int FilaMaxima = MaxObservaciones;

// A field that takes only decimal numbers; with `sinIntro` Enter is swallowed too.
class CampoDecimal : public QLineEdit {
public:
    CampoDecimal(QWidget* padre, bool sinIntro) : QLineEdit(padre), sinIntro_(sinIntro) {}

protected:
    // Enter is dropped when sinIntro_ is set; otherwise Enter, empty text and control or space
    // characters (code 32 or less) go to QLineEdit so editing and moving keys still work. Any
    // other character is replaced by what FiltroDecimal returns for it, and dropped when that is
    // 0.
    void keyPressEvent(QKeyEvent* evento) override {
        const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
        if (intro && sinIntro_) return;
        const QString t = evento->text();
        if (intro || t.isEmpty() || t.at(0).unicode() <= 32) return QLineEdit::keyPressEvent(evento);
        if (const int codigo = FiltroDecimal(int(t.toUcs4().value(0)))) insert(QString(QChar(codigo)));
    }

private:
    bool sinIntro_;
};

}  // namespace

ANALDEM2::ANALDEM2(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ANÁLISIS DE LA DEMANDA  -  LA DEMANDA COMO FUNCIÓN DE UNA VARIABLE"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));

    // Every frame, the table and both canvases must exist before the option buttons are checked
    // further down, because their handlers reach all of them.
    marcoVariable_ = Colocar(CrearMarcoVariable(), 120, 60, 3840, 1140);
    Colocar(CrearMarcoObservaciones(), 120, 1260, 3840, 660);
    QLabel* tabla = Rotulo(this, QStringLiteral("TABLA DE DATOS"), 120, 1980, 3840, 240, Qt::AlignCenter);
    tabla->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    CrearTabla();
    Colocar(CrearMarcoOpciones(), 120, 5370, 3840, 840);

    tituloGrafica_ = Rotulo(this, DeUtf8(TituloGraficaInicial), 4140, 60, 5325, 300, Qt::AlignCenter);
    tituloGrafica_->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    tituloGrafica_->setAutoFillBackground(true);
    // Both canvases share one rectangle: picture1_ holds the demand graph, picture2_ the revenue
    // one, and the chosen mode shows only one of them.
    for (Lienzo** area : {&picture1_, &picture2_}) {
        *area = Colocar(new Lienzo(this), 4140, 390, AnchoGrafica, AltoGrafica);
        (*area)->setAccessibleName(QStringLiteral("Representación gráfica"));
        QFont fuente(QStringLiteral("Arial"));
        fuente.setPointSizeF(FuenteArea);
        (*area)->FijarFuente(fuente);
        // A click on either canvas enlarges the graph or restores it.
        connect(*area, &Lienzo::Pulsado, this, &ANALDEM2::AmpliarGrafica);
        // Any key on the graph enlarges it or brings it back, but Esc on the normal graph leaves, as
        // it does everywhere else in the window.
        connect(*area, &Lienzo::TeclaPulsada, this, [this](int tecla) {
            if (tecla == Qt::Key_Escape && !ampliada_)
                salir_->click();
            else
                AmpliarGrafica();
        });
    }
    auto* barra = Colocar(new QGroupBox(this), 4140, 3735, 5325, 390);
    actualizar_ = Colocar(new QPushButton(QStringLiteral("Actualizar &gráfica"), barra), 105, 45, 1665, 300);
    ampliar_ = Colocar(new QPushButton(QStringLiteral("A&mpliar gráfica"), barra), 1830, 45, 1665, 300);
    // The graph on show (demand, or revenue, cost and profit) and the data table.
    Colocar(BotonExportar(barra, {[this] { return option2_[1]->isChecked() ? picture2_ : picture1_; },
                                  [this] { return FilasRejilla(*rejilla_); }}),
            3555, 45, 1665, 300);
    connect(actualizar_, &QPushButton::clicked, this, &ANALDEM2::ActualizarGrafica);
    connect(ampliar_, &QPushButton::clicked, this, &ANALDEM2::AmpliarGrafica);
    // The two mode frames also share one rectangle; CrearMarcoIngresos hides its own, and
    // ElegirEstimacion and ElegirIngresos swap them.
    marcoEstimacion_ = Colocar(CrearMarcoEstimacion(), 4140, 4170, 5325, 2160);
    marcoIngresos_ = Colocar(CrearMarcoIngresos(), 4140, 4170, 5325, 2160);

    const char* const textos[5] = {"&Abrir", "&Guardar", "&Imprimir", "A&yuda", "&Salir"};
    QPushButton** botones[5] = {&abrir_, &guardar_, &imprimir_, &ayuda_, &salir_};
    // Buttons start at x = 300 and step 1830, so the fifth sits at 7620.
    for (int i = 0; i < 5; ++i)
        *botones[i] = Colocar(new QPushButton(DeUtf8(textos[i]), this), 300 + i * 1830, 6390, 1500, 375);
    connect(abrir_, &QPushButton::clicked, this, &ANALDEM2::Abrir);
    connect(guardar_, &QPushButton::clicked, this, &ANALDEM2::Guardar);
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimirPantalla(this); });
    connect(ayuda_, &QPushButton::clicked, this,
            [this] { MostrarAyuda(this, DeUtf8(TituloAyudaDemanda), DeUtf8(TextoAyudaDemanda())); });
    connect(salir_, &QPushButton::clicked, this, &ANALDEM2::Salir);
    TeclasVentana(this, nullptr, salir_);

    setFixedSize(Pixeles(9600), Pixeles(AltoVentana));
    CentrarFormulario(this);
    // Chosen with their effects: the "Precio" header and the estimation layout.
    option1_[0]->setChecked(true);
    option2_[0]->setChecked(true);
    PintarGrafica(picture1_, GraficaVacia(AnchoGrafica, AltoGrafica));
    // GuardaCambios gets the bytes the window would save now and the save action; Abrir and Salir
    // ask PuedeSeguir first, and Guardado marks a load or a save.
    guarda_ = new GuardaCambios(
        this, [this] { return EscribirDatosDemanda(Datos()); }, [this] { return Guardar(); });
}

QGroupBox* ANALDEM2::CrearMarcoVariable() {
    auto* marco = new QGroupBox(QStringLiteral("Variable explicativa (instrumento comercial) "), this);
    option1_[0] = Colocar(new QRadioButton(QStringLiteral("Precio"), marco), 180, 300, 1500, 255);
    option1_[1] =
        Colocar(new QRadioButton(QStringLiteral("Otro instrumento comercial"), marco), 180, 555, 3000, 255);
    Rotulo(marco, QStringLiteral("(Indicar)"), 420, 825, 780, 255);
    text1_ = Colocar(new QLineEdit(marco), 1260, 810, 2460, 285);
    // The filter turns Enter in the name field into a jump to the first table cell.
    text1_->installEventFilter(this);
    // Only the button turning on acts, so one switch runs one handler, not two.
    connect(option1_[0], &QRadioButton::toggled, this, [this](bool si) {
        if (si) ElegirPrecio();
    });
    connect(option1_[1], &QRadioButton::toggled, this, [this](bool si) {
        if (si) ElegirOtroInstrumento();
    });
    connect(text1_, &QLineEdit::textChanged, this, &ANALDEM2::CambioNombre);
    return marco;
}

QGroupBox* ANALDEM2::CrearMarcoObservaciones() {
    auto* marco = new QGroupBox(QStringLiteral(" Número de observaciones "), this);
    Rotulo(marco, QStringLiteral("-"), 240, 300, 150, 255, Qt::AlignCenter);
    // Range 0 to MaxObservaciones with both steps at 1: each arrow or trough click changes the
    // count by one.
    hScroll1_ = Colocar(new BarraDesplazamiento(Qt::Horizontal, marco), 420, 300, 2400, 240);
    hScroll1_->setRange(0, MaxObservaciones);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    Rotulo(marco, QStringLiteral("+"), 2880, 300, 150, 255, Qt::AlignCenter);
    labelN_ = Rotulo(marco, QStringLiteral("0"), 3120, 270, 600, 300, Qt::AlignCenter);
    labelN_->setFrameStyle(QFrame::Box | QFrame::Plain);
    connect(hScroll1_, &QScrollBar::valueChanged, this, &ANALDEM2::CambioBarra);
    return marco;
}

QGroupBox* ANALDEM2::CrearMarcoOpciones() {
    auto* marco = new QGroupBox(QStringLiteral(" Opciones "), this);
    option2_[0] = Colocar(new QRadioButton(QStringLiteral("Funciones de estimación de la demanda"), marco),
                          180, 300, 3600, 255);
    option2_[1] =
        Colocar(new QRadioButton(QStringLiteral("Funciones de ingresos, costes y beneficios"), marco), 180,
                555, 3600, 255);
    connect(option2_[0], &QRadioButton::toggled, this, [this](bool si) {
        if (si) ElegirEstimacion();
    });
    connect(option2_[1], &QRadioButton::toggled, this, [this](bool si) {
        if (si) ElegirIngresos();
    });
    return marco;
}

QGroupBox* ANALDEM2::CrearMarcoEstimacion() {
    auto* marco = new QGroupBox(QStringLiteral(" Funciones de estimación de la demanda "), this);
    // Row 4 of the model list, y = 330 + 4 · 222 = 1218.
    Rotulo(marco, QStringLiteral("Potencial del mercado"), 3300, 330 + 4 * 222, 1920, 222, Qt::AlignCenter);
    // Model k sits at y = 330 + 222k. Models from ExponencialModificada on get a potential field
    // at index k - ExponencialModificada, and those after it also a label.
    for (int k = 0; k < NumModelos; ++k) {
        const int y = 330 + k * 222;
        option3_[size_t(k)] = OpcionModelo(marco, k, 120, y, 222);
        // Tied to clicked, not toggled: clearing the selection in AplicarEstimacion runs no
        // estimate, while click() from the comparison window does.
        connect(option3_[size_t(k)], &QRadioButton::clicked, this, [this, k] { ElegirModelo(k); });
        if (k >= ExponencialModificada) {
            potenciales_[size_t(k - ExponencialModificada)] =
                Colocar(new CampoDecimal(marco, false), 4200, y, 1020, 225);
            if (k > ExponencialModificada)
                Rotulo(marco, QStringLiteral("P(potencial) = "), 3000, y, 1185, 222,
                       Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    comparar_ = Colocar(new QPushButton(QStringLiteral("C&omparar modelos"), marco), 3300, 360, 1920, 375);
    connect(comparar_, &QPushButton::clicked, this, &ANALDEM2::AbrirComparacion);
    return marco;
}

QGroupBox* ANALDEM2::CrearMarcoIngresos() {
    auto* marco = new QGroupBox(QStringLiteral(" Funciones de ingresos, costes y beneficios "), this);
    Rotulo(marco, QStringLiteral("Coste de producción variable unitario (c):"), 120, 345, 3300, 255);
    // Enter is swallowed in both revenue fields.
    text2_ = Colocar(new CampoDecimal(marco, true), 3480, 330, 1200, 285);
    rotuloPrecio_ = Rotulo(marco, QStringLiteral("P = Precio unitario"), 120, 675, 3300, 255);
    text6_ = Colocar(new CampoDecimal(marco, true), 3480, 660, 1200, 285);
    const char* const leyenda[5] = {"Q = Cantidad demandada ",
                                    "X = Instrumento comercial (distinto del precio)", "Ingresos:  P · Q",
                                    "Costes:      c · Q", "Beneficios (Ingresos - Costes): (P - c)Q - X"};
    for (int i = 0; i < 5; ++i) Rotulo(marco, DeUtf8(leyenda[i]), 120, 1050 + i * 210, 5000, 210);
    // A new cost recomputes the revenue table in that mode, or just reapplies the estimation
    // layout.
    connect(text2_, &QLineEdit::textChanged, this, &ANALDEM2::RefrescarModo);
    // The price is typed in the revenue mode only; there its change recomputes the table.
    connect(text6_, &QLineEdit::textChanged, this, [this] {
        if (option2_[1]->isChecked()) ElegirIngresos();
    });
    marco->hide();
    return marco;
}

void ANALDEM2::CrearTabla() {
    rejilla_ = Colocar(new Rejilla(this), 120, 2250, 3840, 3060);
    rejilla_->setAccessibleName(QStringLiteral("Tabla de datos"));
    rejilla_->installEventFilter(this);
    // Row 0 holds the headers, rows 1 to MaxObservaciones the observations.
    rejilla_->FijarFilas(MaxObservaciones + 1);
    // Columns: row number, variable (X or price), real demand Q and estimated demand; the revenue
    // mode widens the table to six.
    rejilla_->FijarColumnas(4);
    rejilla_->FijarFilasFijas(1);
    rejilla_->FijarColumnasFijas(1);
    rejilla_->FijarAnchoColumna(0, 330);
    // Alignments run to column 5 so they already cover the six columns of the revenue mode.
    for (int c = 1; c <= 5; ++c) rejilla_->FijarAlineacionColumna(c, Qt::AlignCenter);
    for (int c = 0; c <= 5; ++c)
        rejilla_->FijarAlineacionFijas(c, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    rejilla_->FijarAltoFila(0, 750);
    rejilla_->FijarTexto(0, 2, QStringLiteral("Demanda real\r\n(Q)"));
    for (int i = 1; i <= MaxObservaciones; ++i) rejilla_->FijarTexto(i, 0, QString::number(i));
    // Row numbers stay gray until CambioBarra brings their row into the count.
    rejilla_->FijarColorFondo(Rango(1, 0, MaxObservaciones, 0), GrisInactiva);
    rejilla_->FijarFiltroTecla(
        [](int, int, int codigo) { return codigo > 32 ? FiltroDecimal(codigo) : codigo; });
    connect(rejilla_, &Rejilla::CeldaCambiada, this, &ANALDEM2::AbrirCeldaActiva);
    connect(rejilla_, &Rejilla::CeldaPulsada, this, &ANALDEM2::AbrirCeldaActiva);
    connect(rejilla_, &Rejilla::IntroEnEdicion, this, &ANALDEM2::IntroEnCelda);
}

// Valid only for k from ExponencialModificada up, the models that have a potential field.
QLineEdit* ANALDEM2::Potencial(int k) const { return potenciales_[size_t(k - ExponencialModificada)]; }

// Rows between the old count n and the new count m change state. From 5 to 3, rows 4 and 5 lose
// columns 1 to 3 and turn gray; from 3 to 5, rows 4 and 5 turn white.
void ANALDEM2::CambioBarra(int m) {
    rejilla_->FijarColumnaActual(0);
    const int n = numObservaciones_;
    for (int i = m + 1; i <= n; ++i) {
        for (int c = 1; c <= 3; ++c) rejilla_->FijarTexto(i, c, QString());
        rejilla_->FijarColorFondo(Rango(i, 0), GrisInactiva);
    }
    for (int i = n + 1; i <= m; ++i) rejilla_->FijarColorFondo(Rango(i, 0), Qt::white);
    labelN_->setText(QString::number(m));
    numObservaciones_ = m;
}

void ANALDEM2::ElegirPrecio() {
    rejilla_->FijarTexto(0, 1, QStringLiteral("Precio"));
    text1_->setEnabled(false);
    rotuloPrecio_->hide();
    text6_->hide();
    // Column 5 exists only in the revenue mode, where its header names the profit formula for
    // price.
    if (rejilla_->Columnas() > 4) rejilla_->FijarTexto(0, 5, QStringLiteral("Beneficios  (P - c)Q"));
    DespuesDeElegirVariable();
}

void ANALDEM2::ElegirOtroInstrumento() {
    text1_->setEnabled(true);
    text1_->setFocus();
    // Chosen with an arrow key, the option button takes the focus after this handler: the name
    // field takes it back once the key is done with.
    QTimer::singleShot(0, text1_, [this] {
        if (QApplication::focusWidget() == option1_[1]) text1_->setFocus();
    });
    rotuloPrecio_->show();
    text6_->show();
    rejilla_->FijarTexto(0, 1, text1_->text().trimmed() + QStringLiteral("\r\n (X)"));
    if (rejilla_->Columnas() > 4) rejilla_->FijarTexto(0, 5, QStringLiteral("Beneficios  (P - c)Q - X"));
    DespuesDeElegirVariable();
}

// With no observations nothing is drawn; otherwise the graph is redrawn and the mode reapplied so
// headers and the revenue table follow the new variable.
void ANALDEM2::DespuesDeElegirVariable() {
    if (numObservaciones_ == 0) return;
    ActualizarGrafica();
    RefrescarModo();
}

// The header follows the name only while the name is the variable: emptying the field when a
// file with the price is opened must not take the "Precio" header away.
void ANALDEM2::CambioNombre() {
    if (option1_[1]->isChecked())
        rejilla_->FijarTexto(0, 1, text1_->text().trimmed() + QStringLiteral("\r\n(X) "));
}

void ANALDEM2::AbrirCeldaActiva(int fila, int col) {
    // Only the X and Q cells of counted rows open an editor.
    if ((col == 1 || col == 2) && fila >= 1 && fila <= numObservaciones_) rejilla_->Editar();
}

// Enter moves across, then down: from (3, 1) to (3, 2), from (3, 2) to (4, 1).
void ANALDEM2::IntroEnCelda(int fila, int col) {
    if (++col > 2) {
        if (fila == FilaMaxima) return;  // the last cell: Enter leaves it where it is
        ++fila;
        col = 1;
    }
    rejilla_->FijarCeldaActual(fila, col);
    rejilla_->MostrarCelda(fila, col);
}

bool ANALDEM2::eventFilter(QObject* objeto, QEvent* evento) {
    // Reached with Tab, the table opens its first cell when the current one is a header.
    if (objeto == rejilla_ && evento->type() == QEvent::FocusIn) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if ((razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) && !rejilla_->Editando() &&
            (rejilla_->FilaActual() < 1 || rejilla_->ColumnaActual() < 1 || rejilla_->ColumnaActual() > 2))
            rejilla_->FijarCeldaActual(1, 1);
        // False, so the table still receives its focus event.
        return false;
    }
    if (objeto == text1_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter leaves the name for the first cell, opened for editing, and is consumed so the
        // field never sees it.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            rejilla_->setFocus();
            rejilla_->FijarCeldaActual(1, 1);
            rejilla_->Editar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void ANALDEM2::ElegirEstimacion() {
    tituloGrafica_->setText(DeUtf8(TituloGraficaInicial));
    // Back to four columns: the revenue columns 4 and 5 go and column 3 takes the estimate header
    // again.
    rejilla_->FijarColumnas(4);
    rejilla_->FijarTamanoLetra(Rango(0, 0, 0, 3), 10);
    for (int c = 1; c <= 3; ++c) rejilla_->FijarAnchoColumna(c, 1080);
    rejilla_->FijarTexto(0, 3, QStringLiteral("Demanda estimada (E)"));
    marcoEstimacion_->show();
    picture1_->show();
    marcoIngresos_->hide();
    picture2_->hide();
}

void ANALDEM2::ElegirIngresos() {
    tituloGrafica_->setText(QStringLiteral("INGRESOS, COSTES Y BENEFICIOS"));
    marcoIngresos_->show();
    marcoEstimacion_->hide();
    picture1_->hide();
    picture2_->show();
    rejilla_->FijarColumnas(6);
    for (int c = 1; c <= 5; ++c) rejilla_->FijarAnchoColumna(c, 1080);
    rejilla_->FijarTexto(0, 3, QStringLiteral("Ingresos (P · Q)"));
    rejilla_->FijarTexto(0, 4, QStringLiteral("Costes  (c · Q)"));
    rejilla_->FijarTexto(0, 5,
                         option1_[0]->isChecked() ? QStringLiteral("Beneficios  (P - c)Q")
                                                  : QStringLiteral("Beneficios  (P - c)Q - X"));
    rejilla_->FijarTamanoLetra(Rango(0, 0, 0, 5), 10);
    // Recomputed on every entry, so a new cost, price or variable shows at once.
    CalcularTablaIngresos();
}

void ANALDEM2::RefrescarModo() {
    if (option2_[1]->isChecked())
        ElegirIngresos();
    else
        ElegirEstimacion();
}

void ANALDEM2::CalcularTablaIngresos() {
    // With another instrument the price comes from text6_, so its field is shown.
    const bool esPrecio = option1_[0]->isChecked();
    if (!esPrecio) {
        rotuloPrecio_->show();
        text6_->show();
    }
    const std::vector<FilaIngresos> tabla =
        TablaIngresos(Filas(), esPrecio, AUtf8(text2_->text()), AUtf8(text6_->text()));
    for (int i = 1; i <= int(tabla.size()); ++i) {
        const FilaIngresos& f = tabla[size_t(i - 1)];
        rejilla_->FijarTexto(i, 3, DeUtf8(f.Ingresos));
        // A row not calculated gets only its revenue text; its cost and profit cells keep what
        // they held.
        if (!f.Calculada) continue;
        rejilla_->FijarTexto(i, 4, DeUtf8(f.Costes));
        rejilla_->FijarTexto(i, 5, DeUtf8(f.Beneficios));
    }
}

// -1 when no model is selected, as after AplicarEstimacion clears them.
int ANALDEM2::ModeloElegido() const {
    for (int k = 0; k < NumModelos; ++k)
        if (option3_[size_t(k)]->isChecked()) return k;
    return -1;
}

// Models without a potential field send an empty potential; the canvas size goes in twips.
void ANALDEM2::ElegirModelo(int k) {
    EntradaEstimacion e;
    e.Filas = Filas();
    e.Variable = Variable();
    e.Potencial = k >= ExponencialModificada ? AUtf8(Potencial(k)->text()) : "";
    e.Ancho = Twips(picture1_->width());
    e.Alto = Twips(picture1_->height());
    e.Sep = SeparadoresSistema();
    e.Medida = MedidaLienzo(picture1_);
    AplicarEstimacion(EstimarDemanda(k, e));
}

// The flags act in this order: Iniciada drops the previous series, so DibujarDemanda stops drawing
// it; HayDibujo paints; Deseleccionar clears the models; Hecha stores the new series and fills
// column 3 and the title; messages come last, once the window is up to date.
void ANALDEM2::AplicarEstimacion(const EstimacionDemanda& r) {
    if (r.Iniciada) {
        estimacionHecha_ = false;
        serie_ = {};
    }
    if (r.HayDibujo) PintarGrafica(picture1_, r.Trazos);
    if (r.Deseleccionar) {
        // An exclusive group never lets its last option go; no model stays selected.
        for (QRadioButton* opcion : option3_) {
            opcion->setAutoExclusive(false);
            opcion->setChecked(false);
            opcion->setAutoExclusive(true);
        }
    }
    if (r.Hecha) {
        estimacionHecha_ = true;
        serie_ = r.Serie;
        for (int i = 1; i <= int(r.Columna3.size()); ++i)
            rejilla_->FijarTexto(i, 3, DeUtf8(r.Columna3[size_t(i - 1)]));
        tituloGrafica_->setText(DeUtf8(r.Titulo));
    }
    for (const std::string& m : r.Mensajes) Mensaje(m);
}

void ANALDEM2::ActualizarGrafica() {
    if (numObservaciones_ == 0) return;
    // Nothing is drawn with no observations or an incomplete table. In estimation mode a selected
    // model is refitted, else only the data is plotted; in revenue mode cost and price are checked
    // first and the focus goes to the field at fault.
    if (TablaIncompleta(Filas())) return Mensaje(MensajeIncompleta);
    if (option2_[0]->isChecked()) {
        if (ModeloElegido() >= 0) return ElegirModelo(ModeloElegido());
        return DibujarDemanda();
    }
    std::string mensaje;
    switch (
        ComprobarIngresos(option1_[0]->isChecked(), AUtf8(text2_->text()), AUtf8(text6_->text()), mensaje)) {
        case CampoIngresos::Coste:
            Mensaje(mensaje);
            return text2_->setFocus();
        case CampoIngresos::Precio:
            Mensaje(mensaje);
            return text6_->setFocus();
        case CampoIngresos::Ninguno:
            return DibujarIngresos();
    }
}

void ANALDEM2::DibujarDemanda() {
    // The fitted series is overlaid only while an estimation stands.
    GraficaDemanda g =
        Grafica1(Filas(), Variable(), Twips(picture1_->width()), Twips(picture1_->height()),
                 estimacionHecha_ ? &serie_ : nullptr, SeparadoresSistema(), MedidaLienzo(picture1_));
    if (g.Insuficiente) return Mensaje(MensajeInsuficiente);
    PintarGrafica(picture1_, g.Trazos);
}

void ANALDEM2::DibujarIngresos() {
    GraficaDeIngresos g = GraficaIngresos(Filas(), Variable(), AUtf8(text2_->text()), AUtf8(text6_->text()),
                                          Twips(picture2_->width()), Twips(picture2_->height()),
                                          SeparadoresSistema(), MedidaLienzo(picture2_));
    if (g.Insuficiente) return Mensaje(MensajeInsuficiente);
    PintarGrafica(picture2_, g.Trazos);
}

// The first call saves both rectangles, hides the variable frame and spreads title and canvas
// across the whole width, the canvas filling the height below the title; raise puts them over the
// other frames. The second call restores the rectangles. Either way the graph is redrawn to the
// new size.
void ANALDEM2::AmpliarGrafica() {
    Lienzo* area = option2_[1]->isChecked() ? picture2_ : picture1_;
    if (!ampliada_) {
        tituloNormal_ = tituloGrafica_->geometry();
        areaNormal_ = area->geometry();
        marcoVariable_->hide();
        tituloGrafica_->setGeometry(0, 0, Pixeles(9600), tituloGrafica_->height());
        area->setGeometry(0, tituloGrafica_->height(), Pixeles(9600),
                          Pixeles(AltoVentana) - tituloGrafica_->height());
        area->raise();
        tituloGrafica_->raise();
        area->setFocus();
    } else {
        marcoVariable_->show();
        area->setGeometry(areaNormal_);
        tituloGrafica_->setGeometry(tituloNormal_);
    }
    ampliada_ = !ampliada_;
    if (area == picture1_)
        DibujarDemanda();
    else
        DibujarIngresos();
}

void ANALDEM2::Abrir() {
    if (!guarda_->PuedeSeguir()) return;
    const QString ruta = PedirFicheroAbrir(this, FiltroDemanda);
    if (ruta.isEmpty()) return;
    const std::string aviso = Cargar(ruta);
    // Guardado is called even when Cargar returns a warning or read nothing.
    guarda_->Guardado();
    if (!aviso.empty()) MostrarMensaje(this, DeUtf8(aviso));
}

// Puts what the file holds into the window, as far as it goes; returns the "incompleto" message.
std::string ANALDEM2::Cargar(const QString& ruta) {
    // Canvases and fields are cleared first, so no name or graph of the previous file survives a
    // short read.
    picture1_->Limpiar();
    picture2_->Limpiar();
    for (QLineEdit* campo : {text1_, text2_, text6_, potenciales_[0], potenciales_[1], potenciales_[2]})
        campo->clear();
    std::string bytes;
    if (!LeerFichero(AUtf8(ruta), bytes)) return std::string();
    const LecturaDemanda l = LeerDatosDemanda(bytes);
    if (!l.TipoLeido) return AvisoLectura(l);
    // The variable option is set before the name, so CambioNombre, which follows the name only for
    // another instrument, writes it into the header.
    option1_[l.OtroInstrumento ? 1 : 0]->setChecked(true);
    if (l.OtroInstrumento && l.NombreLeido) text1_->setText(DeUtf8(l.Nombre));
    if (l.NumObservaciones < 0) return AvisoLectura(l);
    // Runs CambioBarra when the count changes, clearing or opening rows.
    hScroll1_->setValue(l.NumObservaciones);
    for (int i = 1; i <= int(l.X.size()); ++i) {
        rejilla_->FijarTexto(i, 1, DeUtf8(TextoNumero(l.X[size_t(i - 1)])));
        rejilla_->FijarTexto(i, 2, DeUtf8(TextoNumero(l.Q[size_t(i - 1)])));
        // A previous estimate no longer fits the loaded data.
        rejilla_->FijarTexto(i, 3, QString());
    }
    // Only a complete file is drawn; the warning goes back to Abrir to show.
    if (l.Completa) ActualizarGrafica();
    return AvisoLectura(l);
}

DatosDemanda ANALDEM2::Datos() const { return {option1_[1]->isChecked(), AUtf8(text1_->text()), Filas()}; }

bool ANALDEM2::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, FiltroDemanda);
    // False on a cancelled dialog or a failed write, so the caller can hold back.
    if (ruta.isEmpty() || !GuardarFichero(this, ruta, EscribirDatosDemanda(Datos()))) return false;
    guarda_->Guardado();
    return true;
}

void ANALDEM2::Salir() {
    if (!guarda_->PuedeSeguir()) return;
    RestaurarMenu();
    close();
}

void ANALDEM2::closeEvent(QCloseEvent* evento) {
    // With the count at 0, ActualizarGrafica and DespuesDeElegirVariable do nothing while the
    // window closes.
    numObservaciones_ = 0;
    QWidget::closeEvent(evento);
}

// Every model fitted to the table with the potentials typed; a row chosen there is chosen here.
void ANALDEM2::AbrirComparacion() {
    EntradaEstimacion e;
    e.Filas = Filas();
    e.Variable = Variable();
    PotencialesModelos potencial;
    // The potential array is indexed by model number; only models with a field are filled.
    for (int k = ExponencialModificada; k < NumModelos; ++k)
        potencial[size_t(k)] = AUtf8(Potencial(k)->text());
    auto* ventana = new ComparacionDemanda(this, CompararModelos(e, potencial));
    connect(ventana, &ComparacionDemanda::ModeloElegido, this,
            [this](int k) { option3_[size_t(k)]->click(); });
    ventana->show();
}

std::vector<FilaDemanda> ANALDEM2::Filas() const {
    std::vector<FilaDemanda> filas;
    // Only counted rows, as raw UTF-8 text; parsing is left to the callers.
    for (int i = 1; i <= numObservaciones_; ++i)
        filas.push_back({AUtf8(rejilla_->Texto(i, 1)), AUtf8(rejilla_->Texto(i, 2))});
    return filas;
}

VariableExplicativa ANALDEM2::Variable() const { return {option1_[0]->isChecked(), AUtf8(text1_->text())}; }

void ANALDEM2::Mensaje(const std::string& texto) { MostrarMensaje(this, DeUtf8(texto)); }
