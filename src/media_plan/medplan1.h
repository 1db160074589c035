#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class Spin;

// The title screen of the media planning exercise: how many media the plan will have (2 to 10).
class MEDPLAN1 : public QWidget {
    Q_OBJECT
public:
    MEDPLAN1();

    Spin* UD1() const { return ud1_; }
    QLabel* Cuenta() const { return cuenta_; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Continuar();

    Spin* ud1_;
    QLabel* cuenta_;
    QPushButton *continuar_, *ayuda_, *salir_;
};

// Opens the exercise from the main menu (entry 8), or brings back its open window.
void AbrirPlanMedios();
// Shows a freshly loaded title screen (the work window's "&Salir", "&Nuevo" and close box).
void MostrarTituloPlan();
