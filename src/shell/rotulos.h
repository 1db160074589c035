#pragma once
#include <QLabel>
#include <QPixmap>
#include <string>

#include "shell/etiqueta.h"
#include "shell/moduej.h"

// Window-building helpers shared by every window: texts from the cores, captions, colours.

// The credits that the title windows show.
inline const QString TextoAutores = QStringLiteral("Autores: equipo docente de la asignatura de Marketing");
inline const QString TextoDepartamento =
    QStringLiteral("Departamento de Comercialización e Investigación de Mercados");

// Texts from the toolkit-free cores are UTF-8.
inline QString DeUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }
inline QString DeUtf8(const char* utf8) { return QString::fromUtf8(utf8); }
inline std::string AUtf8(const QString& texto) { return texto.toStdString(); }

// The coloured captions and pictures that title and menu windows place on their gradients.
// T is a label class derived from RotuloEntero (such as one that reports clicks) or QLabel.
template <class T = RotuloEntero>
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

// The same caption placed in twips.
template <class T = RotuloEntero>
T* Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color, int x, int y,
          int ancho, int alto, Qt::Alignment alineacion = Qt::AlignCenter) {
    return Colocar(Rotulo<T>(padre, texto, fuente, color, alineacion), x, y, ancho, alto);
}

// A plain-text caption in the window's own font, placed in twips; it shows its whole text.
QLabel* Rotulo(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto,
               Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);

// A caption for a layout, with a fixed width in twips when one is given.
QLabel* Rotulo(const QString& texto, int anchoTwips = 0);

// One colour of a control's palette.
void Colorear(QWidget* control, QPalette::ColorRole papel, const QColor& color);

// Background and text colours of a control (boxes, panels and labels alike), filled.
void Colores(QWidget* control, const QColor& fondo, const QColor& texto);

inline QLabel* Imagen(QWidget* padre, const QPixmap& dibujo) {
    auto* l = new QLabel(padre);
    l->setPixmap(dibujo);
    l->setScaledContents(true);
    return l;
}
