// Every file the program writes, saved from a few hundred random valid contents, opened and saved
// again: the second file is byte for byte the first, and the state read is the state saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "demand/datos_demanda.h"
#include "quiz/musica.h"
#include "shell/formato.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"
#include "transport/datos_transporte.h"

namespace {

using Azar = std::mt19937;

int Entero(Azar& azar, int desde, int hasta) {
    return std::uniform_int_distribution<int>(desde, hasta)(azar);
}

// A number as the user types it: up to 12 digits with up to 4 decimals, a sign, now and then a
// very large or very small one (the value of the decimal text, as the reader makes it).
double Numero(Azar& azar) {
    std::string texto = Entero(azar, 0, 3) == 0 ? "-" : "";
    texto += std::to_string(std::uniform_int_distribution<long long>(0, 999999999999LL)(azar));
    texto += "E" + std::to_string(-Entero(azar, 0, 4));
    if (Entero(azar, 0, 20) == 0)
        texto = std::to_string(Entero(azar, 1, 99)) + "E" + std::to_string(Entero(azar, -12, 25));
    return std::strtod(texto.c_str(), nullptr);
}

// A name typed in a field: Windows-1252 letters, accents, "€", commas and quotes inside.
std::string Nombre(Azar& azar) {
    static const std::vector<std::string> piezas = {"a", "Z", "ñ",  "Á", "é", "€", "ü",
                                                    " ", ",", "\"", "(", "7", "º"};
    std::string n = "N";
    for (int k = Entero(azar, 0, 30); k > 0; --k)
        n += piezas[size_t(Entero(azar, 0, int(piezas.size()) - 1))];
    return n + "x";
}

// One written format: a random content's file and a description of that content; then, from a
// file, the description of what was read and the file the program saves again from it.
struct Fichero {
    std::string Bytes, Estado;
};
struct Formato {
    const char* Nombre;
    std::function<Fichero(Azar&)> Aleatorio;
    std::function<Fichero(const std::string&)> AbrirYGuardar;
};

void PrintTo(const Formato& f, std::ostream* salida) { *salida << f.Nombre; }

std::string Describir(const std::vector<double>& valores) {
    std::ostringstream s;
    s.precision(17);
    for (double v : valores) s << v << ';';
    return s.str();
}

std::string Describir(const Valor& v) { return v ? Describir(std::vector<double>{*v}) : "-;"; }

// ".dda": the kind, the name of another instrument and the pairs; the window shows what it reads
// as plain numbers, which is what it saves again.
std::string DescribirDemanda(bool otro, const std::string& nombre, const std::vector<double>& x,
                             const std::vector<double>& q) {
    return std::to_string(otro) + "|" + (otro ? nombre : "") + "|" + Describir(x) + "|" + Describir(q);
}

Fichero DemandaAleatoria(Azar& azar) {
    DatosDemanda d;
    d.OtroInstrumento = Entero(azar, 0, 1);
    d.Nombre = Nombre(azar);
    std::vector<double> x, q;
    for (int i = Entero(azar, 0, MaxObservaciones); i > 0; --i) {
        x.push_back(Numero(azar));
        q.push_back(Numero(azar));
        d.Filas.push_back({TextoNumero(x.back()), TextoNumero(q.back())});
    }
    return {EscribirDatosDemanda(d), DescribirDemanda(d.OtroInstrumento, d.Nombre, x, q)};
}

Fichero DemandaReabierta(const std::string& bytes) {
    const LecturaDemanda l = LeerDatosDemanda(bytes);
    EXPECT_TRUE(l.Completa);
    DatosDemanda d;
    d.OtroInstrumento = l.OtroInstrumento;
    d.Nombre = l.Nombre;
    for (size_t i = 0; i < l.X.size(); ++i) d.Filas.push_back({TextoNumero(l.X[i]), TextoNumero(l.Q[i])});
    return {EscribirDatosDemanda(d), DescribirDemanda(l.OtroInstrumento, l.Nombre, l.X, l.Q)};
}

// ".tte": every value may be unset (an empty line), shipped quantities included.
std::string DescribirTransporte(const ProblemaTransporte& p, long total) {
    std::string s = std::to_string(p.NumOrigenes()) + "x" + std::to_string(p.NumDestinos()) + "|" +
                    std::to_string(total) + "|";
    for (int i = 1; i <= p.NumOrigenes(); ++i) s += Describir(p.Oferta(i));
    for (int j = 1; j <= p.NumDestinos(); ++j) s += Describir(p.Demanda(j));
    for (int i = 1; i <= p.NumOrigenes(); ++i)
        for (int j = 1; j <= p.NumDestinos(); ++j) s += Describir(p.Envio(i, j)) + Describir(p.Coste(i, j));
    return s;
}

Fichero TransporteAleatorio(Azar& azar) {
    ProblemaTransporte p;
    p.Dimensionar(Entero(azar, 2, MaxOrigenes), Entero(azar, 2, MaxDestinos));
    auto talVez = [&azar](auto fijar) {
        if (Entero(azar, 0, 5) != 0) fijar(double(Entero(azar, 0, 9999)));
    };
    for (int i = 1; i <= p.NumOrigenes(); ++i) talVez([&](double v) { p.FijarOferta(i, v); });
    for (int j = 1; j <= p.NumDestinos(); ++j) talVez([&](double v) { p.FijarDemanda(j, v); });
    for (int i = 1; i <= p.NumOrigenes(); ++i)
        for (int j = 1; j <= p.NumDestinos(); ++j) {
            talVez([&](double v) { p.FijarEnvio(i, j, v); });
            talVez([&](double v) { p.FijarCoste(i, j, v / 4); });
        }
    const long total = Entero(azar, 0, 99999);
    return {EscribirTransporte(p, total), DescribirTransporte(p, total)};
}

Fichero TransporteReabierto(const std::string& bytes) {
    const LecturaTransporte l = LeerTransporte(bytes);
    EXPECT_TRUE(l.Completa);
    ProblemaTransporte p;
    p.Dimensionar(l.NumOrigenes, l.NumDestinos);
    for (size_t i = 0; i < l.Oferta.size(); ++i)
        if (l.Oferta[i]) p.FijarOferta(int(i) + 1, *l.Oferta[i]);
    for (size_t j = 0; j < l.Demanda.size(); ++j)
        if (l.Demanda[j]) p.FijarDemanda(int(j) + 1, *l.Demanda[j]);
    const int n = l.NumDestinos;
    for (size_t k = 0; k < l.Envio.size(); ++k) {
        if (l.Envio[k]) p.FijarEnvio(int(k) / n + 1, int(k) % n + 1, *l.Envio[k]);
        if (l.Coste[k]) p.FijarCoste(int(k) / n + 1, int(k) % n + 1, *l.Coste[k]);
    }
    const long total = long(l.TotalOferta.value_or(-1));
    return {EscribirTransporte(p, total), DescribirTransporte(p, total)};
}

// "MUS.DAT": the sound switch.
Fichero MusicaAleatoria(Azar& azar) {
    const int v = Entero(azar, 0, 3) == 0 ? Entero(azar, -40000, 40000) : Entero(azar, 0, 1);
    return {TextoMusica(v), std::to_string(v)};
}

Fichero MusicaReabierta(const std::string& bytes) {
    const int v = ValorMusica(bytes);
    return {TextoMusica(v), std::to_string(v)};
}

const Formato Formatos[] = {
    {"dda", DemandaAleatoria, DemandaReabierta},
    {"tte", TransporteAleatorio, TransporteReabierto},
    {"MUS_DAT", MusicaAleatoria, MusicaReabierta},
};

class IdaYVuelta : public testing::TestWithParam<Formato> {};

TEST_P(IdaYVuelta, GuardarAbrirYGuardarDaElMismoFichero) {
    const Formato& f = GetParam();
    const std::string ruta = testing::TempDir() + "ida-y-vuelta-" + f.Nombre;
    Azar azar(20261213);
    for (int caso = 0; caso < 300; ++caso) {
        const Fichero original = f.Aleatorio(azar);
        ASSERT_TRUE(GuardarAtomico(ruta, original.Bytes));
        std::string leido;
        ASSERT_TRUE(LeerFichero(ruta, leido));
        const Fichero otraVez = f.AbrirYGuardar(leido);
        ASSERT_EQ(otraVez.Estado, original.Estado) << "caso " << caso;
        ASSERT_TRUE(GuardarAtomico(ruta, otraVez.Bytes));
        ASSERT_TRUE(LeerFichero(ruta, leido));
        ASSERT_EQ(leido, original.Bytes) << "caso " << caso;
    }
    std::filesystem::remove(ruta);
}

INSTANTIATE_TEST_SUITE_P(Formatos, IdaYVuelta, testing::ValuesIn(Formatos),
                         [](const auto& info) { return std::string(info.param.Nombre); });

}  // namespace
