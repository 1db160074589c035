#pragma once
#include <QWidget>

class QToolButton;

// A pair of arrow buttons holding a whole value between a minimum and a maximum; the value is
// shown by the window in a label of its own. Horizontal: the right arrow goes up, the left one
// down. The arrow keys act as the arrows when the control has the focus.
// An arrow click first changes the value (Cambio, unless it is at its limit) and then reports
// the click (ClicArriba / ClicAbajo, also at the limit).
class Spin : public QWidget {
    Q_OBJECT
public:
    explicit Spin(Qt::Orientation orientacion = Qt::Horizontal, QWidget* padre = nullptr);

    int Valor() const { return valor_; }
    void FijarValor(int valor);  // kept within the range; no Cambio when it is already the value
    int Minimo() const { return minimo_; }
    void FijarMinimo(int minimo);
    int Maximo() const { return maximo_; }
    void FijarMaximo(int maximo);
    int Incremento() const { return incremento_; }
    void FijarIncremento(int incremento) { incremento_ = incremento; }

    QToolButton* BotonArriba() const { return arriba_; }
    QToolButton* BotonAbajo() const { return abajo_; }

signals:
    void Cambio(int valor);
    void ClicArriba();
    void ClicAbajo();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void PulsarArriba();
    void PulsarAbajo();

    int valor_ = 0, minimo_ = 0, maximo_ = 10, incremento_ = 1;
    QToolButton* arriba_;
    QToolButton* abajo_;
};
