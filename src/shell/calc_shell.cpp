/*
 * The formato and valor subcommands, printing what the shell's formatting and number reading give
 * for one command-line value.
 */
#include "shell/calc_shell.h"

#include <ostream>

#include "shell/formato.h"
#include "shell/valor_numerico.h"

int CalcFormato(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return ErrorUso(err, "uso: formato VALOR PATRON");
    const std::string& patron = args[1];
    // A non-empty pattern made only of '@' formats text, so "formato abc @@@" needs no number; an
    // empty pattern goes the numeric way.
    if (!patron.empty() && patron.find_first_not_of('@') == std::string::npos) {
        out << FormatoTexto(args[0], patron) << "\n";
        return SalidaBien;
    }
    double v;
    if (!NumeroArgumento(args[0], v)) return ErrorUso(err, "«" + args[0] + "» no es un número.");
    out << Formato(v, patron) << "\n";
    return SalidaBien;
}

int CalcValor(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return ErrorUso(err, "uso: valor TEXTO");
    out << TextoNumero(ValorNumerico(args[0])) << "\n";
    return SalidaBien;
}
