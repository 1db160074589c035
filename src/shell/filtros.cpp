/*
 * Each keystroke filter returns the code to insert, or 0 to drop it; codes up to 32, space
 * included, always pass unchanged.
 */
#include "shell/filtros.h"

int FiltroDigitos(int codigo) {
    if (codigo <= 32) return codigo;
    return codigo >= '0' && codigo <= '9' ? codigo : 0;
}

int FiltroDecimal(int codigo) {
    if (codigo <= 32) return codigo;
    if (codigo > '9' || codigo < ',' || codigo == '-' || codigo == '/') return 0;
    return codigo == ',' ? '.' : codigo;
}

int FiltroComillas(int codigo) { return codigo == '"' ? '\'' : codigo; }

bool IntroComoTab(int codigo) { return codigo == TeclaIntro; }
