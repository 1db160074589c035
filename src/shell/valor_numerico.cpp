/*
 * Reads numbers from text in two ways. ValorNumerico accepts loose typed input and falls back to
 * 0, while NumeroPlano needs the whole text to be one number. ValorNumerico removes blanks and
 * handles &H/&O integers itself. Otherwise it copies the longest decimal prefix and its exponent,
 * and hands them to NumeroPlano.
 */
#include "shell/valor_numerico.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string SinBlancos(std::string_view t) {
    std::string s;
    for (char c : t)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    return s;
}

// "&H" and "&O" integers: four digits or fewer read as a 16-bit signed value, eight or fewer as
// a 32-bit one, as the typed-number rule has always done.
double EnteroConBase(const std::string& s, int base) {
    size_t i = 2;
    double v = 0;
    int digitos = 0;
    for (; i < s.size(); ++i) {
        int d = std::isdigit((unsigned char)s[i]) ? s[i] - '0'
                : (base == 16 && std::isxdigit((unsigned char)s[i]))
                    ? std::toupper((unsigned char)s[i]) - 'A' + 10
                    : 99;
        // Non-digits map to 99, and in octal 8 and 9 are already too large, so any of them ends
        // the number.
        if (d >= base) break;
        v = v * base + d;
        ++digitos;
    }
    double limite16 = base == 16 ? 4 : 6, limite32 = base == 16 ? 8 : 11;
    // &HFFFF (four digits, 65535) gives -1 and &H8000 gives -32768; &H10000 has five digits and
    // stays 65536.
    if (digitos <= limite16 && v >= 32768 && v < 65536) return v - 65536;
    if (digitos <= limite32 && v >= 2147483648.0 && v < 4294967296.0) return v - 4294967296.0;
    return v;
}

}  // namespace

double ValorNumerico(std::string_view texto) {
    std::string s = SinBlancos(texto);
    if (s.size() >= 2 && s[0] == '&') {
        char b = (char)std::toupper((unsigned char)s[1]);
        if (b == 'H') return EnteroConBase(s, 16);
        if (b == 'O') return EnteroConBase(s, 8);
        return 0;
    }
    // Copy the longest prefix that forms a number.
    std::string num;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digitos = false, punto = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit((unsigned char)s[i])) {
            num += s[i];
            digitos = true;
        } else if (s[i] == '.' && !punto) {
            num += '.';
            punto = true;
        } else {
            break;
        }
    }
    if (!digitos) return 0;
    if (i < s.size() &&
        (std::toupper((unsigned char)s[i]) == 'E' || std::toupper((unsigned char)s[i]) == 'D')) {
        std::string exp = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t inicio = j;
        while (j < s.size() && std::isdigit((unsigned char)s[j])) exp += s[j++];
        // The exponent counts only when a digit follows: 2D3 reads as 2000, but 1E reads as 1.
        if (j > inicio) num += exp;
    }
    double v = 0;
    // A value out of a double's range, such as 1E400, is refused by NumeroPlano and reads as 0.
    return NumeroPlano(num, v) ? v : 0;
}

bool NumeroPlano(std::string_view texto, double& valor) {
    // from_chars takes no leading plus, so one is removed here; +-5 is refused rather than read as
    // -5.
    if (texto.starts_with('+')) {
        texto.remove_prefix(1);
        if (texto.starts_with('-')) return false;
    }
    const char* fin = texto.data() + texto.size();
    double v = 0;
    auto [ptr, ec] = std::from_chars(texto.data(), fin, v);
    // The parse must reach the end, so trailing characters fail; isfinite also rejects the inf and
    // nan that from_chars accepts.
    if (texto.empty() || ec != std::errc() || ptr != fin || !std::isfinite(v)) return false;
    valor = v;
    return true;
}
