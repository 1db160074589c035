#include "shell/carpetas.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

std::string CarpetaEscritura(const std::string& carpetaPrograma, const std::string& carpetaUsuario) {
    if (access(carpetaPrograma.c_str(), W_OK) == 0) return carpetaPrograma;
    std::error_code ec;
    std::filesystem::create_directories(carpetaUsuario, ec);
    return carpetaUsuario;
}

std::string RutaEn(const std::string& carpeta, const std::string& nombre) {
    return (std::filesystem::path(carpeta) / nombre).string();
}
