#include "shell/rotulos.h"

#include "shell/moduej.h"

QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto, Qt::Alignment alineacion) {
    auto* l = Colocar(new QLabel(texto, padre), x, y, ancho, alto);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion);
    return l;
}

void Colores(QWidget* control, const QColor& fondo, const QColor& texto) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::WindowText, texto);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}
