/*
 * Runs a visit to the review questions from a frameless title window. The constructor builds the
 * labels and creates the chapter window without showing it. It reads MUS.DAT, plays music when the
 * value is 1, and starts a 500 ms slogan timer and a 20-second single-shot timer. A key, a click
 * or that timeout calls Seguir, which shows the chapter window and hides the title. When the
 * chapter window emits Despedida, the title returns with a blinking farewell, and the next key or
 * click closes it. AbrirPreguntas keeps to one visit at a time.
 */
#include "quiz/mktest00.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "quiz/mktest0.h"
#include "shell/dibujos.h"
#include "shell/moduej.h"
#include "shell/reproductor.h"
#include "shell/rotulos.h"
#include "shell/rutas.h"

namespace {

// Creates a colored frame at a twip rectangle; the Window palette color is painted only because
// autoFillBackground is on.
QFrame* Panel(QWidget* padre, const QColor& color, int x, int y, int ancho, int alto) {
    auto* p = new QFrame(padre);
    p->setAutoFillBackground(true);
    QPalette paleta = p->palette();
    paleta.setColor(QPalette::Window, color);
    p->setPalette(paleta);
    ColocarTwips(p, x, y, ancho, alto);
    return p;
}

}  // namespace

MKTEST00::MKTEST00()
    : QWidget(nullptr, Qt::FramelessWindowHint),
      capitulos_(new Mktest0),
      lemas_(new QTimer(this)),
      espera_(new QTimer(this)),
      parpadeo_(new QTimer(this)),
      reproductor_(new Reproductor(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PREGUNTAS DE REVISIÓN"));
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200), amarillo(255, 215, 80);

    ColocarTwips(Imagen(this, DibujoDiana(QSize(300, 300))), 240, 240, 1200, 1200);
    ColocarTwips(Imagen(this, DibujoBarras(QSize(400, 400))), 7920, 240, 1440, 1440);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 48, QFont::Bold), Qt::white, 600, 360, 8400, 1140);
    Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 30, QFont::Bold, true), amarillo, 2400, 1440, 4800,
           780);
    // The dark panel lies 120 twips right of and below the light one and is created first, so the
    // light panel covers it and it shows as a shadow.
    Panel(this, QColor(0, 0, 40), 2040, 2640, 5760, 1080);
    QFrame* panel = Panel(this, QColor(250, 245, 225), 1920, 2520, 5760, 1080);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    Rotulo(panel, QStringLiteral("PREGUNTAS DE REVISIÓN"), QFont(sans, 20, QFont::Bold), QColor(0, 64, 128),
           0, 0, 5760, 1080);
    lema1_ = Rotulo(this, QStringLiteral("Compruebe sus conocimientos"), QFont(sans, 20, QFont::Bold, true),
                    Qt::yellow, 600, 4020, 8400, 600);
    lema2_ = Rotulo(this, DeUtf8("¡Demuestre lo que sabe!"), QFont(sans, 20, QFont::Bold, true), Qt::yellow,
                    600, 4680, 8400, 600);
    hastaPronto_ = Rotulo(this, DeUtf8("¡Hasta pronto!"), QFont(serif, 36, QFont::Bold, true), Qt::yellow,
                          600, 4020, 8400, 1260);
    for (QLabel* l : {lema1_, lema2_, hastaPronto_}) l->hide();
    Rotulo(this, TextoAutores, QFont(sans, 10, QFont::Bold), crema, 0, 5580, 9600, 300);
    Rotulo(this, TextoDepartamento, QFont(sans, 10), crema, 0, 5910, 9600, 300);
    pie_ = Rotulo(this, QStringLiteral("Pulse cualquier tecla para seguir"),
                  QFont(sans, 12, QFont::Normal, true), Qt::white, 0, 6600, 9600, 360);
    new Redimensionador(this);
    PantallaCompleta(this);
    PintarDegradado(this, 0, 1, 2);

    // Read once: the chapter window's box is set from this value, and the music plays only when it
    // is exactly 1.
    const int musica = LeerMusica();
    capitulos_->FijarMusica(musica);
    connect(capitulos_, &Mktest0::Despedida, this, &MKTEST00::Despedida);
    // The chapter window closed from its frame ends the visit as well.
    connect(capitulos_, &QObject::destroyed, this, &QWidget::close);
    reproductor_->Preparar(Reproductor::Tipo::Onda);
    if (musica == 1) {
        reproductor_->Abrir(RutaDatos(QStringLiteral("symphn5.WAV")));
        reproductor_->Reproducir();
    }

    lemas_->setInterval(500);
    connect(lemas_, &QTimer::timeout, this, &MKTEST00::ContarLema);
    espera_->setInterval(20000);
    espera_->setSingleShot(true);
    connect(espera_, &QTimer::timeout, this, &MKTEST00::Seguir);
    parpadeo_->setInterval(700);
    connect(parpadeo_, &QTimer::timeout, this,
            [this] { hastaPronto_->setVisible(!hastaPronto_->isVisible()); });
    lemas_->start();
    espera_->start();
}

// The chapter window has no parent, so it is closed here; the QPointer is null when that window is
// already gone.
MKTEST00::~MKTEST00() {
    if (capitulos_) capitulos_->close();
}

Mktest0* MKTEST00::Capitulos() const { return capitulos_; }

void MKTEST00::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) PintarDegradado(this, 0, 1, 2);
    QWidget::changeEvent(evento);
}

void MKTEST00::keyPressEvent(QKeyEvent*) { Seguir(); }

void MKTEST00::mousePressEvent(QMouseEvent*) { Seguir(); }

// Counts 500 ms ticks: lema1 appears on the second tick, when contador_ is 1 (about 1 s), and
// lema2 on the seventh, when the count reaches 7 (about 3.5 s); later ticks only raise the count.
void MKTEST00::ContarLema() {
    if (contador_ == 1) lema1_->show();
    if (++contador_ == 7) lema2_->show();
}

// Once marca_ is set, the farewell is on screen and a key or click ends the visit; close then
// deletes the window through WA_DeleteOnClose. Before that the title is only hidden, not closed,
// so it survives to show the farewell.
void MKTEST00::Seguir() {
    if (!marca_.isEmpty()) {
        close();
        return;
    }
    reproductor_->Detener();
    reproductor_->Cerrar();
    espera_->stop();
    lemas_->stop();
    lema1_->hide();
    lema2_->hide();
    if (capitulos_) {
        capitulos_->show();
        capitulos_->activateWindow();
    }
    hide();
}

// Seguir tests only whether marca_ is empty; show, raise and activateWindow bring the hidden title
// back in front of the chapter window.
void MKTEST00::Despedida() {
    hastaPronto_->show();
    parpadeo_->start();
    marca_ = QStringLiteral("SI");
    pie_->setText(QStringLiteral("Pulse cualquier tecla para salir"));
    show();
    raise();
    activateWindow();
}

void AbrirPreguntas() {
    // The function-local QPointer holds the application's one title window and becomes null when
    // the closed window is deleted, so the next call starts a new visit.
    static QPointer<MKTEST00> titulo;
    if (titulo) {
        // A visit is in progress: the window the user was working in comes back to the front.
        QWidget* w = titulo->isVisible() ? titulo.data() : nullptr;
        if (!w && titulo->Capitulos()) w = titulo->Capitulos()->VentanaDelante();
        if (w) {
            w->raise();
            w->activateWindow();
        }
        return;
    }
    // The window that was active before the visit is reactivated when the title window is
    // destroyed, if the captured QPointer shows it still exists.
    QPointer<QWidget> inicio = QApplication::activeWindow();
    titulo = new MKTEST00;
    QObject::connect(titulo, &QObject::destroyed, [inicio] {
        if (!inicio) return;
        inicio->raise();
        inicio->activateWindow();
    });
    titulo->show();
    titulo->activateWindow();
}
