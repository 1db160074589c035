#pragma once
#include <QString>

// Where the program's own files are: the data it reads (question bank, glossary, sample, sounds,
// help) sits beside its executable; the files it writes (the sound switch, the simulation state)
// go there too when that folder is writable, otherwise into the user's data folder.
QString RutaDatos(const QString& nombre);
QString RutaEscritura(const QString& nombre);
