#pragma once
#include <string>

// Numbers shown to the user go through these patterns: "#" optional digit, "0" required digit,
// "," anywhere in the integer part turns on grouping, "." decimal point, "%" multiplies by 100,
// any other character is copied. Texts are UTF-8.
struct Separadores {
    std::string Decimal = ",";
    std::string Grupo = ".";
};

std::string Formato(double valor, const std::string& patron, const Separadores& sep = {});

// A pattern of "@" characters: the text right-aligned in a field of that many characters.
std::string FormatoTexto(const std::string& texto, const std::string& patron);

// A number as plain text: "." as decimal point, no grouping, up to 15 significant digits,
// no trailing zeros ("-0.5", "350", "1E+20" for very large values).
std::string TextoNumero(double valor);

// A number as the print style writes it to a file: a blank (or "-") before, a blank after.
std::string TextoImpreso(double valor);
