#pragma once
#include <QWidget>

class QLabel;

// The grade window: the score line and the grade on a blue gradient; any key goes on.
class Mktest2 : public QWidget {
    Q_OBJECT
public:
    Mktest2(QWidget* padre, const QString& puntuacion, const QString& nota);

    QLabel* Puntuacion() const { return puntuacion_; }
    QLabel* Nota() const { return nota_; }

signals:
    void Seguir();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLabel *puntuacion_, *nota_;
};
