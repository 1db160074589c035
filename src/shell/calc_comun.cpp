#include "shell/calc_comun.h"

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
