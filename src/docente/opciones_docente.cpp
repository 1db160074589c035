/*
 * Parses the arguments of the teacher's subcommands. LeerOpciones sorts them into listed options,
 * stored in Valores, and positionals, kept in order. LeerNatural and LeerSemilla then read numbers
 * from Valores. Every failure goes through Falla, which prints with ErrorUso and returns false, so
 * a caller can write "return Falla(...)".
 */
#include "docente/opciones_docente.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

bool Falla(std::ostream& err, const std::string& explicacion) {
    ErrorUso(err, explicacion);
    return false;
}

bool LeerOpciones(const Argumentos& args, const std::vector<std::string>& conValor, OpcionesDocente& o,
                  std::ostream& err, const std::vector<std::string>& marcas) {
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        // An argument is an option only if it matches a listed name exactly; "--semilla=5" is not
        // one of them and is refused as unknown.
        const bool valor = std::find(conValor.begin(), conValor.end(), a) != conValor.end();
        const bool marca = std::find(marcas.begin(), marcas.end(), a) != marcas.end();
        if (!valor && !marca) {
            // Only unlisted arguments starting with "--" are refused; anything else, "-x"
            // included, is kept as a positional.
            if (a.rfind("--", 0) == 0) return Falla(err, "opción desconocida «" + a + "».");
            o.Posicionales.push_back(a);
            continue;
        }
        if (o.Valores.count(a)) return Falla(err, "la opción «" + a + "» aparece dos veces.");
        if (valor && k + 1 == args.size()) return Falla(err, "falta el valor de «" + a + "».");
        // A value option takes the next argument whatever it is; "--semilla --x" stores "--x" as
        // the value.
        o.Valores[a] = valor ? args[++k] : "";
    }
    return true;
}

bool LeerNatural(OpcionesDocente& o, const std::string& opcion, uint64_t& valor, std::ostream& err) {
    // operator[] inserts an empty value for an option that is absent, which then fails the test
    // below as "".
    const std::string& texto = o.Valores[opcion];
    char* fin = nullptr;
    errno = 0;
    valor = std::strtoull(texto.c_str(), &fin, 10);
    // The digits-only test refuses the signs and leading spaces that strtoull accepts, and ERANGE
    // refuses values above 18446744073709551615.
    if (texto.empty() ||
        !std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
        errno == ERANGE || *fin)
        return Falla(err, opcion + " debe ser un número entero de 0 o más, no «" + texto + "».");
    return true;
}

bool LeerSemilla(OpcionesDocente& o, uint64_t& semilla, std::ostream& err) {
    if (!o.Valores.count("--semilla")) return Falla(err, "falta la opción --semilla N.");
    return LeerNatural(o, "--semilla", semilla, err);
}
