#pragma once
#include <string>

// "MUS.DAT", the review questions' sound switch: one line holding a decimal integer that may be
// surrounded by blanks, then CR LF.

// The value of the line; 0 when it holds no integer (or one that does not fit in an int).
int ValorMusica(const std::string& linea);
// The file's bytes for `valor`.
std::string TextoMusica(int valor);
