#pragma once
#include <QLabel>
#include <QPixmap>

// The coloured captions and pictures that title and menu windows place on their gradients.
// T is QLabel or a label class derived from it (such as one that reports clicks).
template <class T = QLabel>
T* Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color,
          Qt::Alignment alineacion = Qt::AlignCenter) {
    auto* l = new T(texto, padre);
    l->setFont(fuente);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alineacion);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

inline QLabel* Imagen(QWidget* padre, const QPixmap& dibujo) {
    auto* l = new QLabel(padre);
    l->setPixmap(dibujo);
    l->setScaledContents(true);
    return l;
}
