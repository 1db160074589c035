#pragma once
#include <string_view>

// The value of the leading number of a typed text. Blanks, tabs and line feeds are ignored
// anywhere; an optional sign, digits, one "." and an E or D exponent, or "&H"/"&O" integers.
// Reading stops at the first character that cannot continue the number; no number reads as 0.
// A comma is not a decimal separator: "12,5" reads as 12.
double ValorNumerico(std::string_view texto);

// The whole text as a plain number ("." decimal point, optional sign and exponent), whatever the
// C locale says; false when it is not one or does not fit in a double.
bool NumeroPlano(std::string_view texto, double& valor);
