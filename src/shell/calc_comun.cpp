/*
 * Shared helpers of the talvera-calc subcommands: error and message lines, whole-file reading,
 * number parsing, and SalidaTabla, which prints rows at once or gathers them until Fin writes them
 * as CSV.
 */
#include "shell/calc_comun.h"

#include <algorithm>
#include <ostream>

#include "shell/secuencial.h"
#include "shell/valor_numerico.h"

int ErrorUso(std::ostream& err, const std::string& explicacion) {
    err << "talvera-calc: " << explicacion << "\n";
    return SalidaError;
}

void Mensaje(std::ostream& out, const std::string& texto) { out << "MENSAJE: " << texto << "\n"; }

bool AbrirFichero(const std::string& ruta, std::string& bytes, std::ostream& err) {
    if (LeerFichero(ruta, bytes)) return true;
    ErrorUso(err, "no se puede abrir el fichero «" + ruta + "».");
    return false;
}

bool NumeroArgumento(const std::string& texto, double& valor) { return NumeroPlano(texto, valor); }

SalidaTabla::SalidaTabla(Argumentos& args, std::ostream& out, std::ostream& err,
                         std::vector<std::string> cabecera)
    : out_(out), err_(err) {
    if (!cabecera.empty()) filas_.push_back(std::move(cabecera));
    // Only the first "--csv" is erased, so a second copy would stay in the arguments the
    // subcommand checks afterwards.
    const auto opcion = std::find(args.begin(), args.end(), "--csv");
    csv_ = opcion != args.end();
    if (csv_) args.erase(opcion);
}

void SalidaTabla::Fila(const std::vector<std::string>& celdas) {
    // In TAB mode rows are written as they come and the stored header row is never printed; only
    // the CSV path in Fin writes it.
    if (csv_) {
        filas_.push_back(celdas);
        return;
    }
    for (size_t c = 0; c < celdas.size(); ++c) out_ << (c ? "\t" : "") << celdas[c];
    out_ << "\n";
}

void SalidaTabla::Fin() {
    if (csv_) out_ << TablaCsv(filas_);
}
