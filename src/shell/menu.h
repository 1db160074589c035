#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

// The main menu opens the exercises of other subsystems through this registry, so the shell does
// not depend on them. Indexes are the menu entries 0..9; the start-up window's options use
// 0 (review questions) and 2 (glossary). An entry not registered shows "Ejercicio en preparación".
void RegistrarEjercicio(int indice, std::function<void()> abrir);
void RegistrarOpcionInicio(int indice, std::function<void()> abrir);
// Run by the menu's "Salir" before the menu closes (the sample-size window unloads itself here).
void RegistrarAlSalirMenu(std::function<void()> descargar);

// Performed by an exercise right before it unloads its last window: shows the menu panel again.
void RestaurarMenu();

// Shows the window that `crear` builds, or, while the previous one is still open, shows it again
// and brings it to the front. Keeps one window per `ventana` variable.
void MostrarUnica(QPointer<QWidget>& ventana, const std::function<QWidget*()>& crear);

// Used by the start-up window and the main menu.
bool EjercicioRegistrado(int indice);
void AbrirEjercicio(int indice, QWidget* menu);
void AbrirOpcionInicio(int indice, QWidget* inicio);
void AntesDeSalirMenu();
