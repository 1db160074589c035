#include "glossary/glosario.h"

#include <algorithm>
#include <utility>

#include "contenidos/texto_contenido.h"
#include "shell/cp1252.h"
#include "shell/redondeo.h"
#include "shell/secuencial.h"

namespace {

std::string Campo(const std::string& utf8, int largo) {
    std::string bytes = Utf8ACp1252(utf8);
    bytes.resize(largo, ' ');
    return bytes;
}

// p(r): the letters of the first len(s) characters of the record's term.
std::string Comienzo(FicheroGlosario& fichero, int r, size_t largo) {
    RegistroGlosario registro;
    fichero.Leer(r, registro);
    return ClaveLetras(Utf8ACp1252(registro.Termino).substr(0, largo));
}

// The letter an upper-case Windows-1252 letter is written with, without its accent, or 0 for a
// character that is no letter. Ñ stays Ñ.
unsigned char LetraBase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c;
    // 0xC0..0xDF: ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß (× is no letter).
    static const char Base[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTS";
    if (c >= 0xC0 && c <= 0xDF) return c == 0xD1 ? 0xD1 : (unsigned char)Base[c - 0xC0];
    static constexpr std::pair<unsigned char, char> Otras[] = {
        {0x8A, 'S'}, {0x8C, 'O'}, {0x8E, 'Z'}, {0x9F, 'Y'}};
    for (auto [codigo, letra] : Otras)  // Š Œ Ž Ÿ
        if (c == codigo) return letra;
    return 0;
}

}  // namespace

std::string ClaveLetras(const std::string& bytes) {
    std::string clave = MayusculasCp1252(bytes);
    for (char& c : clave) {
        const auto b = (unsigned char)c;
        const unsigned char letra = LetraBase(b);
        // A..N keep their codes, Ñ takes O's and O..Z move up one; the ASCII signs between and after
        // the letters follow Z in their own order; everything else keeps its code.
        if (letra == 0xD1)
            c = 'O';
        else if (letra)
            c = (char)(letra <= 'N' ? letra : letra + 1);
        else if (b > 'Z' && b < 0x80)
            c = (char)(b <= '`' ? b + 1 : b - ('{' - 'b'));
    }
    return clave;
}

std::string MayusculasCp1252(const std::string& bytes) {
    std::string r = bytes;
    for (char& c : r) {
        const auto b = (unsigned char)c;
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            c = (char)(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)  // š œ ž
            c = (char)(b - 0x10);
        else if (b == 0xFF)  // ÿ
            c = (char)0x9F;
    }
    return r;
}

std::string ClaveTermino(const std::string& terminoUtf8) {
    const std::string campo = Campo(terminoUtf8, LargoTermino);
    return ClaveLetras(campo) + MayusculasCp1252(campo);
}

FicheroGlosario::FicheroGlosario(const std::string& ruta) {
    abierto_ = AbrirParaLeer(f_, ruta);
    if (!abierto_) return;
    f_.seekg(0, std::ios::end);
    largo_ = std::max<long long>(0, f_.tellg());
    numTerminos_ = (int)RedondeoPar((double)largo_ / LargoRegistroGlosario);
}

bool FicheroGlosario::Leer(int r, RegistroGlosario& registro) {
    if (r < 1 || r > numTerminos_) return false;
    const long long inicio = (long long)(r - 1) * LargoRegistroGlosario;
    std::string bytes(std::min<long long>(LargoRegistroGlosario, largo_ - inicio), ' ');
    f_.clear();
    f_.seekg(inicio);
    f_.read(bytes.data(), (std::streamsize)bytes.size());
    bytes.resize(LargoRegistroGlosario, ' ');
    registro.Termino = Cp1252AUtf8(bytes.substr(0, LargoTermino));
    registro.Definicion = Cp1252AUtf8(bytes.substr(LargoTermino));
    return true;
}

int BuscarTermino(FicheroGlosario& fichero, const std::string& texto) {
    const int n = fichero.NumTerminos();
    if (n == 0) return 0;
    const std::string s = ClaveLetras(Utf8ACp1252(SinEspacios(texto)));
    // floor(n / 2 + 0.5) and floor(0.5 + d / 2) in whole numbers.
    int mid = (n + 1) / 2, low = 0, high = n;
    for (int vez = 0; vez < 20; ++vez) {
        const std::string p = Comienzo(fichero, mid, s.size());
        if (p == s) break;
        if (p < s)
            low = mid;
        else
            high = mid;
        mid = low + (high - low + 1) / 2;
    }
    while (mid > 1) {
        --mid;
        if (Comienzo(fichero, mid, s.size()) < s) {
            ++mid;
            break;
        }
    }
    return mid;
}

std::string CodificarGlosario(const std::vector<RegistroGlosario>& registros) {
    std::string bytes;
    bytes.reserve(registros.size() * LargoRegistroGlosario);
    for (const RegistroGlosario& r : registros)
        bytes += Campo(r.Termino, LargoTermino) + Campo(r.Definicion, LargoDefinicion);
    return bytes;
}
