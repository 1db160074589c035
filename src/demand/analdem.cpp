/*
 * Shows the demand exercise's title screen, then hands over to the work window ANALDEM2. The two
 * file-level pointers let MostrarUnica keep a single title screen and a single work window,
 * creating one through the given factory. Seguir, reached by a key, a click or the timer, opens
 * the work window before closing the title screen, which deletes itself on close.
 */
#include "demand/analdem.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "demand/analdem2.h"
#include "shell/dibujos.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// A QPointer becomes null once its window is deleted, and both windows delete themselves on close.
QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

void Imagen(QWidget* padre, const QPixmap& dibujo, int x, int y, int lado) {
    ColocarTwips(Imagen(padre, dibujo), x, y, lado, lado);
}

}  // namespace

ANALDEM::ANALDEM() : QWidget(nullptr, Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ANÁLISIS DE LA DEMANDA"));
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 40, QFont::Bold), Qt::white, 600, 480, 8400, 960);
    Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 26, QFont::Bold, true), QColor(255, 215, 80), 2400,
           1440, 4800, 660);
    Rotulo(this, QStringLiteral("ANÁLISIS DE LA DEMANDA "), QFont(sans, 28, QFont::Bold, true), Qt::yellow,
           300, 2700, 9000, 900);
    Imagen(this, DibujoBarras(QSize(400, 400)), 600, 3780, 1500);
    Imagen(this, DibujoSectores(QSize(400, 400)), 7500, 3780, 1500);
    Rotulo(this, TextoAutores, QFont(sans, 10, QFont::Bold), crema, 0, 5400, 9600, 300);
    Rotulo(this, TextoDepartamento, QFont(sans, 10), crema, 0, 5730, 9600, 300);
    Rotulo(this, QStringLiteral("Pulse cualquier tecla para seguir"), QFont(sans, 11, QFont::Normal, true),
           Qt::white, 0, 6540, 9600, 330);
    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    PintarDegradado(this, 0, 0, 1);

    timer1_->setInterval(15000);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &ANALDEM::Seguir);
    timer1_->start();
}

void ANALDEM::changeEvent(QEvent* evento) {
    // Repaints the gradient each time the window becomes the active one.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) PintarDegradado(this, 0, 0, 1);
    QWidget::changeEvent(evento);
}

void ANALDEM::keyPressEvent(QKeyEvent*) { Seguir(); }

void ANALDEM::mousePressEvent(QMouseEvent*) { Seguir(); }

void ANALDEM::Seguir() {
    // Stops the single-shot timer so that, after a key or a click, no pending timeout calls Seguir
    // again.
    timer1_->stop();
    MostrarUnica(trabajo, [] { return new ANALDEM2; });
    close();
}

void AbrirAnaldem() {
    // While the work window exists the menu brings it back rather than a new title screen.
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new ANALDEM; });
}
