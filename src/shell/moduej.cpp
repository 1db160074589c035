/*
 * Converts the twips used in window design to pixels, places and centres windows, paints a banded
 * background gradient, scales a window's controls with its size, maps Enter and Esc to buttons,
 * and prints the screen. The gradient painter, the resizer and the key handler are each a QObject
 * child of the window installed as its event filter, so they live and die with it. The gradient
 * painter is found again among the window's children, so repeated calls reuse one. The printing
 * functions pump events between steps and stop if the window has gone meanwhile.
 */
#include "shell/moduej.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "shell/dialogos.h"
#include "shell/redondeo.h"

// Rounds to the nearest pixel: 960 twips / 15 = 64 px, and 7 twips / 15 ≈ 0.47 gives 0.
int Pixeles(int twips) { return qRound(twips / double(TwipsPorPixel)); }
int Twips(int pixeles) { return pixeles * TwipsPorPixel; }

QRect RectTwips(int izquierda, int arriba, int ancho, int alto) {
    return QRect(Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto));
}

void ColocarTwips(QWidget* control, int izquierda, int arriba, int ancho, int alto) {
    control->setGeometry(RectTwips(izquierda, arriba, ancho, alto));
}

QSize TamanoPantalla() { return QGuiApplication::primaryScreen()->size(); }

void CentrarFormulario(QWidget* ventana) {
    const QSize pantalla = TamanoPantalla();
    const QSize exterior = ventana->frameGeometry().size();
    // Works in twips and converts back: a 1920 px screen and a 1000 px frame give (28800 − 15000)
    // / 2 = 6900 twips, which is 460 px.
    const float arriba = (Twips(pantalla.height()) - Twips(exterior.height())) / 2.0f;
    const float izquierda = (Twips(pantalla.width()) - Twips(exterior.width())) / 2.0f;
    ventana->move(Pixeles(qRound(izquierda)), Pixeles(qRound(arriba)));
}

QList<BandaDegradado> CalcularDegradado(QSize pantalla, int factorRojo, int factorVerde, int factorAzul) {
    const int alto = pantalla.height();
    const int anchoTwips = Twips(pantalla.width());
    // Band height is the screen height over 64, plus 0.5, rounded half-to-even: 1080 px gives
    // 16.875 + 0.5 = 17.375, which rounds to 17.
    const int banda = int(RedondeoPar(alto / 64.0 + 0.5));
    QList<BandaDegradado> bandas;
    if (alto <= 0 || banda <= 0) return bandas;
    for (int e = 0; e <= alto; e += banda) {
        // The intensity runs from 10 at the top to 255 at the bottom: e = 0 gives 250 − 240 = 10,
        // and e = alto gives 250 − (−5) = 255. Each component is that times its factor, capped at
        // 255.
        const int f = std::max(0, 250 - int(RedondeoPar(240 - 245.0 * e / alto)));
        const auto componente = [f](int factor) { return std::min(255, f * factor); };
        // Each band starts 2 px above e and ends 3 px past the next band's start, so neighbours
        // overlap and leave no gap. The right edge takes the screen width converted to twips.
        bandas.append({-2, e - 2, anchoTwips + 2, e + banda + 3,
                       QColor(componente(factorRojo), componente(factorVerde), componente(factorAzul))});
    }
    return bandas;
}

namespace {

// Paints the gradient on the window's paint events, before the window paints anything else,
// so the controls stay on top of it.
class PintorDegradado : public QObject {
public:
    // As the window's event filter, it sees the paint event before the window's own paintEvent.
    explicit PintorDegradado(QWidget* ventana) : QObject(ventana) { ventana->installEventFilter(this); }
    QList<BandaDegradado> Bandas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto == parent()) {
            QPainter pintor(static_cast<QWidget*>(objeto));
            for (const BandaDegradado& b : std::as_const(Bandas))
                pintor.fillRect(QRect(QPoint(b.Izquierda, b.Arriba), QPoint(b.Derecha, b.Abajo)), b.Color);
        }
        // Returning false lets the window paint normally on top of the bands.
        return false;
    }
};

// Finds the painter attached by an earlier PintarDegradado, so a window never gets two.
PintorDegradado* PintorDe(const QWidget* ventana) {
    for (QObject* hijo : ventana->children())
        if (auto* pintor = dynamic_cast<PintorDegradado*>(hijo)) return pintor;
    return nullptr;
}

}  // namespace

void PintarDegradado(QWidget* ventana, int factorRojo, int factorVerde, int factorAzul) {
    PintorDegradado* pintor = PintorDe(ventana);
    if (!pintor) pintor = new PintorDegradado(ventana);
    // The bands follow the screen's size, not the window's.
    pintor->Bandas = CalcularDegradado(TamanoPantalla(), factorRojo, factorVerde, factorAzul);
    ventana->update();
}

QList<BandaDegradado> BandasDegradado(const QWidget* ventana) {
    const PintorDegradado* pintor = PintorDe(ventana);
    return pintor ? pintor->Bandas : QList<BandaDegradado>();
}

namespace {

// Compound controls keep their inner widgets to themselves: the resizer scales them as a whole.
bool EsContenedor(const QWidget* w) {
    // A widget of none of these kinds has its children registered one by one. A scroll area, spin
    // box, combo box, tab widget, slider or button is scaled only as a whole.
    return !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QAbstractSpinBox*>(w) &&
           !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QTabWidget*>(w) &&
           !qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QAbstractButton*>(w);
}

bool EnLayout(const QWidget* w) {
    const QWidget* padre = w->parentWidget();
    // A widget placed by its parent's layout keeps the layout's geometry; Escalar then changes
    // only its font.
    return padre && padre->layout() && padre->layout()->indexOf(w) >= 0;
}

}  // namespace

Redimensionador::Redimensionador(QWidget* ventana)
    : QObject(ventana), ventana_(ventana), tamanoDiseno_(ventana->size()) {
    RegistrarArbol(ventana);
    ventana->installEventFilter(this);
}

void Redimensionador::RegistrarArbol(QWidget* raiz) {
    if (!EsContenedor(raiz)) return;
    for (QObject* objeto : raiz->children()) {
        auto* control = qobject_cast<QWidget*>(objeto);
        // Child windows, such as dialogs parented here, are not registered and do not scale with
        // this window.
        if (control && !control->isWindow()) Anotar(control);
    }
}

void Redimensionador::Anotar(QWidget* control) {
    const QFont fuente = control->font();
    controles_.append({control, control->geometry(), fuente.pointSizeF(), fuente.pixelSize()});
    // Dropping the entry when the control is destroyed keeps Escalar from touching a deleted
    // widget.
    connect(control, &QObject::destroyed, this, [this, control] {
        controles_.removeIf([control](const Diseno& d) { return d.Control == control; });
    });
    RegistrarArbol(control);
}

bool Redimensionador::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_ && evento->type() == QEvent::Resize) Escalar();
    return false;
}

void Redimensionador::Escalar() {
    // An empty design size would divide by zero.
    if (tamanoDiseno_.isEmpty()) return;
    const double sx = double(ventana_->width()) / tamanoDiseno_.width();
    const double sy = double(ventana_->height()) / tamanoDiseno_.height();
    // Fonts take the smaller factor, so text still fits when the window stretches more one way: an
    // 800×600 design shown at 1600×900 gives sx = 2 and sy = 1.5, so fonts grow × 1.5.
    const double sf = std::min(sx, sy);
    for (const Diseno& d : std::as_const(controles_)) {
        if (!EnLayout(d.Control)) {
            const QRect& g = d.Geometria;
            // Both edges are scaled from the stored design and the size is their difference, so
            // adjoining controls keep a shared edge. Starting from the design each time lets no
            // rounding error build up.
            const int izquierda = qRound(g.x() * sx), arriba = qRound(g.y() * sy);
            d.Control->setGeometry(izquierda, arriba, qRound((g.x() + g.width()) * sx) - izquierda,
                                   qRound((g.y() + g.height()) * sy) - arriba);
        }
        QFont fuente = d.Control->font();
        // A font set in points is scaled in points; one set in pixels is scaled in pixels, at
        // least 1.
        if (d.Puntos > 0)
            fuente.setPointSizeF(d.Puntos * sf);
        else if (d.PixelesFuente > 0)
            fuente.setPixelSize(std::max(1, qRound(d.PixelesFuente * sf)));
        d.Control->setFont(fuente);
    }
}

void PantallaCompleta(QWidget* ventana) { ventana->setGeometry(QRect(QPoint(0, 0), TamanoPantalla())); }

namespace {

class TeclasDeVentana : public QObject {
public:
    TeclasDeVentana(QWidget* ventana, QAbstractButton* predeterminado, QAbstractButton* cancelar)
        : QObject(ventana), predeterminado_(predeterminado), cancelar_(cancelar) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != parent() || evento->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any modifier other than the keypad one (Ctrl, Shift, Alt) leaves the key to the window.
        if (tecla->modifiers() & ~Qt::KeypadModifier) return false;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // A focused push button takes Enter itself; elsewhere it presses the default button.
            auto* enfocado = qobject_cast<QPushButton*>(QApplication::focusWidget());
            // The key is consumed only when a button was actually clicked.
            return Pulsar(enfocado ? enfocado : predeterminado_.data());
        }
        if (tecla->key() == Qt::Key_Escape) return Pulsar(cancelar_);
        return false;
    }

private:
    static bool Pulsar(QAbstractButton* boton) {
        // A null, disabled or hidden button leaves the key unhandled.
        if (!boton || !boton->isEnabled() || !boton->isVisible()) return false;
        boton->click();
        return true;
    }

    // QPointer, so a button deleted before the window reads as null instead of dangling.
    QPointer<QAbstractButton> predeterminado_, cancelar_;
};

// The whole screen as it is now. Where the platform cannot grab the screen (headless), the
// window is drawn on a black screen at its place.
QImage CapturaDePantalla(QWidget* ventana) {
    QScreen* pantalla = QGuiApplication::primaryScreen();
    // grabWindow(0) grabs the whole screen and yields a null image where the platform cannot.
    QImage imagen = pantalla->grabWindow(0).toImage();
    if (!imagen.isNull()) return imagen;
    imagen = QImage(pantalla->size(), QImage::Format_RGB32);
    imagen.fill(Qt::black);
    QPainter pintor(&imagen);
    QWidget* marco = ventana->window();
    // The window is pasted at its frame's position on the screen.
    pintor.drawPixmap(marco->geometry().topLeft(), marco->grab());
    return imagen;
}

}  // namespace

void TeclasVentana(QWidget* ventana, QAbstractButton* predeterminado, QAbstractButton* cancelar) {
    // Owned by the window as its QObject child; the pointer is not kept.
    new TeclasDeVentana(ventana, predeterminado, cancelar);
}

void ImprimirPantalla(QWidget* ventana) {
    // A key or click handled while events are processed may close the window: nothing is printed.
    const QPointer<QWidget> sigue(ventana);
    // Lets pending paints finish so the capture shows the current state.
    QApplication::processEvents();
    if (!sigue) return;
    const QImage captura = CapturaDePantalla(ventana);
    // The capture also goes to the clipboard before anything is printed.
    QGuiApplication::clipboard()->setImage(captura);
    QApplication::processEvents();
    if (!sigue) return;
    Documento documento(ventana, QPageLayout::Landscape);
    const QSize exterior = ventana->window()->frameGeometry().size();
    // The image is centred by the window's frame size, not the image's: on a page 15840 twips
    // wide, an 800 px frame gives (15840 − 12000) / 2 = 1920 twips from the left.
    documento.Imagen(captura, (documento.AnchoTwips() - Twips(exterior.width())) / 2,
                     (documento.AltoTwips() - Twips(exterior.height())) / 2);
    documento.Fin();
}

void ImprimirPantallaReducida(QWidget* ventana) {
    // 9600 × 7200 twips is 640 × 480 pixels.
    ventana->resize(Pixeles(9600), Pixeles(7200));
    CentrarFormulario(ventana);
    ventana->repaint();
    const QPointer<QWidget> sigue(ventana);
    QApplication::processEvents();
    if (sigue) ImprimirPantalla(ventana);
    // ImprimirPantalla itself pumps events and may let the window close, so the pointer is checked
    // again before the size is restored.
    if (!sigue) return;
    PantallaCompleta(ventana);
    CentrarFormulario(ventana);
}
