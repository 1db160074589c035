#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

#include "shell/tabla_texto.h"

class QPushButton;
class QTableWidget;
class QWidget;

// Pictures and tables leaving the program as files.

// The picture of a widget and its children, painted by their own painting code, as the bytes of
// a file of type `extension`: "png" at twice the screen size, "svg" and "pdf" at the screen size
// (same ratio). Empty for any other type.
QByteArray ImagenExportada(QWidget* imagen, const QString& extension);

// The cell texts of a grid, row by row, each on one line; its first row is the header.
FilasTabla FilasRejilla(const QTableWidget& rejilla);

// What a window exports: a picture, a table or both (an empty function for what it lacks).
struct Exportable {
    std::function<QWidget*()> Imagen;
    std::function<FilasTabla()> Tabla;
};

// "Exportar…": asks for a file in a "Guardar como" dialog and saves the picture (.png, .svg,
// .pdf) or the table (.csv, or .txt in Windows-1252), chosen by the name's extension.
void Exportar(QWidget* padre, const Exportable& que);

// The filter of that dialog for what is exported.
QString FiltroExportar(const Exportable& que);

// A button "E&xportar…" (object name "exportar") that runs Exportar for its window.
QPushButton* BotonExportar(QWidget* padre, const Exportable& que);
