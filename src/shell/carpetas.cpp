/*
 * Chooses where the program reads its data and writes its files, depending on whether a
 * share/talvera folder sits beside the executable's folder.
 */
#include "shell/carpetas.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

std::string CarpetaInstalada(const std::string& carpetaPrograma) {
    // For example "/opt/t/bin" gives "/opt/t/share/talvera" once lexically_normal folds the "..".
    return (std::filesystem::path(carpetaPrograma) / ".." / "share" / "talvera").lexically_normal().string();
}

bool Instalado(const std::string& carpetaPrograma) {
    std::error_code ec;
    return std::filesystem::is_directory(CarpetaInstalada(carpetaPrograma), ec);
}

}  // namespace

std::string CarpetaDatos(const std::string& carpetaPrograma) {
    return Instalado(carpetaPrograma) ? CarpetaInstalada(carpetaPrograma) : carpetaPrograma;
}

std::string CarpetaEscritura(const std::string& carpetaPrograma, const std::string& carpetaUsuario) {
    if (!Instalado(carpetaPrograma) && access(carpetaPrograma.c_str(), W_OK) == 0) return carpetaPrograma;
    std::error_code ec;
    // Errors of create_directories are swallowed through ec, so the user folder is returned even
    // when it could not be made.
    std::filesystem::create_directories(carpetaUsuario, ec);
    return carpetaUsuario;
}

std::string RutaEn(const std::string& carpeta, const std::string& nombre) {
    return (std::filesystem::path(carpeta) / nombre).string();
}
