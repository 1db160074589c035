#pragma once
#include "shell/ventana_titulo.h"

class QFrame;
class QLabel;
class Spin;

// The title screen of the media planning exercise: how many media the plan will have (2 to 10).
class MEDPLAN1 : public VentanaTitulo {
    Q_OBJECT
public:
    MEDPLAN1();

    Spin* UD1() const { return ud1_; }
    QLabel* Cuenta() const { return cuenta_; }

private:
    // The frame that chooses the number of media, built before the window that adopts it.
    struct MarcoMedios {
        QFrame* Marco;
        Spin* UD1;
        QLabel* Cuenta;
    };
    explicit MEDPLAN1(const MarcoMedios& marco);
    static MarcoMedios CrearMarco();
    bool Continuar() override;

    Spin* ud1_;
    QLabel* cuenta_;
};

// Opens the exercise from the main menu (entry 8), or brings back its open window.
void AbrirPlanMedios();
// Shows a freshly loaded title screen (the work window's "&Salir", "&Nuevo" and close box).
void MostrarTituloPlan();
