/*
 * Reads, writes and loads the .tte data of the transport problem. The file holds one value per
 * line: the two counts, the supplies, the demands, the total supply, then every cell's shipment
 * and every cell's cost, row by row. LeerTransporte stops at the first bad line and keeps what it
 * has read. AvisoLectura reports how much that was, and CargarTransporte copies it into a
 * ProblemaTransporte and reports whether it can be calculated.
 */
#include "transport/datos_transporte.h"

#include <algorithm>
#include <cmath>

#include "shell/formato.h"
#include "shell/redondeo.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"

std::string MensajeBalance(long totalDemanda, long totalOferta) {
    return "La cantidad demandada (" + std::to_string(totalDemanda) + ") no coincide con la ofrecida (" +
           std::to_string(totalOferta) + ")";
}

const CasoTransporte& CasoDemostracion() {
    // Supply and demand both sum to 6500, so the demonstration case is balanced.
    static const CasoTransporte caso{4,
                                     5,
                                     {1000, 2000, 1500, 2000},
                                     {1600, 800, 1300, 1800, 1000},
                                     {{3, 4, 5, 2, 3}, {1, 6, 4, 3, 4}, {2, 4, 2, 5, 6}, {3, 2, 5, 1, 4}}};
    return caso;
}

// Each running sum goes through RedondeoPar. A NaN total gives 0, and any other total is clamped
// to ±TopeTotal before the conversion, so an infinite sum still fits a long.
long SumaTotal(const std::vector<double>& valores) {
    double total = 0;
    for (double v : valores) total = RedondeoPar(total + v);
    if (std::isnan(total)) return 0;
    return long(std::clamp(total, -TopeTotal, TopeTotal));
}

// This is a byte-wise string comparison: "" and " " count as empty, but " 5" does not, because '5'
// sorts above a blank.
bool TextoVacio(const std::string& texto) { return texto <= "  "; }

// A missing supply or demand counts as 0 and fails, as does any blank cost text.
bool ProblemaListo(const ProblemaTransporte& p, const std::vector<std::string>& textosCoste) {
    for (const std::string& t : textosCoste)
        if (TextoVacio(t)) return false;
    for (int i = 1; i <= p.NumOrigenes(); ++i)
        if (!(p.Oferta(i).value_or(0) > 0)) return false;
    for (int j = 1; j <= p.NumDestinos(); ++j)
        if (!(p.Demanda(j).value_or(0) > 0)) return false;
    return true;
}

namespace {

// Splits the bytes into lines (CR LF, LF or CR) and reads them one value at a time.
class LineasValor {
public:
    explicit LineasValor(const std::string& b) : b_(b) {}
    // False at the end of the bytes or on a line that is not a number.
    bool Leer(Valor& v) {
        if (pos_ >= b_.size()) return false;
        size_t fin = b_.find_first_of("\r\n", pos_);
        if (fin == std::string::npos) fin = b_.size();
        std::string linea = b_.substr(pos_, fin - pos_);
        pos_ = fin;
        // CR LF, a lone CR and a lone LF each end one line.
        if (pos_ < b_.size() && b_[pos_] == '\r') ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
        const size_t a = linea.find_first_not_of(" \t"), z = linea.find_last_not_of(" \t");
        // A line of only blanks and tabs is read as an empty value, not as an error.
        if (a == std::string::npos) {
            v.reset();
            return true;
        }
        double x = 0;
        if (!NumeroPlano(linea.substr(a, z - a + 1), x)) return false;
        v = x;
        return true;
    }

private:
    // Only a reference is kept, so the bytes must outlive the reader.
    const std::string& b_;
    size_t pos_ = 0;
};

bool LeerCuenta(LineasValor& l, int minimo, int maximo, int& cuenta) {
    Valor v;
    // The range test runs before int(*v), so only values in range are converted, and a NaN fails
    // it; "4.5" fails the whole-number test.
    if (!l.Leer(v) || !v || !(*v >= minimo && *v <= maximo) || *v != int(*v)) return false;
    cuenta = int(*v);
    return true;
}

bool LeerSerie(LineasValor& l, size_t cuantos, std::vector<Valor>& serie) {
    // Empty values are kept in the series, and after a failed line the values already read stay
    // there for AvisoLectura.
    for (Valor v; serie.size() < cuantos;) {
        if (!l.Leer(v)) return false;
        serie.push_back(v);
    }
    return true;
}

}  // namespace

LecturaTransporte LeerTransporte(const std::string& bytes) {
    LecturaTransporte r;
    LineasValor l(bytes);
    if (!LeerCuenta(l, 2, MaxOrigenes, r.NumOrigenes) || !LeerCuenta(l, 2, MaxDestinos, r.NumDestinos))
        return r;
    const size_t celdas = size_t(r.NumOrigenes * r.NumDestinos);
    if (!LeerSerie(l, size_t(r.NumOrigenes), r.Oferta) || !LeerSerie(l, size_t(r.NumDestinos), r.Demanda))
        return r;
    // The window keeps the total as a long: a total beyond it is as malformed as a bad line.
    if (!l.Leer(r.TotalOferta) || (r.TotalOferta && !(std::fabs(*r.TotalOferta) <= TopeTotal))) return r;
    r.TotalLeido = true;
    r.Completa = LeerSerie(l, celdas, r.Envio) && LeerSerie(l, celdas, r.Coste);
    return r;
}

std::string AvisoLectura(const LecturaTransporte& l) {
    if (l.Completa) return std::string();
    if (!l.NumOrigenes || !l.NumDestinos) return MensajeIncompleto();
    const int celdas = l.NumOrigenes * l.NumDestinos;
    // Example: 2 origins and 3 destinations expect 2 + 3 + 1 + 12 = 18 values.
    const size_t leidos = l.Oferta.size() + l.Demanda.size() + l.TotalLeido + l.Envio.size() + l.Coste.size();
    return MensajeIncompleto(int(leidos), l.NumOrigenes + l.NumDestinos + 1 + 2 * celdas, "valores");
}

std::string EscribirTransporte(const ProblemaTransporte& p, long totalOferta) {
    std::string s;
    auto linea = [&s](const Valor& v) { s += (v ? TextoImpreso(*v) : std::string()) + "\r\n"; };
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    linea(m);
    linea(n);
    for (int i = 1; i <= m; ++i) linea(p.Oferta(i));
    for (int j = 1; j <= n; ++j) linea(p.Demanda(j));
    linea(double(totalOferta));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) linea(p.Envio(i, j));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) linea(p.Coste(i, j));
    return s;
}

bool CargarTransporte(ProblemaTransporte& p, const LecturaTransporte& l) {
    // Without both counts the problem keeps its current size.
    if (l.NumOrigenes && l.NumDestinos) p.Dimensionar(l.NumOrigenes, l.NumDestinos);
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    for (size_t i = 0; i < l.Oferta.size(); ++i) p.FijarOferta(int(i) + 1, l.Oferta[i].value_or(0));
    for (size_t j = 0; j < l.Demanda.size(); ++j) p.FijarDemanda(int(j) + 1, l.Demanda[j].value_or(0));
    for (size_t k = 0; k < l.Envio.size(); ++k)
        if (l.Envio[k]) p.FijarEnvio(int(k) / n + 1, int(k) % n + 1, *l.Envio[k]);
    std::vector<std::string> textos(size_t(m * n));
    for (size_t k = 0; k < l.Coste.size(); ++k) {
        p.FijarCoste(int(k) / n + 1, int(k) % n + 1, l.Coste[k].value_or(0));
        // Only costs actually read get a text, so a blank cost line stops ProblemaListo from
        // passing.
        if (l.Coste[k]) textos[k] = TextoNumero(*l.Coste[k]);
    }
    return l.Completa && ProblemaListo(p, textos);
}
