#include "shell/formato.h"

#include <charconv>
#include <cmath>

namespace {

struct Decimales {
    std::string Digitos;  // significant digits, no leading zeros ("" for zero)
    int Exponente = 0;    // position of the decimal point: value = 0.Digitos × 10^Exponente
};

// The value to 15 significant digits, as a decimal digit string.
Decimales ADecimal(double v) {
    Decimales d;
    if (v == 0 || !std::isfinite(v)) return d;
    // to_chars, unlike printf, writes "." whatever the C locale (Qt sets it from the system's).
    char buf[40];
    std::string s(buf,
                  std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14).ptr);
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp10 = std::stoi(s.substr(e + 1));
    for (char c : mant)
        if (c != '.') d.Digitos += c;
    d.Exponente = exp10 + 1;
    while (!d.Digitos.empty() && d.Digitos.back() == '0') d.Digitos.pop_back();
    return d;
}

// Integer and fractional digit strings rounded half away from zero to `decimales` places.
void Redondear(const Decimales& d, int decimales, std::string& entero, std::string& fraccion) {
    // Build the full digit string with `decimales` fractional digits plus one for rounding.
    int enteros = std::max(d.Exponente, 0);
    std::string todo;
    for (int pos = d.Exponente - enteros; pos < d.Exponente + decimales + 1; ++pos) {
        // pos: index into Digitos (digit at pos has weight 10^(Exponente-1-pos))
        todo += (pos >= 0 && pos < (int)d.Digitos.size()) ? d.Digitos[pos] : '0';
    }
    // todo has `enteros` integer digits, `decimales` fraction digits and one guard digit.
    bool subir = todo.back() >= '5';
    todo.pop_back();
    if (subir) {
        int i = (int)todo.size() - 1;
        while (i >= 0 && todo[i] == '9') todo[i--] = '0';
        if (i >= 0)
            ++todo[i];
        else {
            todo.insert(todo.begin(), '1');
            ++enteros;
        }
    }
    entero = todo.substr(0, enteros);
    fraccion = todo.substr(enteros);
    size_t nz = entero.find_first_not_of('0');
    entero = nz == std::string::npos ? "" : entero.substr(nz);
}

std::string Agrupar(const std::string& digitos, const std::string& grupo) {
    std::string r;
    int n = (int)digitos.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += grupo;
        r += digitos[i];
    }
    return r;
}

}  // namespace

std::string Formato(double valor, const std::string& patron, const Separadores& sep) {
    // Split the pattern: literal prefix, numeric body, literal suffix.
    auto esCuerpo = [](char c) { return c == '#' || c == '0' || c == ',' || c == '.'; };
    size_t ini = 0;
    while (ini < patron.size() && !esCuerpo(patron[ini])) ++ini;
    size_t fin = ini;
    while (fin < patron.size() && esCuerpo(patron[fin])) ++fin;
    std::string prefijo = patron.substr(0, ini), cuerpo = patron.substr(ini, fin - ini),
                sufijo = patron.substr(fin);
    bool porcentaje = patron.find('%') != std::string::npos;
    if (porcentaje) valor *= 100;

    size_t punto = cuerpo.find('.');
    std::string parteEntera = cuerpo.substr(0, punto);
    std::string parteDecimal = punto == std::string::npos ? "" : cuerpo.substr(punto + 1);
    bool agrupar = parteEntera.find(',') != std::string::npos;
    int enterosObligatorios = 0;
    for (char c : parteEntera)
        if (c == '0') ++enterosObligatorios;
    int decObligatorios = 0, decOpcionales = 0;
    for (char c : parteDecimal) {
        if (c == '0') ++decObligatorios;
        if (c == '#') ++decOpcionales;
    }
    int decimales = decObligatorios + decOpcionales;

    std::string entero, fraccion;
    Redondear(ADecimal(valor), decimales, entero, fraccion);
    while ((int)fraccion.size() > decObligatorios && fraccion.back() == '0') fraccion.pop_back();
    while ((int)entero.size() < enterosObligatorios) entero.insert(entero.begin(), '0');
    bool esCero = entero.find_first_not_of('0') == std::string::npos &&
                  fraccion.find_first_not_of('0') == std::string::npos;

    std::string r = prefijo;
    if (valor < 0 && !esCero) r = "-" + r;
    r += agrupar ? Agrupar(entero, sep.Grupo) : entero;
    if (punto != std::string::npos && !(fraccion.empty() && decObligatorios == 0 && decOpcionales > 0))
        r += sep.Decimal + fraccion;
    return r + sufijo;
}

std::string FormatoTexto(const std::string& texto, const std::string& patron) {
    size_t ancho = patron.size();
    // Count characters, not bytes, so accented letters take one place.
    size_t largo = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++largo;
    return largo >= ancho ? texto : std::string(ancho - largo, ' ') + texto;
}

std::string TextoNumero(double valor) {
    if (valor == 0 || !std::isfinite(valor)) return "0";
    Decimales d = ADecimal(valor);
    std::string signo = valor < 0 ? "-" : "";
    int n = (int)d.Digitos.size();
    if (d.Exponente > 15 || d.Exponente < -14) {
        std::string m = d.Digitos.substr(0, 1);
        if (n > 1) m += "." + d.Digitos.substr(1);
        int e = d.Exponente - 1;
        return signo + m + (e < 0 ? "E-" : "E+") + std::to_string(std::abs(e));
    }
    if (d.Exponente <= 0) return signo + "0." + std::string(-d.Exponente, '0') + d.Digitos;
    if (n <= d.Exponente) return signo + d.Digitos + std::string(d.Exponente - n, '0');
    return signo + d.Digitos.substr(0, d.Exponente) + "." + d.Digitos.substr(d.Exponente);
}

std::string TextoImpreso(double valor) {
    std::string t = TextoNumero(valor);
    return (t[0] == '-' ? "" : " ") + t + " ";
}
