/*
 * Keeps fixed-size tables of callbacks that other subsystems fill through the Registrar functions
 * and that the menu and start-up window run through the Abrir functions. An index outside a table
 * is ignored on both sides, and an empty slot shows a message instead of opening anything.
 * RestaurarMenu and MostrarUnica bring an existing window back to the front.
 */
#include "shell/menu.h"

#include <QTimer>
#include <array>

#include "shell/dialogos.h"
#include "shell/frmdocument.h"

namespace {

// One slot per menu entry; an empty std::function means the entry is not registered.
std::array<std::function<void()>, 10> ejercicios;
std::array<std::function<void()>, 3> opcionesInicio;
std::function<void()> alSalirMenu;

// Shared by both tables, so a missing exercise and a missing start-up option give the same
// message.
void Ejecutar(const std::function<void()>& abrir, QWidget* ventana) {
    if (abrir)
        abrir();
    else
        MostrarMensaje(ventana, QStringLiteral("Ejercicio en preparación"));
}

}  // namespace

void RegistrarEjercicio(int indice, std::function<void()> abrir) {
    if (indice >= 0 && indice < int(ejercicios.size())) ejercicios[indice] = std::move(abrir);
}

void RegistrarOpcionInicio(int indice, std::function<void()> abrir) {
    if (indice >= 0 && indice < int(opcionesInicio.size())) opcionesInicio[indice] = std::move(abrir);
}

void RegistrarAlSalirMenu(std::function<void()> descargar) { alSalirMenu = std::move(descargar); }

bool EjercicioRegistrado(int indice) {
    // True only for an index in range whose slot holds a callable.
    return indice >= 0 && indice < int(ejercicios.size()) && ejercicios[indice];
}

void AbrirEjercicio(int indice, QWidget* menu) {
    if (indice >= 0 && indice < int(ejercicios.size())) Ejecutar(ejercicios[indice], menu);
}

void AbrirOpcionInicio(int indice, QWidget* inicio) {
    if (indice >= 0 && indice < int(opcionesInicio.size())) Ejecutar(opcionesInicio[indice], inicio);
}

void AntesDeSalirMenu() {
    if (alSalirMenu) alSalirMenu();
}

void RestaurarMenu() {
    frmDocument* menu = frmDocument::Cargado();
    if (!menu) return;
    menu->RestaurarMenu();
    // The exercise unloads its windows right after this; the menu then gets the focus back.
    QTimer::singleShot(0, menu, [menu] {
        menu->raise();
        menu->activateWindow();
    });
}

void MostrarUnica(QPointer<QWidget>& ventana, const std::function<QWidget*()>& crear) {
    // A QPointer turns null when its window is deleted, so a deleted window is built again while a
    // merely hidden one is reused.
    if (!ventana) ventana = crear();
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}
