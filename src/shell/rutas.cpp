/*
 * Turns a file name into a full path under a folder found from the executable's own folder.
 * CarpetaDatos and CarpetaEscritura decide the data and writable folders.
 */
#include "shell/rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "shell/carpetas.h"

QString RutaDatos(const QString& nombre) {
    const std::string carpeta = CarpetaDatos(QCoreApplication::applicationDirPath().toStdString());
    return QDir(QString::fromStdString(carpeta)).filePath(nombre);
}

QString RutaEscritura(const QString& nombre) {
    std::string carpeta = CarpetaEscritura(
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    return QDir(QString::fromStdString(carpeta)).filePath(nombre);
}

QString RutaAuxiliar(const QString& nombre) {
    const QDir carpeta(QCoreApplication::applicationDirPath());
    // A copy beside the executable wins. Otherwise the installed path is returned without checking
    // that it exists.
    if (carpeta.exists(nombre)) return carpeta.filePath(nombre);
    return carpeta.filePath(QStringLiteral("../lib/talvera/") + nombre);
}
