#pragma once
#include <string>

// A key typed into an answer cell of the data grid: the code to insert (0 = discarded) and the
// message to show, if any.
struct TeclaRespuesta {
    int Codigo;
    std::string Mensaje;
};

// Only the digits 1 to 9, the space and control keys get through. A digit above the question's
// number of answers is let through with a warning; a third character is refused. Backspace always
// passes, so a cell can be mended. `textoCelda` is the text being edited (UTF-8).
TeclaRespuesta FiltroRespuesta(int codigo, int numRespuestas, const std::string& textoCelda);

// An answer cell holds one character at most: more than one is emptied when its edit ends.
bool CeldaValida(const std::string& textoCelda);
