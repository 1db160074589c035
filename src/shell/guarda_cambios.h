#pragma once
#include <QObject>
#include <functional>
#include <string>

class QWidget;

// Keeps a window that holds data the student typed from losing it unasked. It compares what the
// window would save now with what it held when last opened, started afresh or saved. With unsaved
// changes, leaving the window (its close box, or a handler calling PuedeSeguir first: "Salir",
// "Nuevo", "Abrir") asks "¿Desea guardar los cambios?": Sí saves through the window's own
// "Guardar" and goes on only when that saved; No goes on and discards; Cancelar stays.
class GuardaCambios : public QObject {
public:
    // `contenido` gives the data as the window would save it; `guardar` is the window's "Guardar",
    // true when it saved. Takes the window's present data as saved.
    GuardaCambios(QWidget* ventana, std::function<std::string()> contenido, std::function<bool()> guardar);

    // The data shown now are on disk, just opened or started afresh: nothing unsaved.
    void Guardado();
    bool HayCambios() const;
    // Asks when there are unsaved changes; true when the caller may go on and discard them.
    bool PuedeSeguir();

    static const char* const Pregunta;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* ventana_;
    std::function<std::string()> contenido_;
    std::function<bool()> guardar_;
    std::string guardado_;
};
