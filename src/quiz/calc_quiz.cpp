/*
 * Command-line subcommand that prints one chapter of the question bank. It checks that there are
 * two arguments, the file and a chapter number, reads that record, and lists each question with
 * its four answers, putting an asterisk on the correct one. Every failure is reported on err
 * through ErrorUso.
 */
#include "quiz/calc_quiz.h"

#include <ostream>

#include "quiz/banco_preguntas.h"
#include "contenidos/texto_contenido.h"

int CalcPreguntas(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return ErrorUso(err, "uso: preguntas MKTEST.DAT CAPITULO");
    double numero;
    // The chapter must be a whole number as well as in range, so "0", "23" and "2.5" are all
    // refused.
    if (!NumeroArgumento(args[1], numero) || numero < 1 || numero > NumCapitulos || numero != (int)numero)
        return ErrorUso(err, "el capítulo debe ser un número entero de 1 a 22, no «" + args[1] + "».");
    const int capitulo = (int)numero;
    RegistroCapitulo registro;
    switch (LeerCapitulo(args[0], capitulo, registro)) {
        case LecturaCapitulo::SinFichero:
            return ErrorUso(err, "no se puede abrir el fichero «" + args[0] + "».");
        case LecturaCapitulo::SinRegistro:
            return ErrorUso(err, "el fichero «" + args[0] + "» no contiene el capítulo " + args[1] + ".");
        case LecturaCapitulo::Leido:
            break;
    }
    for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
        out << q << ". " << SinEspaciosFinales(registro.Pregunta[q - 1]) << "\n";
        // An answer is starred only when the stored number equals a, so a stored value outside
        // 1..4 stars no answer.
        for (int a = 1; a <= 4; ++a)
            out << (registro.Correcta[q - 1] == a ? " * " : "   ") << a << ": "
                << SinEspaciosFinales(registro.Respuesta[IndiceRespuesta(q, a)]) << "\n";
    }
    return SalidaBien;
}
