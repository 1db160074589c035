/*
 * Keeps a snapshot string from contenido_ and compares it with a fresh one on demand. It also
 * filters the window's close event, so that a refused PuedeSeguir cancels the close.
 */
#include "shell/guarda_cambios.h"

#include <QCloseEvent>
#include <QWidget>

#include "shell/dialogos.h"

const char* const GuardaCambios::Pregunta = "¿Desea guardar los cambios?";

GuardaCambios::GuardaCambios(QWidget* ventana, std::function<std::string()> contenido,
                             std::function<bool()> guardar)
    : QObject(ventana), ventana_(ventana), contenido_(std::move(contenido)), guardar_(std::move(guardar)) {
    // The filter is parented to the window and watches that window's events. The first snapshot
    // counts the data present at construction as already saved.
    ventana->installEventFilter(this);
    Guardado();
}

void GuardaCambios::Guardado() { guardado_ = contenido_(); }

bool GuardaCambios::HayCambios() const { return contenido_() != guardado_; }

bool GuardaCambios::PuedeSeguir() {
    if (!HayCambios()) return true;
    switch (Preguntar(ventana_, QString::fromUtf8(Pregunta))) {
        case Respuesta::Si:
            // A failed save keeps the window open, just as Cancelar does, and it leaves the
            // snapshot untouched so the question comes again next time.
            if (!guardar_()) return false;
            break;
        case Respuesta::No:
            break;
        case Respuesta::Cancelar:
            return false;
    }
    // Answered: what follows (the close after "Salir", the reading after "Abrir") asks no more.
    Guardado();
    return true;
}

bool GuardaCambios::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_ && evento->type() == QEvent::Close && !PuedeSeguir()) {
        // Ignoring the event and returning true keeps the close from reaching the window.
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
