/*
 * Builds the break-even window in Qt and keeps it in step with its PuntoMuerto model. Each user
 * action calls one model verb and passes the returned messages to Mostrar. The actions are
 * CALCULAR, opening or closing the sensitivity frame, and moving a spin control. Mostrar copies
 * the simulated values and gauges on every call. It refills the result, the table and the graph
 * only when the model's calculation count has grown. The sensitivity frame takes the place of the
 * input frame, the result frame and the sensitivity button, which stay hidden while it is open.
 */
#include "breakeven/puntomue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "breakeven/ayuda_punto_muerto.h"
#include "shell/campo_digitos.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/inamovible.h"
#include "shell/lienzo.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"

namespace {

// The open window, handed to MostrarUnica; QPointer clears it when the window is deleted on close.
QPointer<QWidget> abierta;

const QColor RojoOscuro(128, 0, 0);
const QColor AmarilloClaro(255, 255, 192);
constexpr int AnchoCliente = 9825, AltoCliente = 7875;

// Dark arrows and texts on the light controls that sit on the dark red background (a gauge's
// percentage too, on its filled part and on its empty part alike).
void TextoOscuro(QWidget* w) {
    for (auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText})
        Colorear(w, papel, Qt::black);
}

}  // namespace

PUNTOMUE::PUNTOMUE(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    // Closing deletes the window, which is what clears abierta.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MARKETING:  FIJACIÓN DEL PRECIO - ANÁLISIS DEL PUNTO MUERTO"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setAutoFillBackground(true);
    Colorear(this, QPalette::Window, RojoOscuro);
    Colorear(this, QPalette::WindowText, Qt::white);
    // The separators are set before any calculation, so the first result and table already use
    // them.
    pm_.FijarSeparadores(SeparadoresSistema());

    // cubiertos_ lists what the sensitivity frame hides. The frame spans 120 to 5040 vertically,
    // covering the input frame (120–2220), the result frame (2340–4440) and the button
    // (4560–5040).
    cubiertos_[0] = Colocar(CrearMarcoEntrada(), 120, 120, 2640, 2100);
    cubiertos_[1] = Colocar(CrearMarcoPuntoMuerto(), 120, 2340, 2640, 2100);
    sensibilidad_ =
        Colocar(new QPushButton(QStringLiteral("ANÁLISIS DE SENSIBILIDAD"), this), 120, 4560, 2640, 480);
    // It stays disabled until the first successful calculation, when Mostrar enables it from
    // SensibilidadDisponible.
    sensibilidad_->setEnabled(false);
    cubiertos_[2] = sensibilidad_;
    connect(sensibilidad_, &QPushButton::clicked, this, &PUNTOMUE::AbrirSensibilidad);
    marcoSensibilidad_ = Colocar(CrearMarcoSensibilidad(), 120, 120, 2640, 4920);
    marcoSensibilidad_->hide();

    QLabel* barra =
        Rotulo(this, QStringLiteral("REPRESENTACIÓN GRÁFICA"), 2880, 120, 6825, 300, Qt::AlignCenter);
    barra->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    barra->setAutoFillBackground(true);
    Colorear(barra, QPalette::Window, QColor(0, 0, 128));
    // The canvas has the graph area's size, so the coordinates of a DibujoPM land on it unchanged.
    picture1_ = Colocar(new Lienzo(this), 2880, 420, int(AnchoAreaPM), int(AltoAreaPM));
    picture1_->setAccessibleName(QStringLiteral("Representación gráfica"));
    picture1_->FijarColorFondo(AmarilloClaro);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.4);
    picture1_->FijarFuente(arial);
    Colorear(picture1_, QPalette::WindowText, Qt::black);
    Rotulo(picture1_, QStringLiteral("INGRESOS/ COSTES"), 30, 30, 1080, 480, Qt::AlignLeft | Qt::AlignTop)
        ->setWordWrap(true);
    Rotulo(picture1_, QStringLiteral("CANTIDAD"), 0, int(AltoAreaPM) - 255, int(AnchoAreaPM), 240,
           Qt::AlignCenter);
    CrearTabla();

    // A&yuda, &Imprimir, E&xportar… (the graph or the table) and &Salir, one under another.
    const auto boton = [](QPushButton* b, int i) { return Colocar(b, 420, 5700 + i * 540, 2040, 420); };
    ayuda_ = boton(new QPushButton(QStringLiteral("A&yuda"), this), 0);
    imprimir_ = boton(new QPushButton(QStringLiteral("&Imprimir"), this), 1);
    // The export button gets callbacks, so the canvas and the grid rows are read when exporting,
    // not now.
    boton(BotonExportar(this, {[this] { return picture1_; }, [this] { return FilasRejilla(*grid1_); }}), 2);
    salir_ = boton(new QPushButton(QStringLiteral("&Salir"), this), 3);
    connect(ayuda_, &QPushButton::clicked, this,
            [this] { MostrarAyuda(this, DeUtf8(TituloAyudaPuntoMuerto), DeUtf8(TextoAyudaPuntoMuerto())); });
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimirPantalla(this); });
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, salir_);

    setFixedSize(Pixeles(AnchoCliente), Pixeles(AltoCliente));
    CentrarFormulario(this);
    // Before any calculation the canvas shows only the light grey frame.
    Pintar(MarcoVacioPM());
}

QGroupBox* PUNTOMUE::CrearMarcoEntrada() {
    auto* marco = new QGroupBox(QStringLiteral(" Entrada de datos "), this);
    const char* const rotulos[3] = {"Precio de venta unitario", "Coste variable unitario",
                                    "Costes fijos totales"};
    for (int k = 0; k < 3; ++k) {
        Rotulo(marco, DeUtf8(rotulos[k]), 150, 300 + k * 600, 2340, 240);
        // Each box sits 240 below its label; the rows are 600 apart.
        text1_[k] = Colocar(new CampoDigitos(marco), 1200, 540 + k * 600, 1260, 285);
        text1_[k]->setAlignment(Qt::AlignRight);
    }
    return marco;
}

QGroupBox* PUNTOMUE::CrearMarcoPuntoMuerto() {
    auto* marco = new QGroupBox(QStringLiteral(" PUNTO MUERTO "), this);
    // It stays empty until Mostrar writes the first result.
    label2_ = Rotulo(marco, QString(), 240, 330, 2160, 600, Qt::AlignCenter);
    label2_->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    label2_->setAutoFillBackground(true);
    label2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Colorear(label2_, QPalette::Window, Qt::yellow);
    Colorear(label2_, QPalette::WindowText, Qt::red);
    Rotulo(marco, QStringLiteral("Unidades"), 240, 960, 2160, 240, Qt::AlignCenter);
    calcular_ = Colocar(new QPushButton(QStringLiteral("CALCULAR"), marco), 540, 1380, 1560, 450);
    connect(calcular_, &QPushButton::clicked, this, &PUNTOMUE::Calcular);
    return marco;
}

QGroupBox* PUNTOMUE::CrearMarcoSensibilidad() {
    auto* marco = new QGroupBox(QStringLiteral("ANÁLISIS DE SENSIBILIDAD"), this);
    marco->setAutoFillBackground(true);
    QFont negrita = font();
    negrita.setBold(true);
    marco->setFont(negrita);
    Rotulo(marco, QStringLiteral("% de variación en ..."), 120, 270, 2400, 240);
    const char* const titulos[3] = {"   Precio de venta unitario  ", "     Coste variable unitario  ",
                                    "         Costes fijos totales     "};
    for (Magnitud m : {Precio, CosteVar, Fijos})
        Colocar(CrearSubmarco(marco, m, DeUtf8(titulos[m])), 90, 540 + m * 1320, 2460, 1260);
    cerrar_ = Colocar(new QPushButton(QStringLiteral("Cerrar"), marco), 720, 4470, 1200, 390);
    connect(cerrar_, &QPushButton::clicked, this, &PUNTOMUE::CerrarSensibilidad);
    return marco;
}

QGroupBox* PUNTOMUE::CrearSubmarco(QWidget* padre, Magnitud m, const QString& titulo) {
    auto* marco = new QGroupBox(titulo, padre);
    marco->setFont(font());
    for (auto [signo, x] : {std::pair{"-", 90}, std::pair{"+", 2190}})
        Colorear(Rotulo(marco, DeUtf8(signo), x, 300, 180, 285, Qt::AlignCenter), QPalette::WindowText,
                 Qt::yellow);
    Spin* spin = Colocar(new Spin(Qt::Horizontal, marco), 300, 300, 1860, 285);
    spin->FijarMinimo(PorcentajeMinimo);
    spin->FijarMaximo(PorcentajeMaximo);
    TextoOscuro(spin);
    spins_[m] = spin;
    // Every spin change goes through CambioPorcentaje, which ignores changes made while
    // sincronizando_ is set.
    connect(spin, &Spin::Cambio, this, [this, m](int v) { CambioPorcentaje(m, v); });
    for (bool aumento : {false, true}) {
        // The decrease gauge sits at 120 and the increase gauge at 1260; both start disabled and
        // empty.
        auto* g = Colocar(new QProgressBar(marco), aumento ? 1260 : 120, 660, 1080, 225);
        g->setRange(0, 100);
        g->setValue(0);
        g->setFormat(QStringLiteral("%p %"));
        TextoOscuro(g);
        g->setInvertedAppearance(!aumento);  // a decrease fills from the right
        g->setEnabled(false);
        indicadores_[m][aumento] = g;
    }
    Rotulo(marco, QStringLiteral("Simulado"), 120, 945, 1020, 285);
    simulados_[m] = Colocar(new QLineEdit(marco), 1200, 930, 1140, 285);
    simulados_[m]->setAlignment(Qt::AlignRight);
    simulados_[m]->setReadOnly(true);
    return marco;
}

void PUNTOMUE::CrearTabla() {
    grid1_ = Colocar(new Rejilla(this), 2880, 5235, int(AnchoAreaPM), 2520);
    grid1_->setAccessibleName(QStringLiteral("Tabla de ingresos y costes"));
    // One fixed header row plus one row per point.
    grid1_->FijarFilas(NumPuntos + 1);
    grid1_->FijarColumnas(5);
    grid1_->FijarFilasFijas(1);
    grid1_->FijarColumnasFijas(0);
    grid1_->FijarAltoFilas(240);
    // The first column is 420 twips narrower than the other four, which share the rest.
    const int otras = (int(AnchoAreaPM) - 2 * Twips(grid1_->frameWidth()) + 420) / 5;
    grid1_->FijarAnchoColumna(0, otras - 420);
    const char* const titulos[5] = {"Cantidad", "Ingresos", "Ctes. variables", "Costes totales",
                                    "Beneficios"};
    for (int c = 0; c < 5; ++c) {
        if (c > 0) grid1_->FijarAnchoColumna(c, otras);
        grid1_->FijarAlineacionFijas(c, Qt::AlignCenter);
        grid1_->FijarAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
        grid1_->FijarTexto(0, c, DeUtf8(titulos[c]));
    }
}

void PUNTOMUE::Calcular() {
    std::array<std::string, 3> cajas;
    for (int k = 0; k < 3; ++k) cajas[size_t(k)] = text1_[size_t(k)]->text().toStdString();
    Mostrar(pm_.Calcular(cajas));
}

void PUNTOMUE::AbrirSensibilidad() {
    // Focus is read before hiding, since hiding the focused button moves the focus elsewhere.
    const bool conFoco = sensibilidad_->hasFocus();
    for (QWidget* c : cubiertos_) c->hide();
    marcoSensibilidad_->show();
    if (conFoco) spins_[Precio]->setFocus();
    // The frame appears before the model's three recalculations and any message boxes they raise.
    repaint();
    std::vector<Aviso> avisos = pm_.AbrirSensibilidad();
    // The model has already run the three changes at 0 %. Any Cambio emitted while the spins are
    // reset is ignored, so they are not applied twice.
    sincronizando_ = true;
    for (Spin* s : spins_) s->FijarValor(0);
    sincronizando_ = false;
    Mostrar(avisos);
}

void PUNTOMUE::CambioPorcentaje(Magnitud m, int valor) {
    if (!sincronizando_) Mostrar(pm_.CambiarPorcentaje(m, valor));
}

void PUNTOMUE::CerrarSensibilidad() {
    // Focus is read before hiding the frame, which would otherwise take the focus away.
    const bool conFoco = marcoSensibilidad_->isAncestorOf(QApplication::focusWidget());
    marcoSensibilidad_->hide();
    for (QWidget* c : cubiertos_) c->show();
    if (conFoco) sensibilidad_->setFocus();
    // The model keeps the last values; the next CALCULAR reads the boxes again.
    pm_.CerrarSensibilidad();
}

void PUNTOMUE::Mostrar(const std::vector<Aviso>& avisos) {
    for (Magnitud m : {Precio, CosteVar, Fijos}) {
        simulados_[m]->setText(DeUtf8(pm_.Simulado(m)));
        const Indicadores& g = pm_.Indicador(m);
        indicadores_[m][0]->setValue(g.Izquierdo);
        indicadores_[m][0]->setEnabled(g.IzquierdoActivo);
        indicadores_[m][1]->setValue(g.Derecho);
        indicadores_[m][1]->setEnabled(g.DerechoActivo);
    }
    // The result, table and graph refresh only after a new successful calculation; a failure
    // leaves the previous ones on screen.
    if (pm_.Calculos() != calculosMostrados_) {
        calculosMostrados_ = pm_.Calculos();
        label2_->setText(DeUtf8(pm_.Resultado()));
        for (int i = 0; i < NumPuntos; ++i)
            for (int c = 0; c < 5; ++c)
                grid1_->FijarTexto(i + 1, c, DeUtf8(pm_.Tabla()[size_t(i)][size_t(c)]));
        // Grid row 5 holds index 4, the break-even quantity, so that row is highlighted and made
        // current.
        grid1_->FijarColorFondo(Rango(5, 0, 5, 4), QColor(0, 255, 255));
        grid1_->FijarCeldaActual(5, 0);
        // While the sensitivity frame is open the focus stays on the spin control being changed.
        if (!marcoSensibilidad_->isVisible()) grid1_->setFocus();
        Grafica();
        sensibilidad_->setEnabled(pm_.SensibilidadDisponible());
    }
    for (const Aviso& a : avisos) {
        MostrarMensaje(this, DeUtf8(a.Mensaje));
        // Sensitivity messages carry -1, so the focus stays on the spin control; input messages
        // send it to their box.
        if (a.Foco >= 0) text1_[size_t(a.Foco)]->setFocus();
    }
    // Repainting after the message boxes redraws what they covered.
    if (!avisos.empty()) repaint();
}

// The system separators are read again at each drawing.
void PUNTOMUE::Grafica() { Pintar(GraficaPuntoMuerto(pm_.Puntos(), SeparadoresSistema())); }

void PUNTOMUE::Pintar(const DibujoPM& dibujo) {
    // The canvas is cleared first, so successive drawings do not pile up.
    picture1_->Limpiar();
    for (const TrazoPM& t : dibujo) {
        // Colour, width and style are set for every stroke, texts included, since one stroke's
        // settings would otherwise carry over to the next.
        picture1_->FijarColor(QColor(t.Color.R, t.Color.G, t.Color.B));
        picture1_->FijarGrosor(t.Grosor);
        picture1_->FijarEstilo(t.Discontinua ? Qt::DashLine : Qt::SolidLine);
        if (t.EsTexto)
            picture1_->Escribir(t.X1, t.Y1, DeUtf8(t.Texto));
        else
            picture1_->Linea(t.X1, t.Y1, t.X2, t.Y2);
    }
}

void PUNTOMUE::closeEvent(QCloseEvent* evento) {
    // The main menu is restored before the close is accepted and the window deleted.
    RestaurarMenu();
    evento->accept();
}

void AbrirPuntomue() {
    MostrarUnica(abierta, [] { return new PUNTOMUE; });
}
