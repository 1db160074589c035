#include "positioning/tabla_posicionamiento.h"

#include <algorithm>

#include "shell/cp1252.h"
#include "shell/formato.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"

std::string LetraMarca(int i) { return std::string(1, char('A' + i - 1)); }

const std::string& TablaPosicionamiento::Celda(int j, int i) const {
    static const std::string vacia;
    if (j < 1 || j > int(Valoracion.size())) return vacia;
    const auto& fila = Valoracion[size_t(j - 1)];
    return i >= 1 && i <= int(fila.size()) ? fila[size_t(i - 1)] : vacia;
}

bool TeclaValoracion(int codigo) { return !((codigo >= 33 && codigo <= 48) || codigo > 57); }

Celda SiguienteCelda(Celda actual, int numMarcas, int numAtributos) {
    if (actual.Col < numMarcas) return {actual.Fila, actual.Col + 1};
    if (actual.Fila < numAtributos) return {actual.Fila + 1, 1};
    return {1, 1};
}

const TablaPosicionamiento& DemostracionPosicionamiento() {
    static const TablaPosicionamiento caso = [] {
        TablaPosicionamiento t;
        t.NumMarcas = 4;
        t.NumAtributos = 8;
        t.NombreMarca = {"IDEAL", "HENO DE PRAVIA", "SANEX", "TACTO"};
        t.NombreAtributo = {"Hidratante", "Natural",  "Dermoprotector", "No detergente",
                            "Piel suave", "Recambio", "Olor agradable", "Económico"};
        t.Valoracion = {{"9", "3", "4", "6"}, {"9", "3", "4", "5"}, {"9", "2", "6", "5"},
                        {"9", "5", "5", "5"}, {"9", "5", "5", "6"}, {"6", "3", "1", "2"},
                        {"8", "5", "2", "5"}, {"7", "2", "1", "1"}};
        return t;
    }();
    return caso;
}

namespace {

// Reads values in order, one at a time: blanks before a value are skipped, a quoted value runs
// to its closing quote (or the line end), an unquoted one to a comma or the line end and loses
// its surrounding blanks; an empty line is an empty value. Fails only at the end of the bytes.
class LectorValores {
public:
    explicit LectorValores(const std::string& b) : b_(b) {}

    bool Leer(std::string& valor) {
        if (pos_ >= b_.size()) return false;
        while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t')) ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '"') {
            const size_t fin = b_.find_first_of("\"\r\n", pos_ + 1);
            valor = b_.substr(pos_ + 1, (fin == std::string::npos ? b_.size() : fin) - pos_ - 1);
            pos_ = fin == std::string::npos ? b_.size() : fin + (b_[fin] == '"');
        } else {
            const size_t fin = std::min(b_.find_first_of(",\r\n", pos_), b_.size());
            valor = b_.substr(pos_, fin - pos_);
            valor.erase(valor.find_last_not_of(" \t") + 1);
            pos_ = fin;
        }
        SaltarSeparador();
        valor = Cp1252AUtf8(valor);
        return true;
    }

private:
    // Past the rest of the value's field: up to and including the comma or the line end.
    void SaltarSeparador() {
        pos_ = std::min(b_.find_first_of(",\r\n", pos_), b_.size());
        if (pos_ >= b_.size()) return;
        if (b_[pos_] == ',') {
            ++pos_;
            return;
        }
        if (b_[pos_] == '\r') ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
    }

    const std::string& b_;
    size_t pos_ = 0;
};

// A count line: false at the end of the file; `cuenta` stays 0 when the value is not a whole
// number in range, and `error` then says why.
bool LeerCuenta(LectorValores& l, int minimo, int maximo, const char* que, int& cuenta, std::string& error) {
    std::string texto;
    if (!l.Leer(texto)) return false;
    double v = 0;
    if (NumeroPlano(texto, v) && v >= minimo && v <= maximo && v == int(v)) {
        cuenta = int(v);
        return true;
    }
    error = std::string("El fichero no es válido: el número de ") + que + " debe estar entre " +
            std::to_string(minimo) + " y " + std::to_string(maximo);
    return false;
}

}  // namespace

LecturaPosicionamiento LeerPosicionamiento(const std::string& bytesCp1252) {
    LecturaPosicionamiento r;
    LectorValores l(bytesCp1252);
    if (!LeerCuenta(l, MinMarcas, MaxMarcas, "productos/marcas", r.NumMarcas, r.Error) ||
        !LeerCuenta(l, MinAtributos, MaxAtributos, "atributos", r.NumAtributos, r.Error)) {
        if (!r.Error.empty()) r.NumMarcas = r.NumAtributos = 0;
        return r;
    }
    std::string valor;
    for (int i = 1; i <= r.NumMarcas; ++i) {
        if (!l.Leer(valor)) return r;
        r.NombreMarca.push_back(valor);
    }
    for (int j = 1; j <= r.NumAtributos; ++j) {
        if (!l.Leer(valor)) return r;
        r.NombreAtributo.push_back(valor);
        auto& fila = r.Valoracion.emplace_back();
        for (int i = 1; i <= r.NumMarcas; ++i) {
            if (!l.Leer(valor)) return r;
            fila.push_back(valor);
        }
    }
    r.Completa = true;
    return r;
}

std::string AvisoLectura(const LecturaPosicionamiento& l) {
    if (l.Completa || !l.Error.empty()) return std::string();
    if (!l.NumAtributos) return MensajeIncompleto();
    int completos = 0;
    for (const auto& fila : l.Valoracion) completos += int(fila.size()) == l.NumMarcas;
    return MensajeIncompleto(completos, l.NumAtributos, "atributos con todas sus valoraciones");
}

TablaPosicionamiento TablaLeida(const LecturaPosicionamiento& l) {
    TablaPosicionamiento t;
    t.NumMarcas = l.NumMarcas ? l.NumMarcas : MinMarcas;
    t.NumAtributos = l.NumAtributos ? l.NumAtributos : MinAtributos;
    for (size_t i = 0; i < l.NombreMarca.size(); ++i) t.NombreMarca[i] = l.NombreMarca[i];
    for (size_t j = 0; j < l.NombreAtributo.size(); ++j) t.NombreAtributo[j] = l.NombreAtributo[j];
    t.Valoracion = l.Valoracion;
    return t;
}

std::string EscribirPosicionamiento(const TablaPosicionamiento& t) {
    std::string s;
    auto linea = [&s](const std::string& texto) { s += Utf8ACp1252(texto) + "\r\n"; };
    auto nombre = [&linea](std::string texto) {
        std::replace(texto.begin(), texto.end(), '"', '\'');
        linea('"' + texto + '"');
    };
    // A blank typed in a cell is no rating; the reader drops blanks around a value, so the line
    // is written without them and a file saved again stays the same.
    auto valoracion = [&linea](const std::string& celda) {
        const size_t ini = celda.find_first_not_of(" \t");
        linea(ini == std::string::npos ? std::string()
                                       : celda.substr(ini, celda.find_last_not_of(" \t") + 1 - ini));
    };
    linea(TextoImpreso(t.NumMarcas));
    linea(TextoImpreso(t.NumAtributos));
    for (int i = 1; i <= t.NumMarcas; ++i) nombre(t.NombreMarca[size_t(i - 1)]);
    for (int j = 1; j <= t.NumAtributos; ++j) {
        nombre(t.NombreAtributo[size_t(j - 1)]);
        for (int i = 1; i <= t.NumMarcas; ++i) valoracion(t.Celda(j, i));
    }
    return s;
}
