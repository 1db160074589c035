#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <vector>

// The coordinate system of a drawing: twips of the area from its top-left corner (the default),
// or the user's own units with (X1, Y1) at the top-left corner and (X2, Y2) at the bottom-right
// one (Y1 > Y2 makes y grow upwards). User units stretch with the area; twips do not.
struct EscalaLienzo {
    bool EnTwips = true;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// One element of a drawing, in the units of the coordinate system in force when it was drawn.
struct Trazo {
    enum class Tipo { Linea, Caja, CajaRellena, Circulo, Punto, Texto, TextoVertical };
    Tipo Forma;
    double X1, Y1, X2, Y2;  // Circulo: centre and radius in X2; Punto and texts: X1, Y1 only
    QColor Color;
    int Grosor;  // pixels
    Qt::PenStyle Estilo;
    QString Texto;
    QFont Fuente;
    EscalaLienzo Escala;
};

// A picture area with persistent drawing: everything drawn is kept in a display list, painted on
// every repaint and readable by tests. Lines, boxes and texts use the current colour, width and
// style unless a colour is given; texts use the current font and are placed by their top-left
// corner. A click on the area or a key pressed while it has the focus is reported.
class Lienzo : public QWidget {
    Q_OBJECT
public:
    explicit Lienzo(QWidget* padre = nullptr);

    // Coordinate system.
    void Escala(double x1, double y1, double x2, double y2);
    void EscalaTwips();
    double AnchoEscala() const;                   // the area's width in current units
    double AltoEscala() const;                    // its height (negative when y grows upwards)
    QPointF APantalla(double x, double y) const;  // current units to pixels of the area

    // Drawing state.
    QColor ColorFondo() const { return fondo_; }
    void FijarColorFondo(const QColor& color);
    void FijarColor(const QColor& color) { color_ = color; }
    void FijarGrosor(int pixeles) { grosor_ = pixeles; }
    void FijarEstilo(Qt::PenStyle estilo) { estilo_ = estilo; }
    QFont Fuente() const { return fuente_; }
    void FijarFuente(const QFont& fuente) { fuente_ = fuente; }
    void FijarNombreLetra(const QString& nombre) { fuente_.setFamily(nombre); }
    void FijarTamanoLetra(double puntos) { fuente_.setPointSizeF(puntos); }
    void FijarNegrita(bool negrita) { fuente_.setBold(negrita); }
    void FijarCursiva(bool cursiva) { fuente_.setItalic(cursiva); }

    // Drawing.
    void Limpiar();  // empties the drawing; the background colour shows
    void Linea(double x1, double y1, double x2, double y2, const QColor& color = QColor());
    void Caja(double x1, double y1, double x2, double y2, const QColor& color = QColor());
    void CajaRellena(double x1, double y1, double x2, double y2, const QColor& color = QColor());
    void Circulo(double x, double y, double radio, const QColor& color = QColor());  // radio in x units
    void Punto(double x, double y, const QColor& color = QColor());  // as wide as the line width
    void Escribir(double x, double y, const QString& texto);
    // Text written upwards; (x, y) is the top-left corner of its box, AltoTexto wide and
    // AnchoTexto high (measured across the text as written).
    void EscribirVertical(double x, double y, const QString& texto);
    // Size of a text in the current font, in current units (both positive).
    double AnchoTexto(const QString& texto) const;
    double AltoTexto(const QString& texto = QStringLiteral("X")) const;

    // The drawing.
    const std::vector<Trazo>& Trazos() const { return trazos_; }
    QStringList Textos() const;  // the texts drawn, in order
    // Paints the area (background and drawing) scaled into a rectangle of any painter.
    void Pintar(QPainter& pintor, const QRectF& destino) const;

signals:
    void Pulsado();
    void TeclaPulsada(int tecla);  // Qt::Key

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Anadir(Trazo::Tipo forma, double x1, double y1, double x2, double y2, const QColor& color,
                const QString& texto = QString());
    QPointF Mapear(const EscalaLienzo& escala, double x, double y) const;
    QSizeF Unidades(double anchoPixeles, double altoPixeles) const;
    QFont FuenteEnPixeles(const QFont& fuente) const;
    void Dibujar(QPainter& pintor, const Trazo& t) const;

    EscalaLienzo escala_;
    QColor fondo_ = Qt::white;
    QColor color_ = Qt::black;
    int grosor_ = 1;
    Qt::PenStyle estilo_ = Qt::SolidLine;
    QFont fuente_;
    std::vector<Trazo> trazos_;
};
