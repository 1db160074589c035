#pragma once
#include <QString>

#include "simulator/estado_simulacion.h"
#include "simulator/modelo_mercado.h"

class QWidget;

// What the three simulator windows share besides the file: where the file is, the random
// generator, the help window, and the texts of the shared window captions.

// "RVA-03.DAT" in the program's writable data folder (tests name their own file).
QString RutaSimulacion();
void FijarRutaSimulacion(const QString& ruta);

// A generator seeded from the clock, asked for each time the decisions window opens (tests fix
// the sequence instead).
Aleatorio NuevoAleatorio();
void FijarAleatorio(Aleatorio aleatorio);
// The generator of period p's index: AleatorioPeriodo, or the tests' fixed sequence.
Aleatorio AleatorioIndice(const EstadoSimulacion& e, int p);

// Reads the file; when it cannot be continued shows why over `padre` and returns false.
bool CargarParaContinuar(QWidget* padre, EstadoSimulacion& e);
// Writes the file; when that fails shows a message over `padre` and returns false.
bool GuardarParaContinuar(QWidget* padre, const EstadoSimulacion& e);

void AyudaSimulador(QWidget* ventana);

// The message when all 20 periods have been played.
constexpr const char* MensajeFinSimulacion = "Se han completado todas las simulaciones posibles";

// Window flags of the fixed-border, non-movable simulator windows.
Qt::WindowFlags MarcoSimulador();
