/*
 * Builds plain-text captions and sets palette colours on controls.
 */
#include "shell/rotulos.h"

#include "shell/moduej.h"

QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto,
               Qt::Alignment alineacion) {
    // Colocar takes the position and size in twips.
    auto* l = Colocar(new RotuloEntero(texto, padre), x, y, ancho, alto);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion);
    return l;
}

QLabel* Rotulo(const QString& texto, int anchoTwips) {
    auto* l = new RotuloEntero(texto);
    // A width of zero leaves the width to the layout.
    if (anchoTwips) l->setFixedWidth(Pixeles(anchoTwips));
    return l;
}

void Colorear(QWidget* control, QPalette::ColorRole papel, const QColor& color) {
    QPalette p = control->palette();
    p.setColor(papel, color);
    control->setPalette(p);
}

void Colores(QWidget* control, const QColor& fondo, const QColor& texto) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::WindowText, texto);
    control->setPalette(p);
    // Without auto-fill the Window colour is not painted behind widgets such as labels, which do
    // not fill their background by default.
    control->setAutoFillBackground(true);
}
