#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QAbstractButton;
class QWidget;

// Window geometry is designed in twips; one pixel is 15 twips at the 96-DPI reference.
constexpr int TwipsPorPixel = 15;
int Pixeles(int twips);
int Twips(int pixeles);
QRect RectTwips(int izquierda, int arriba, int ancho, int alto);  // in pixels
// Places a control at a position and size given in twips.
void ColocarTwips(QWidget* control, int izquierda, int arriba, int ancho, int alto);
// The same, handing the control back so that it can be created and placed in one expression.
template <class Control>
Control* Colocar(Control* control, int izquierda, int arriba, int ancho, int alto) {
    ColocarTwips(control, izquierda, arriba, ancho, alto);
    return control;
}

// Size of the screen in pixels.
QSize TamanoPantalla();

// Centres a window on the screen (a window larger than the screen gets a negative position).
void CentrarFormulario(QWidget* ventana);

// One band of the background gradient: the box from (Izquierda, Arriba) to (Derecha, Abajo),
// in pixels of the window.
struct BandaDegradado {
    int Izquierda, Arriba, Derecha, Abajo;
    QColor Color;
};
// The bands for a screen of the given size in pixels and the three colour factors.
QList<BandaDegradado> CalcularDegradado(QSize pantalla, int factorRojo, int factorVerde, int factorAzul);
// Paints the window's background with the vertical gradient of the screen's height. The painting
// persists behind the window's controls until the next call.
void PintarDegradado(QWidget* ventana, int factorRojo, int factorVerde, int factorAzul);
// The bands last painted on the window (empty if none).
QList<BandaDegradado> BandasDegradado(const QWidget* ventana);

// Full-screen windows are designed at a fixed size; the resizer scales the position, size and
// font of every control of the window in proportion when the window's size changes.
class Redimensionador : public QObject {
public:
    // Takes the window's current size and its controls' current geometry and fonts as the design.
    explicit Redimensionador(QWidget* ventana);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Diseno {
        QWidget* Control;
        QRect Geometria;
        qreal Puntos;
        int PixelesFuente;
    };
    void Escalar();
    void RegistrarArbol(QWidget* raiz);
    void Anotar(QWidget* control);

    QWidget* ventana_;
    QSize tamanoDiseno_;
    QList<Diseno> controles_;
};

// Sets a window to the size of the whole screen at (0, 0); with a resizer its controls follow.
void PantallaCompleta(QWidget* ventana);

// Enter presses the default button and Esc the cancel button of the window (either may be null),
// when the key reaches the window (a focused button takes Enter itself when it is auto-default).
void TeclasVentana(QWidget* ventana, QAbstractButton* predeterminado, QAbstractButton* cancelar);

// Prints an image of the screen as it is now on a landscape page, placed by the window's size.
void ImprimirPantalla(QWidget* ventana);
// The same for a full-screen window that prints itself at 9600 × 7200 twips: it takes that size,
// centred, prints, and goes back to the screen's size.
void ImprimirPantallaReducida(QWidget* ventana);
