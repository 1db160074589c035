#pragma once
#include <QWidget>

class QTimer;

// The title screen of the demand exercise: any key, a click or 15 seconds lead to ANALDEM2.
class ANALDEM : public QWidget {
    Q_OBJECT
public:
    ANALDEM();

    QTimer* Temporizador() const { return timer1_; }

protected:
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Seguir();

    QTimer* timer1_;
};

// Opens the exercise from the main menu (entry 1), or brings back its open window.
void AbrirAnaldem();
