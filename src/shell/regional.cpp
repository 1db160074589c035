/*
 * Reads the system locale's decimal and group separators; a C locale gives default-constructed
 * Separadores.
 */
#include "shell/regional.h"

#include <QLocale>

Separadores SeparadoresSistema() {
    QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C) return {};
    return {sistema.decimalPoint().toStdString(), sistema.groupSeparator().toStdString()};
}
