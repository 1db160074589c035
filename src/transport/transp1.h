#pragma once
#include <QWidget>

class QPushButton;
class QRadioButton;

// The title screen of the physical distribution exercise: demonstration case or new case.
class TRANSP1 : public QWidget {
    Q_OBJECT
public:
    TRANSP1();

    QRadioButton* Option1(int i) const { return option1_[i]; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

private:
    void Continuar();

    QRadioButton* option1_[2];
    QPushButton *continuar_, *ayuda_, *salir_;
};

// Opens the exercise from the main menu (entry 7), or brings back its open window.
void AbrirTransporte();
// Shows a freshly loaded title screen (the work window's "&Salir").
void MostrarTituloTransporte();
