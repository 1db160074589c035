/*
 * A retained drawing surface: each drawing call records a Trazo holding the current colour, width,
 * pen style, font and scale. paintEvent replays every Trazo through Pintar, so the drawing
 * survives repaints and can also be painted, scaled, onto another device. Coordinates are in twips
 * or in a custom rectangle set by Escala. Each Trazo keeps the scale in force when it was added,
 * so changing the scale later moves no earlier shape. Limpiar drops every Trazo. Releasing the
 * left button inside the widget emits Pulsado, and any key other than a modifier emits
 * TeclaPulsada.
 */
#include "shell/lienzo.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "shell/moduej.h"

Lienzo::Lienzo(QWidget* padre) : QWidget(padre), fuente_(font()) {
    setFocusPolicy(Qt::StrongFocus);
    // The opaque-paint flag holds because Pintar fills the whole widget with fondo_ before it
    // draws anything.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Escala(0, 0, 100, 50) makes x run from 0 to 100 across the width and y run from 0 to 50 down the
// height; giving x2 < x1 flips that axis.
void Lienzo::Escala(double x1, double y1, double x2, double y2) { escala_ = {false, x1, y1, x2, y2}; }

void Lienzo::EscalaTwips() { escala_ = EscalaLienzo(); }

// In twips mode this is the widget width converted to twips; otherwise it is the scale span, which
// is negative for a flipped axis.
double Lienzo::AnchoEscala() const { return escala_.EnTwips ? Twips(width()) : escala_.X2 - escala_.X1; }

double Lienzo::AltoEscala() const { return escala_.EnTwips ? Twips(height()) : escala_.Y2 - escala_.Y1; }

QPointF Lienzo::APantalla(double x, double y) const { return Mapear(escala_, x, y); }

void Lienzo::FijarColorFondo(const QColor& color) {
    fondo_ = color;
    update();
}

void Lienzo::Limpiar() {
    trazos_.clear();
    update();
}

void Lienzo::Linea(double x1, double y1, double x2, double y2, const QColor& color) {
    Anadir(Trazo::Tipo::Linea, x1, y1, x2, y2, color);
}

void Lienzo::Caja(double x1, double y1, double x2, double y2, const QColor& color) {
    Anadir(Trazo::Tipo::Caja, x1, y1, x2, y2, color);
}

void Lienzo::CajaRellena(double x1, double y1, double x2, double y2, const QColor& color) {
    Anadir(Trazo::Tipo::CajaRellena, x1, y1, x2, y2, color);
}

void Lienzo::Circulo(double x, double y, double radio, const QColor& color) {
    // A circle stores its radius in X2 and 0 in Y2, and Dibujar reads the radius back from X2.
    Anadir(Trazo::Tipo::Circulo, x, y, radio, 0, color);
}

// A point stores its position in both corners.
void Lienzo::Punto(double x, double y, const QColor& color) { Anadir(Trazo::Tipo::Punto, x, y, x, y, color); }

void Lienzo::Escribir(double x, double y, const QString& texto) {
    // QColor() is invalid, so Anadir replaces it with the current colour color_.
    Anadir(Trazo::Tipo::Texto, x, y, x, y, QColor(), texto);
}

void Lienzo::EscribirVertical(double x, double y, const QString& texto) {
    Anadir(Trazo::Tipo::TextoVertical, x, y, x, y, QColor(), texto);
}

double Lienzo::AnchoTexto(const QString& texto) const {
    // The width is measured with the font at its screen pixel size and converted into drawing
    // units by Unidades; in twips mode 100 pixels become 100 * TwipsPorPixel.
    return Unidades(QFontMetricsF(FuenteEnPixeles(fuente_)).horizontalAdvance(texto), 0).width();
}

double Lienzo::AltoTexto(const QString& texto) const {
    const QFontMetricsF medidas(FuenteEnPixeles(fuente_));
    // Lines are counted by newlines, so "a\nb" measures two line heights.
    const int lineas = int(texto.count(u'\n')) + 1;
    return Unidades(0, medidas.height() * lineas).height();
}

QStringList Lienzo::Textos() const {
    QStringList textos;
    for (const Trazo& t : trazos_)
        if (t.Forma == Trazo::Tipo::Texto || t.Forma == Trazo::Tipo::TextoVertical) textos << t.Texto;
    return textos;
}

void Lienzo::Pintar(QPainter& pintor, const QRectF& destino) const {
    // A widget of zero size would divide by zero in the scaling below, so nothing is painted.
    if (width() <= 0 || height() <= 0) return;
    pintor.save();
    pintor.setClipRect(destino);
    pintor.translate(destino.topLeft());
    // The drawing is done in the widget's own pixel coordinates and then stretched to fit destino:
    // a 400 by 300 widget painted into an 800 by 600 rectangle is drawn at scale 2.
    pintor.scale(destino.width() / width(), destino.height() / height());
    pintor.fillRect(QRectF(0, 0, width(), height()), fondo_);
    for (const Trazo& t : trazos_) Dibujar(pintor, t);
    pintor.restore();
}

void Lienzo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    Pintar(pintor, rect());
}

void Lienzo::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit Pulsado();
}

void Lienzo::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return QWidget::keyPressEvent(evento);  // a modifier alone is not a key pressed
        default:
            emit TeclaPulsada(evento->key());
    }
}

void Lienzo::Anadir(Trazo::Tipo forma, double x1, double y1, double x2, double y2, const QColor& color,
                    const QString& texto) {
    trazos_.push_back(
        {forma, x1, y1, x2, y2, color.isValid() ? color : color_, grosor_, estilo_, texto, fuente_, escala_});
    update();
}

QPointF Lienzo::Mapear(const EscalaLienzo& escala, double x, double y) const {
    // In twips mode the value is divided by TwipsPorPixel. With Escala(0, 0, 100, 50) on a 200 by
    // 100 widget, (25, 10) maps to (50, 20). A zero span maps to 0 instead of dividing by zero.
    if (escala.EnTwips) return {x / TwipsPorPixel, y / TwipsPorPixel};
    const double ancho = escala.X2 - escala.X1, alto = escala.Y2 - escala.Y1;
    return {ancho != 0 ? (x - escala.X1) * width() / ancho : 0.0,
            alto != 0 ? (y - escala.Y1) * height() / alto : 0.0};
}

QSizeF Lienzo::Unidades(double anchoPixeles, double altoPixeles) const {
    if (escala_.EnTwips) return {anchoPixeles * TwipsPorPixel, altoPixeles * TwipsPorPixel};
    // The span's absolute value keeps sizes positive on flipped axes, and a zero-size widget gives
    // 0.
    const double ancho = width() > 0 ? std::abs(escala_.X2 - escala_.X1) / width() : 0;
    const double alto = height() > 0 ? std::abs(escala_.Y2 - escala_.Y1) / height() : 0;
    return {anchoPixeles * ancho, altoPixeles * alto};
}

// Fonts are drawn at a pixel size fixed by the screen, so that a drawing scaled onto another
// device (a printer, an enlarged copy) keeps its proportions.
QFont Lienzo::FuenteEnPixeles(const QFont& fuente) const {
    QFont resultado = fuente;
    if (fuente.pointSizeF() > 0)
        resultado.setPixelSize(std::max(1, qRound(fuente.pointSizeF() * logicalDpiY() / 72.0)));
    return resultado;
}

void Lienzo::Dibujar(QPainter& pintor, const Trazo& t) const {
    const QPointF a = Mapear(t.Escala, t.X1, t.Y1);
    const QPointF b = Mapear(t.Escala, t.X2, t.Y2);
    QPen pluma(t.Color, t.Grosor, t.Estilo, Qt::RoundCap, Qt::RoundJoin);
    pintor.setPen(pluma);
    pintor.setBrush(Qt::NoBrush);
    switch (t.Forma) {
        case Trazo::Tipo::Linea:
            pintor.drawLine(a, b);
            break;
        case Trazo::Tipo::Caja:
            pintor.drawRect(QRectF(a, b).normalized());
            break;
        case Trazo::Tipo::CajaRellena:
            pintor.fillRect(QRectF(a, b).normalized(), t.Color);
            break;
        case Trazo::Tipo::Circulo: {
            // The radius is the horizontal distance to the point one radius to the right, so only
            // the x scale sets it and the circle stays round even when the y scale differs.
            const double radio = std::abs(Mapear(t.Escala, t.X1 + t.X2, t.Y1).x() - a.x());
            pintor.drawEllipse(a, radio, radio);
            break;
        }
        case Trazo::Tipo::Punto: {
            // A point is a filled square as wide as the pen, at least 1 pixel, centred on the
            // position.
            const double lado = std::max(1, t.Grosor);
            pintor.fillRect(QRectF(a.x() - lado / 2, a.y() - lado / 2, lado, lado), t.Color);
            break;
        }
        case Trazo::Tipo::Texto:
        case Trazo::Tipo::TextoVertical: {
            const QFont fuente = FuenteEnPixeles(t.Fuente);
            const QFontMetricsF medidas(fuente);
            pintor.setFont(fuente);
            pintor.save();
            if (t.Forma == Trazo::Tipo::TextoVertical) {
                // The text is turned a quarter turn to read upward. Its start is placed one text
                // width below the given point, so the text's upper end lands on y and the glyphs
                // extend to the right of x.
                pintor.translate(a.x(), a.y() + medidas.horizontalAdvance(t.Texto));
                pintor.rotate(-90);
            } else {
                pintor.translate(a);
            }
            // A huge rectangle, aligned top-left and not clipped, makes the text start at the
            // origin and keeps multi-line text from being cut.
            pintor.drawText(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.Texto);
            pintor.restore();
            break;
        }
    }
}
