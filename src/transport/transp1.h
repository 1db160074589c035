#pragma once
#include "shell/ventana_titulo.h"

// The title screen of the physical distribution exercise: demonstration case or new case.
class TRANSP1 : public VentanaTitulo {
    Q_OBJECT
public:
    TRANSP1();

private:
    bool Continuar() override;
};

// Opens the exercise from the main menu (entry 7), or brings back its open window.
void AbrirTransporte();
// Shows a freshly loaded title screen (the work window's "&Salir").
void MostrarTituloTransporte();
