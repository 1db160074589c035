#pragma once
#include <QWidget>

class QPushButton;
class QRadioButton;

// The title window of the positioning exercise: demonstration case or a new case.
class POSICION : public QWidget {
    Q_OBJECT
public:
    POSICION();

    QRadioButton* Option1(int i) const { return option1_[i]; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

private:
    void Continuar();

    QRadioButton* option1_[2];
    QPushButton *continuar_, *ayuda_, *salir_;
};

// Opens the exercise from the main menu (entry 5), or brings back its open window.
void AbrirPosicionamiento();
// Shows a freshly loaded title window (the work window's "&Salir").
void MostrarTituloPosicionamiento();
