#pragma once
#include <QLabel>
#include <QStringList>

// The font in which every piece of `piezas` fits in `ancho` pixels: `fuente` itself, or the same
// font made smaller (never below 4 points) until the widest piece fits.
QFont FuenteEntera(const QFont& fuente, const QStringList& piezas, int ancho);

// A label that always shows its whole text: a line (or, when it wraps, a word) wider than the
// label is painted in a smaller font, so that a number never loses its first digits or its sign.
class RotuloEntero : public QLabel {
    Q_OBJECT
public:
    explicit RotuloEntero(const QString& texto = QString(), QWidget* padre = nullptr)
        : QLabel(texto, padre) {}

    // The font the text is painted in now.
    QFont FuenteMostrada() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int Sangria() const;
};

// A label (or picture) that reports clicks, as the windows' clickable captions and panels need.
class Etiqueta : public RotuloEntero {
    Q_OBJECT
public:
    explicit Etiqueta(const QString& texto = QString(), QWidget* padre = nullptr)
        : RotuloEntero(texto, padre) {}

signals:
    void Pulsada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
};
