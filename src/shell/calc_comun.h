#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "shell/tabla_texto.h"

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

// The table a subcommand prints. Its rows go out one a line with a TAB between cells; with the
// option "--csv" (taken out of the arguments here) they are gathered instead and Fin writes the
// whole table as CSV, header row first (when one is given), while the other lines (titles,
// messages) go to `err`.
class SalidaTabla {
public:
    SalidaTabla(Argumentos& args, std::ostream& out, std::ostream& err, std::vector<std::string> cabecera);
    bool Csv() const { return csv_; }
    // Where the lines that are not part of the table go.
    std::ostream& Texto() const { return csv_ ? err_ : out_; }
    void Fila(const std::vector<std::string>& celdas);
    void Fin();

private:
    std::ostream& out_;
    std::ostream& err_;
    bool csv_ = false;
    FilasTabla filas_;
};
