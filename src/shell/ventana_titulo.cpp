/*
 * Builds an exercise's title window from a DisenoTitulo: texts, square pictures, an options frame
 * and three buttons, all placed in twips. The window then either fills the screen or gets a fixed
 * size, and it is centred. The background is either a plain colour under white texts or a
 * gradient, which is repainted each time the window becomes active. The buttons lead to the
 * subclass's Continuar, the design's Ayuda callback, or back to the menu. The first focus goes to
 * CONTINUAR, the chosen option or the frame's first Tab stop.
 */
#include "shell/ventana_titulo.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// The first control of the frame that Tab stops at.
QWidget* PrimeraParada(QWidget* marco) {
    // Follows the focus chain from the frame for as long as the widgets are its descendants. If no
    // child accepts Tab focus, the frame itself is returned.
    for (QWidget* w = marco->nextInFocusChain(); marco->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) return w;
    return marco;
}

}  // namespace

VentanaTitulo::VentanaTitulo(const DisenoTitulo& diseno)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      degradado_(diseno.Degradado),
      conDegradado_(!diseno.Fondo.isValid()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(diseno.Caption);
    Inamovible(this);
    if (!conDegradado_) Colores(this, diseno.Fondo, Qt::white);
    resize(Pixeles(diseno.Ancho), Pixeles(diseno.Alto));
    for (const TextoTitulo& t : diseno.Textos)
        Rotulo(this, t.Texto, t.Fuente, t.Color, t.X, t.Y, t.Ancho, t.Alto);
    for (const DibujoTitulo& d : diseno.Dibujos)
        ColocarTwips(Imagen(this, d.Dibujo), d.X, d.Y, d.Lado, d.Lado);
    const MarcoTitulo& m = diseno.Marco;
    QWidget* marco = Colocar(CrearMarco(m), m.X, m.Y, m.Ancho, m.Alto);
    CrearBotones(diseno);
    // The buttons must exist before this call, since Enter and Esc are bound to CONTINUAR and
    // Salir.
    TeclasVentana(this, continuar_, salir_);

    if (diseno.PantallaCompleta) {
        new Redimensionador(this);
        PantallaCompleta(this);
    } else {
        setFixedSize(size());
    }
    CentrarFormulario(this);
    // The gradient is first painted here, after any full-screen resizing. changeEvent paints it
    // again on each activation.
    if (conDegradado_) PintarDegradado(this, degradado_[0], degradado_[1], degradado_[2]);
    if (diseno.FocoEnContinuar)
        continuar_->setFocus();
    else
        (m.Marcada >= 0 ? option1_[size_t(m.Marcada)] : PrimeraParada(marco))->setFocus();
}

// The exercise's own frame, or a group of options in bold white letters.
QWidget* VentanaTitulo::CrearMarco(const MarcoTitulo& m) {
    // The frame built by the exercise is reparented so that it is placed, shown and destroyed with
    // this window.
    if (m.Propio) {
        m.Propio->setParent(this);
        return m.Propio;
    }
    auto* grupo = new QGroupBox(m.Titulo, this);
    grupo->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Colorear(grupo, QPalette::WindowText, Qt::white);
    Colorear(grupo, QPalette::Base, Qt::white);  // white option circles, which a coloured window would tint
    // Options sit 300 twips in and 420 apart, from y 330. The third option (i = 2) lands at y
    // 1170.
    for (int i = 0; i < m.Opciones.size(); ++i)
        option1_.push_back(
            Colocar(new QRadioButton(m.Opciones[i], grupo), 300, 330 + i * 420, m.AnchoOpcion, 360));
    if (m.Marcada >= 0) option1_[size_t(m.Marcada)]->setChecked(true);
    return grupo;
}

// Created in Tab order, so that Tab goes from the frame through the buttons as the design lists them.
void VentanaTitulo::CrearBotones(const DisenoTitulo& diseno) {
    for (const BotonTitulo& b : diseno.Botones) {
        // Binds to the member that the button's action picks, so the design may list the three
        // buttons in any order.
        QPushButton*& boton = b.Accion == AccionTitulo::Continuar ? continuar_
                              : b.Accion == AccionTitulo::Ayuda   ? ayuda_
                                                                  : salir_;
        boton = Colocar(new QPushButton(b.Texto, this), b.X, b.Y, b.Ancho, b.Alto);
    }
    continuar_->setDefault(true);
    connect(continuar_, &QPushButton::clicked, this, [this] {
        // The window closes only when Continuar reports success; on false it stays open.
        if (Continuar()) close();
    });
    // The design's help callback is copied into the lambda, so it outlives the design. It receives
    // this window as the parent for the help.
    connect(ayuda_, &QPushButton::clicked, this, [this, ayuda = diseno.Ayuda] { ayuda(this); });
    connect(salir_, &QPushButton::clicked, this, [this] {
        RestaurarMenu();
        close();
    });
}

void VentanaTitulo::changeEvent(QEvent* evento) {
    // Repaints the gradient only when the window gains activation.
    if (conDegradado_ && evento->type() == QEvent::ActivationChange && isActiveWindow())
        PintarDegradado(this, degradado_[0], degradado_[1], degradado_[2]);
    QWidget::changeEvent(evento);
}
