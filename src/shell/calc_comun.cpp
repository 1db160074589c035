#include "shell/calc_comun.h"

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "shell/secuencial.h"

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

bool NumeroArgumento(const std::string& texto, double& valor) {
    if (texto.empty()) return false;
    char* fin = nullptr;
    valor = std::strtod(texto.c_str(), &fin);
    return fin == texto.c_str() + texto.size() && std::isfinite(valor);
}
