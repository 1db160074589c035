#pragma once
#include "shell/ventana_titulo.h"

// The title window of the positioning exercise: demonstration case or a new case.
class POSICION : public VentanaTitulo {
    Q_OBJECT
public:
    POSICION();

private:
    bool Continuar() override;
};

// Opens the exercise from the main menu (entry 5), or brings back its open window.
void AbrirPosicionamiento();
// Shows a freshly loaded title window (the work window's "&Salir").
void MostrarTituloPosicionamiento();
