/*
 * Builds the title screen on a 9600 × 7200 twip design. A 10 ms timer moves the glass from left to
 * right, and the segmented market shows while the glass is in the right-hand part of its way.
 * After the sixth pass, or on any key or click, the timer stops and every picture and label built
 * in the constructor is hidden except the title and the credits line. The work window then opens
 * over the screen, which stays as its parent. AbrirSegmentacion keeps one title screen and brings
 * forward a work window that is already open.
 */
#include "segmentation/segini.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "segmentation/dibujos_segmentacion.h"
#include "segmentation/segmentar.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// Becomes null by itself once the title window, deleted on close, is gone.
QPointer<QWidget> titulo;

QLabel* Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color, int x, int y,
               int ancho, int alto) {
    return Colocar(Rotulo(padre, texto, fuente, color), x, y, ancho, alto);
}

QLabel* Imagen(QWidget* padre, const QPixmap& dibujo, int x, int y, int ancho, int alto) {
    return Colocar(Imagen(padre, dibujo), x, y, ancho, alto);
}

// The glass runs from 1000 to 7600 twips of the 9600-twip design, 120 twips a tick.
constexpr int InicioLupa = 1000, FinLupa = 7600, PasoLupa = 120, AltoLupa = 5040, LadoLupa = 600;

}  // namespace

SegIni::SegIni() : QWidget(nullptr, Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SEGMENTACIÓN DEL MERCADO"));
    Colores(this, QColor(0, 80, 40), Qt::white);
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    Rotulo(this, QStringLiteral("SEGMENTACIÓN DEL MERCADO"), QFont(serif, 26, QFont::Bold, true), Qt::yellow,
           0, 480, 9600, 900);
    sinSegmentar_ = Imagen(this, DibujoMercado(QSize(360, 300), false), 900, 1740, 2700, 2250);
    rotuloSinSegmentar_ = Rotulo(this, QStringLiteral("MERCADO SIN SEGMENTAR"), QFont(sans, 11, QFont::Bold),
                                 crema, 600, 4080, 3300, 330);
    marco_ = Colocar(new QLabel(this), 5940, 1680, 2820, 2370);
    marco_->setFrameStyle(QFrame::Box | QFrame::Plain);
    marco_->setLineWidth(2);
    Colores(marco_, QColor(0, 60, 30), crema);
    segmentado_ = Imagen(this, DibujoMercado(QSize(360, 300), true), 6000, 1740, 2700, 2250);
    rotuloSegmentado_ = Rotulo(this, QStringLiteral("MERCADO SEGMENTADO"), QFont(sans, 11, QFont::Bold),
                               crema, 5700, 4080, 3300, 330);
    lupa_ = Imagen(this, DibujoLupa(QSize(120, 120)), InicioLupa, AltoLupa, LadoLupa, LadoLupa);
    indicacion_ = Rotulo(this, QStringLiteral("Pulse cualquier tecla para seguir"),
                         QFont(sans, 11, QFont::Normal, true), Qt::white, 0, 6000, 9600, 330);
    Rotulo(this, TextoAutores + QStringLiteral(" · ") + TextoDepartamento, QFont(sans, 9), crema, 0, 6720,
           9600, 300);
    // The segmented market starts hidden; the timer reveals it.
    segmentado_->hide();
    rotuloSegmentado_->hide();

    new Redimensionador(this);
    PantallaCompleta(this);
    // Twip positions are scaled by the screen width over the 9600-twip design: a screen 19200
    // twips wide gives factor 2 and starts the glass at 2000. The step PasoLupa is not scaled.
    factorPantalla_ = Twips(TamanoPantalla().width()) / 9600.0;
    CentrarFormulario(this);
    x_ = (int)(InicioLupa * factorPantalla_);
    timer1_->setInterval(10);
    connect(timer1_, &QTimer::timeout, this, &SegIni::Timer1Tick);
    timer1_->start();
}

void SegIni::Timer1Tick() {
    x_ += PasoLupa;
    // The segmented picture shows while the glass lies between 4000 and 7700 scaled twips.
    const bool visible = 4000 * factorPantalla_ <= x_ && x_ < 7700 * factorPantalla_;
    // Past the end the glass jumps back and the picture hides. The count reaches 6 on the sixth
    // wrap, and 6 > 5 ends the animation.
    if (x_ > FinLupa * factorPantalla_) {
        x_ = (int)(InicioLupa * factorPantalla_);
        segmentado_->hide();
        rotuloSegmentado_->hide();
        if (++numPasadas_ > 5) return Seguir();
    } else {
        segmentado_->setVisible(visible);
        rotuloSegmentado_->setVisible(visible);
    }
    // The glass moves only horizontally; x_ is kept in twips and converted to pixels here.
    lupa_->move(Pixeles(x_), lupa_->y());
}

void SegIni::keyPressEvent(QKeyEvent*) { Seguir(); }

void SegIni::mousePressEvent(QMouseEvent*) { Seguir(); }

void SegIni::Seguir() {
    // The timer stops first so that no later tick shows a hidden label again.
    timer1_->stop();
    for (QWidget* w :
         {sinSegmentar_, rotuloSinSegmentar_, marco_, segmentado_, rotuloSegmentado_, lupa_, indicacion_})
        w->hide();
    // The title window stays open, emptied, as the parent of the work window.
    AbrirSegmentar(this);
}

void AbrirSegmentacion() {
    // Creates the title screen through the factory or brings back the existing one. Any work
    // window already open is then brought forward too.
    MostrarUnica(titulo, [] { return new SegIni; });
    MostrarSegmentarAbierta();
}
