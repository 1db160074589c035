/*
 * Provides labels that keep their whole text visible and labels that report clicks. On each paint,
 * RotuloEntero measures its plain text with FuenteEntera. It paints the text itself only when the
 * fitting font differs from its own; otherwise QLabel paints as usual.
 */
#include "shell/etiqueta.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

QFont FuenteEntera(const QFont& fuente, const QStringList& piezas, int ancho) {
    QFont f = fuente;
    auto cabe = [&] {
        const QFontMetricsF medida(f);
        for (const QString& pieza : piezas)
            if (medida.horizontalAdvance(pieza) > ancho) return false;
        return true;
    };
    constexpr qreal Minimo = 4;
    while (!cabe() && f.pointSizeF() > Minimo) f.setPointSizeF(std::max(Minimo, f.pointSizeF() - 0.5));
    return f;
}

// QLabel's own indent when none is set: half an "x" beside a frame.
int RotuloEntero::Sangria() const {
    if (indent() >= 0) return indent();
    return frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

QFont RotuloEntero::FuenteMostrada() const {
    if (textFormat() == Qt::RichText || text().isEmpty()) return font();
    static const QRegularExpression lineas(QStringLiteral("[\r\n\u2028]+"));
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    // A wrapping label can break between words, so each word is measured. A label that does not
    // wrap measures each whole line.
    const QStringList piezas = text().split(wordWrap() ? blancos : lineas, Qt::SkipEmptyParts);
    return FuenteEntera(font(), piezas, contentsRect().width() - 2 * margin() - Sangria());
}

void RotuloEntero::paintEvent(QPaintEvent* evento) {
    const QFont mostrada = FuenteMostrada();
    if (mostrada == font() || !pixmap().isNull()) return QLabel::paintEvent(evento);
    QPainter pintor(this);
    drawFrame(&pintor);
    pintor.setFont(mostrada);
    const int sangria = Sangria();
    QRect caja = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Indenting the aligned side repeats QLabel's own layout, so the text sits where QLabel would
    // have put it.
    if (alignment() & Qt::AlignRight) caja.setRight(caja.right() - sangria);
    if (alignment() & Qt::AlignLeft) caja.setLeft(caja.left() + sangria);
    style()->drawItemText(&pintor, caja, int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), palette(),
                          isEnabled(), text(), foregroundRole());
}

void Etiqueta::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return QLabel::mousePressEvent(evento);
    // Accepting the left click keeps it from reaching the parent, whose own mouse handler would
    // otherwise also react.
    evento->accept();
    emit Pulsada();
}
