#pragma once
#include <QString>

// Where the program's own files are (the rule is CarpetaDatos and CarpetaEscritura): the data it
// reads sit beside its executable, or in ../share/talvera once installed; the files it writes go
// beside it in the build tree when that folder is writable, otherwise into the user's data folder.
QString RutaDatos(const QString& nombre);
QString RutaEscritura(const QString& nombre);

// Where a program or module of talvera's own lies: beside its executable in the build folder, in
// ../lib/talvera once installed.
QString RutaAuxiliar(const QString& nombre);
