#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// The readers that open a file by its path get the fuzzer's bytes through a file of this process,
// kept in memory (/dev/shm) where there is such a folder, since one is written for every input;
// it is removed when the process ends.
inline std::string FicheroTemporal(const uint8_t* datos, size_t largo) {
    static const struct Fichero {
        std::string Ruta = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") +
                           std::string("/talvera-fuzz-") + std::to_string(getpid());
        ~Fichero() { std::remove(Ruta.c_str()); }
    } fichero;
    std::ofstream(fichero.Ruta, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), long(largo));
    return fichero.Ruta;
}
