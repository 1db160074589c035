#pragma once
#include <string>
#include <vector>

// Small text helpers shared by the readers of the course content sources and the fixed-length
// record files.

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string> Lineas(const std::string& texto);
// The text without leading and trailing spaces.
std::string SinEspacios(const std::string& texto);
// The text without trailing spaces.
std::string SinEspaciosFinales(const std::string& texto);
// What keeps a UTF-8 text out of a field of `maximo` Windows-1252 characters, or "" if nothing.
std::string ProblemaTexto(const std::string& utf8, int maximo);
