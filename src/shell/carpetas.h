#pragma once
#include <string>

// The program's data (question bank, glossary, sample, sounds, help) sit beside its executable in
// the build tree; an installed program finds them in ../share/talvera relative to its executable.
std::string CarpetaDatos(const std::string& carpetaPrograma);

// The files the program writes (the sound switch, the simulation state) go beside it in the build
// tree when that folder is writable; otherwise, and always once installed, into the user's data
// folder, which is created when missing.
std::string CarpetaEscritura(const std::string& carpetaPrograma, const std::string& carpetaUsuario);

// Joins a folder and a bare file name.
std::string RutaEn(const std::string& carpeta, const std::string& nombre);
