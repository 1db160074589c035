// Every file the program writes, saved from a few hundred random valid contents, opened and saved
// again: the second file is byte for byte the first, and the state read is the state saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "demand/datos_demanda.h"
#include "media_plan/fichero_plan.h"
#include "positioning/tabla_posicionamiento.h"
#include "quiz/musica.h"
#include "shell/formato.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"
#include "simulator/estado_simulacion.h"
#include "tabulation/base_tabulacion.h"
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

// A text typed in a box that turns a double quote into an apostrophe, as the windows whose
// files quote their texts do.
std::string Texto(Azar& azar) {
    std::string t = Nombre(azar).substr(1);
    std::replace(t.begin(), t.end(), '"', '\'');
    if (Entero(azar, 0, 9) == 0) t = " " + t + " ";
    return Entero(azar, 0, 9) == 0 ? std::string() : t;
}

// A whole number of up to 15 digits, as a digits-only box holds it.
double Cifras(Azar& azar) {
    long long tope = 9;
    for (int d = Entero(azar, 1, 15); d > 1; --d) tope = tope * 10 + 9;
    return double(std::uniform_int_distribution<long long>(0, tope)(azar));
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

// ".pos": counts, the names within them and each rating cell as the grid holds it (a digit, a
// blank typed in the cell, nothing, or a longer text read from a file); a blank, which is no
// rating, reopens as an empty cell.
std::string DescribirPosicionamiento(const TablaPosicionamiento& t) {
    std::string s = std::to_string(t.NumMarcas) + "x" + std::to_string(t.NumAtributos) + "|";
    for (int i = 1; i <= t.NumMarcas; ++i) s += t.NombreMarca[size_t(i - 1)] + "|";
    for (int j = 1; j <= t.NumAtributos; ++j) {
        s += t.NombreAtributo[size_t(j - 1)] + ":";
        for (int i = 1; i <= t.NumMarcas; ++i) s += (t.Celda(j, i) == " " ? "" : t.Celda(j, i)) + ";";
    }
    return s;
}

Fichero PosicionamientoAleatorio(Azar& azar) {
    static const std::vector<std::string> celdas = {"",  "1", "2", "3", "4", "5",
                                                    "6", "7", "8", "9", " ", "10"};
    TablaPosicionamiento t;
    t.NumMarcas = Entero(azar, MinMarcas, MaxMarcas);
    t.NumAtributos = Entero(azar, MinAtributos, MaxAtributos);
    for (std::string& nombre : t.NombreMarca) nombre = Texto(azar);
    for (std::string& nombre : t.NombreAtributo) nombre = Texto(azar);
    t.Valoracion.resize(size_t(t.NumAtributos));
    for (auto& fila : t.Valoracion)
        for (int i = 0; i < t.NumMarcas; ++i)
            fila.push_back(celdas[size_t(Entero(azar, 0, int(celdas.size()) - 1))]);
    return {EscribirPosicionamiento(t), DescribirPosicionamiento(t)};
}

Fichero PosicionamientoReabierto(const std::string& bytes) {
    const LecturaPosicionamiento l = LeerPosicionamiento(bytes);
    EXPECT_TRUE(l.Completa);
    TablaPosicionamiento t;
    t.NumMarcas = l.NumMarcas;
    t.NumAtributos = l.NumAtributos;
    std::copy(l.NombreMarca.begin(), l.NombreMarca.end(), t.NombreMarca.begin());
    std::copy(l.NombreAtributo.begin(), l.NombreAtributo.end(), t.NombreAtributo.begin());
    t.Valoracion = l.Valoracion;
    return {EscribirPosicionamiento(t), DescribirPosicionamiento(t)};
}

// ".tab": the questionnaire within its counts and every answer code, a blank for an empty cell.
std::string DescribirTabulacion(const BaseTabulacion& b) {
    std::string s = std::to_string(b.NumVariables) + "x" + std::to_string(b.NumCasos) + "|";
    for (int q = 1; q <= b.NumVariables; ++q) {
        s += b.Pregunta(q) + ":" + std::to_string(b.Respuestas(q)) + ":";
        for (int k = 1; k <= b.Respuestas(q); ++k) s += b.Respuesta(k, q) + ";";
    }
    for (int c = 1; c <= b.NumCasos; ++c) {
        s += '|';
        for (int v = 1; v <= b.NumVariables; ++v) s += b.Codigo(c, v);
    }
    return s;
}

Fichero TabulacionAleatoria(Azar& azar) {
    BaseTabulacion b;
    b.NumVariables = Entero(azar, 0, MaxVariables);
    b.NumCasos = Entero(azar, 0, 3) == 0 ? Entero(azar, 0, MaxCasos) : Entero(azar, 0, 30);
    for (int q = 1; q <= MaxVariables; ++q) {
        b.Pregunta(q) = Texto(azar);
        b.NumRespuestas[size_t(q)] = Entero(azar, MinRespuestas, MaxRespuestas);
        for (int k = 1; k <= MaxRespuestas; ++k) b.Respuesta(k, q) = Texto(azar);
    }
    // Any digit may be typed, even above the question's count of answers; a case may stop early.
    for (int c = 1; c <= b.NumCasos; ++c) {
        std::string& linea = b.Casos.emplace_back();
        for (int v = Entero(azar, 0, b.NumVariables); v > 0; --v)
            linea += Entero(azar, 0, 4) == 0 ? ' ' : char('0' + Entero(azar, 1, 9));
    }
    return {EscribirTabulacion(b), DescribirTabulacion(b)};
}

Fichero TabulacionReabierta(const std::string& bytes) {
    const LecturaTabulacion l = LeerTabulacion(bytes);
    EXPECT_TRUE(l.Completa) << l.Error;
    return {EscribirTabulacion(l.Base), DescribirTabulacion(l.Base)};
}

// ".plm": the count, the budget and four whole numbers a medium.
std::string DescribirPlan(const DatosPlan& d) {
    std::vector<double> valores = {double(d.Medios.size()), d.Presupuesto};
    for (const Medio& m : d.Medios)
        valores.insert(valores.end(), {m.Audiencia, m.CosteInsercion, m.MinInserciones, m.MaxInserciones});
    return Describir(valores);
}

Fichero PlanAleatorio(Azar& azar) {
    DatosPlan d;
    d.Presupuesto = Cifras(azar);
    for (int j = Entero(azar, MinMedios, MaxMedios); j > 0; --j)
        d.Medios.push_back({Cifras(azar), Cifras(azar), Cifras(azar), Cifras(azar)});
    return {EscribirPlan(d), DescribirPlan(d)};
}

Fichero PlanReabierto(const std::string& bytes) {
    const LecturaPlan l = LeerPlan(bytes);
    EXPECT_EQ(l.Leidos, 1 + 4 * l.NumMedios);
    return {EscribirPlan(l.Datos), DescribirPlan(l.Datos)};
}

// "RVA-03.DAT": the period and every table, all 21 periods (those after it are zero).
std::string DescribirSimulacion(const EstadoSimulacion& e) {
    std::string s = std::to_string(e.Periodo) + "|" +
                    Describir(std::vector<double>(std::begin(e.IndiceReal), std::end(e.IndiceReal))) +
                    Describir(std::vector<double>(std::begin(e.IndiceEstimado), std::end(e.IndiceEstimado)));
    for (const auto& empresa : e.Decisiones)
        for (const auto& slot : empresa)
            for (int32_t d : slot) s += std::to_string(d) + ';';
    for (const auto& empresa : e.Resultados)
        for (const auto& slot : empresa)
            s += Describir(std::vector<double>(std::begin(slot), std::end(slot)));
    return s;
}

Fichero SimulacionAleatoria(Azar& azar) {
    EstadoSimulacion e;
    e.Periodo = int16_t(Entero(azar, 1, MaxPeriodos));
    for (int k = 0; k <= e.Periodo; ++k) {
        e.IndiceReal[k] = k == 0 ? 100 : Numero(azar);
        e.IndiceEstimado[k] = k == 0 ? 100 : Numero(azar);
        for (int c = 1; c <= NumEmpresas; ++c) {
            for (int s = 1; s <= NumDecisiones; ++s)
                e.Decisiones[c][s][k] = std::uniform_int_distribution<int32_t>(INT32_MIN, INT32_MAX)(azar);
            for (int s = 1; s <= NumResultados; ++s)
                e.Resultados[c][s][k] = Entero(azar, 0, 4) ? Numero(azar) : 0;
        }
    }
    return {TextoSimulacion(e), DescribirSimulacion(e)};
}

Fichero SimulacionReabierta(const std::string& bytes) {
    EstadoSimulacion e;
    EXPECT_EQ(LeerSimulacion(bytes, e), Lectura::Correcta);
    return {TextoSimulacion(e), DescribirSimulacion(e)};
}

const Formato Formatos[] = {
    {"dda", DemandaAleatoria, DemandaReabierta},
    {"tte", TransporteAleatorio, TransporteReabierto},
    {"pos", PosicionamientoAleatorio, PosicionamientoReabierto},
    {"tab", TabulacionAleatoria, TabulacionReabierta},
    {"plm", PlanAleatorio, PlanReabierto},
    {"RVA_03_DAT", SimulacionAleatoria, SimulacionReabierta},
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
