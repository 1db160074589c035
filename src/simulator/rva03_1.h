#pragma once
#include "shell/ventana_titulo.h"

// The simulator's start window: a new simulation or the continuation of the one in the file.
class RVA03_1 : public VentanaTitulo {
    Q_OBJECT
public:
    RVA03_1();

    QRadioButton* OpcionNueva() const { return Option1(0); }
    QRadioButton* OpcionContinuar() const { return Option1(1); }

public slots:
    // Public operation kept for the other windows; it does nothing.
    void PROCESAR() {}

private:
    bool Continuar() override;
};

// Opens the simulator from the main menu (entry 10), or brings back its open window.
void AbrirSimulador();
// Shows a freshly loaded start window (leaving the decisions or the results window).
void MostrarInicioSimulador();
// The open start window, if any.
RVA03_1* InicioSimulador();
// Keeps track of the decisions or results window on screen, for the menu to bring it back.
void FijarVentanaSimulador(QWidget* ventana);
