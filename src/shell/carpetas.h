#pragma once
#include <string>

// The program reads its data files from the folder that holds its executable. The files it
// writes (the sound switch, the simulation state) go there too when that folder is writable,
// otherwise into the user's data folder, which is created when missing.
std::string CarpetaEscritura(const std::string& carpetaPrograma, const std::string& carpetaUsuario);

// Joins a folder and a bare file name.
std::string RutaEn(const std::string& carpeta, const std::string& nombre);
