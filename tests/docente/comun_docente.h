#pragma once
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shell/calc_comun.h"
#include "shell/secuencial.h"

// A folder of its own under the system's temporary folder (one per test process, since CTest
// runs tests in parallel), removed at the end.
class CarpetaTemporal {
public:
    explicit CarpetaTemporal(const std::string& nombre)
        : ruta_(std::filesystem::temp_directory_path() /
                ("talvera-docente-" + nombre + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    std::string Fichero(const std::string& nombre, const std::string& bytes) const {
        const auto r = ruta_ / nombre;
        std::filesystem::create_directories(r.parent_path());
        GuardarAtomico(r.string(), bytes);
        return r.string();
    }
    std::string Ruta(const std::string& nombre = "") const { return (ruta_ / nombre).string(); }

private:
    std::filesystem::path ruta_;
};

// A subcommand run in-process: its exit status and what it printed.
struct Ejecucion {
    int Estado;
    std::string Salida, Errores;
    std::vector<std::string> Lineas() const {
        std::vector<std::string> v;
        std::istringstream in(Salida);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};
inline Ejecucion Ejecutar(Subcomando orden, const Argumentos& args) {
    std::ostringstream out, err;
    const int estado = orden(args, out, err);
    return {estado, out.str(), err.str()};
}
