#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// One talvera-calc subcommand: its arguments (without the subcommand's name) and the two
// output streams; returns the exit status (0 done, 1 stopped by a message, 2 bad use or file).
using Argumentos = std::vector<std::string>;
using Subcomando = int (*)(const Argumentos& args, std::ostream& out, std::ostream& err);

constexpr int SalidaBien = 0;
constexpr int SalidaMensaje = 1;
constexpr int SalidaError = 2;

// Prints a one-line Spanish explanation on `err` and returns SalidaError.
int ErrorUso(std::ostream& err, const std::string& explicacion);
// A message box of the window, as talvera-calc prints it.
void Mensaje(std::ostream& out, const std::string& texto);
// Reads a whole file for a subcommand; on failure prints the explanation and returns false.
bool AbrirFichero(const std::string& ruta, std::string& bytes, std::ostream& err);
// A number typed on the command line ("." as decimal point); false when it is not a number.
bool NumeroArgumento(const std::string& texto, double& valor);
