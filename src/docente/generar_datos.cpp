// The drawing of one student's data: magnitudes a teacher would set, from the student's generator.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "demand/datos_demanda.h"
#include "docente/ejercicios_docente.h"
#include "media_plan/fichero_plan.h"
#include "positioning/tabla_posicionamiento.h"
#include "shell/formato.h"
#include "transport/datos_transporte.h"

namespace {

// `k` different indexes of 0..n-1, in drawing order (a partial Fisher-Yates shuffle).
std::vector<int> Elegir(AzarDocente& azar, int n, int k) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[size_t(i)] = i;
    // Position i takes a random one of the still-unpicked indexes i..n-1, so the first k entries
    // never repeat; with n = 10 and k = 4, four distinct indexes of 0..9 are drawn.
    for (int i = 0; i < k; ++i) std::swap(v[size_t(i)], v[size_t(azar.Entero(i, n - 1))]);
    v.resize(size_t(k));
    return v;
}

// The optimum of a solved problem is unique when it uses m + n - 1 routes (no degeneracy) and
// every unused route has a reduced cost above 0.
bool OptimoUnico(const ProblemaTransporte& p) {
    const int m = p.NumOrigenes(), n = p.NumDestinos();
    auto usada = [&](int i, int j) { return p.Envio(i, j).value_or(0) > 0; };
    int usadas = 0;
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) usadas += usada(i, j);
    // A basic solution of m origins and n destinations uses m + n - 1 routes; 3 origins and 4
    // destinations need 6. Any other count is not taken as a unique optimum.
    if (usadas != m + n - 1) return false;
    // The duals are 1-based, and u[1] = 0 anchors them, since they are fixed only up to a
    // constant.
    std::vector<std::optional<double>> u(size_t(m + 1)), v(size_t(n + 1));
    u[1] = 0;
    // Each pass fixes the duals that can be reached from u[1] through the rule u + v = cost on
    // used routes. Each pass sets at least one new dual while any reachable dual is left, so m + n
    // passes are enough.
    for (int vuelta = 0; vuelta < m + n; ++vuelta)
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= n; ++j) {
                if (!usada(i, j)) continue;
                const double c = p.Coste(i, j).value_or(0);
                if (u[size_t(i)] && !v[size_t(j)]) v[size_t(j)] = c - *u[size_t(i)];
                if (v[size_t(j)] && !u[size_t(i)]) u[size_t(i)] = c - *v[size_t(j)];
            }
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) {
            // A dual still unset means the used routes do not link every origin and destination.
            if (!u[size_t(i)] || !v[size_t(j)]) return false;
            // With whole costs the reduced cost is whole, so under 0.5 means 0 or less; 0 means
            // another optimum ties. For example, cost 12 with u = 3 and v = 9 gives 0, and the
            // optimum is not unique.
            if (!usada(i, j) && p.Coste(i, j).value_or(0) - *u[size_t(i)] - *v[size_t(j)] < 0.5) return false;
        }
    return true;
}

// A problem of whole costs and quantities; false when its optimum is not unique.
bool DibujarTransporte(AzarDocente& azar, ProblemaTransporte& p, long& total) {
    const int m = azar.Entero(3, MaxOrigenes), n = azar.Entero(4, MaxDestinos);
    p.Dimensionar(m, n);
    total = 0;
    for (int i = 1; i <= m; ++i) {
        const int oferta = azar.Entero(20, 80) * 10;
        p.FijarOferta(i, oferta);
        total += oferta;
    }
    // The demand shares the supply: each destination at least 50 units, the rest in tens at random.
    std::vector<long> demanda(size_t(n), 50);
    // resto is the number of tens left after 50 units per destination. Supplies of 300, 500 and
    // 200 with 4 destinations leave (1000 - 200) / 10 = 80 tens, so the demands add up to the
    // supply.
    for (long resto = (total - 50L * n) / 10; resto > 0; --resto)
        demanda[size_t(azar.Entero(0, n - 1))] += 10;
    for (int j = 1; j <= n; ++j) p.FijarDemanda(j, double(demanda[size_t(j - 1)]));
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) p.FijarCoste(i, j, azar.Entero(4, 40));
    // Calcular is run on resuelto, and only its result is tested.
    ProblemaTransporte resuelto = p;
    // Calcular is called up to 100 times, until its result has Optima set; if it never does, the
    // draw is refused.
    for (int paso = 0; paso < 100; ++paso)
        if (resuelto.Calcular().Optima) return OptimoUnico(resuelto);
    return false;
}

}  // namespace

std::string GenerarDemanda(AzarDocente& azar, const FuentesDocente&) {
    const int n = azar.Entero(8, 12);
    const double precioBase = azar.Entero(10, 80);
    const double demandaBase = azar.Entero(20, 200) * 10.0;  // units sold at the base price
    const double caida = azar.Entero(35, 65) / 100.0;        // share lost at 1.8 times that price
    DatosDemanda d;
    for (int i = 0; i < n; ++i) {
        // The price is the base price times a factor from Real, rounded to the nearest half: base
        // 35 and Real 0.3 give 43.4, which doubled is 86.8, rounded 87, halved 43.5.
        const double precio = std::round(precioBase * (1 + 0.8 * azar.Real()) * 2) / 2;
        // t is 0 at the base price and 1 at 1.8 times it, so demand falls in a straight line. Base
        // 50, price 70 and caida 0.4 give t = 0.5 and 80% of the base demand.
        const double t = (precio - precioBase) / (0.8 * precioBase);
        // The noise factor is 0.95 when Real is 0 and 1.05 when Real is 1.
        const double ruido = 1 + (azar.Real() - 0.5) * 0.1;
        d.Filas.push_back(
            {TextoNumero(precio), TextoNumero(std::round(demandaBase * (1 - caida * t) * ruido))});
    }
    return EscribirDatosDemanda(d);
}

std::string GenerarPuntoMuerto(AzarDocente& azar, const FuentesDocente&) {
    DatosPuntoMuerto d;
    d.Precio = azar.Entero(20, 250);
    // The variable cost is 35 to 80 percent of the price, rounded, and at least 1; a price of 120
    // and 45 percent give 54.
    d.CosteVariable = std::max(1, int(std::lround(d.Precio * azar.Entero(35, 80) / 100.0)));
    // The fixed costs run from 10,000 to 300,000 in steps of 500.
    d.CostesFijos = azar.Entero(20, 600) * 500;
    return EscribirDatosPuntoMuerto(d);
}

std::string GenerarTransporte(AzarDocente& azar, const FuentesDocente&) {
    ProblemaTransporte p;
    long total = 0;
    // Each pass sets every supply, demand and cost of p anew and restarts total.
    while (!DibujarTransporte(azar, p, total)) {
    }
    return EscribirTransporte(p, total);
}

std::string GenerarPosicionamiento(AzarDocente& azar, const FuentesDocente&) {
    static const char* const Marcas[] = {"Brisa",  "Cumbre",    "Delta", "Estela", "Faro",
                                         "Galena", "Horizonte", "Iris",  "Lince",  "Nácar"};
    static const char* const Atributos[] = {"Precio",      "Calidad",       "Diseño",     "Servicio",
                                            "Durabilidad", "Prestigio",     "Innovación", "Garantía",
                                            "Comodidad",   "Disponibilidad"};
    TablaPosicionamiento t;
    t.NumMarcas = azar.Entero(4, 6);
    t.NumAtributos = azar.Entero(6, 8);
    // Brands and attributes are drawn without repetition from the ten names.
    const std::vector<int> marcas = Elegir(azar, 10, t.NumMarcas),
                           atributos = Elegir(azar, 10, t.NumAtributos);
    // Each brand and attribute has a place on a circle; a brand is rated high on the attributes
    // near it, with a whole point of noise.
    std::vector<double> anguloMarca, fuerza;
    for (int i = 0; i < t.NumMarcas; ++i) {
        t.NombreMarca[size_t(i)] = Marcas[marcas[size_t(i)]];
        anguloMarca.push_back(2 * std::numbers::pi * azar.Real());
        fuerza.push_back(1.5 + 2 * azar.Real());
    }
    for (int j = 0; j < t.NumAtributos; ++j) {
        t.NombreAtributo[size_t(j)] = Atributos[atributos[size_t(j)]];
        const double angulo = 2 * std::numbers::pi * azar.Real();
        std::vector<std::string> fila;
        for (int i = 0; i < t.NumMarcas; ++i) {
            // A rating is 5 plus the brand's strength times the cosine of the angle between them,
            // plus noise from Real; strength 3 gives 8 at the same angle and 2 at the opposite
            // one, before noise.
            const double v =
                5 + fuerza[size_t(i)] * std::cos(anguloMarca[size_t(i)] - angulo) + azar.Real() * 2 - 1;
            // The rating is rounded and kept within 1..9.
            fila.push_back(std::to_string(std::clamp(int(std::lround(v)), 1, 9)));
        }
        t.Valoracion.push_back(fila);
    }
    return EscribirPosicionamiento(t);
}

std::string GenerarPlanMedios(AzarDocente& azar, const FuentesDocente&) {
    DatosPlan d;
    d.Presupuesto = azar.Entero(10, 40) * 5000.0;
    const int n = azar.Entero(3, 5);
    double costeMinimos = 0;
    for (int j = 0; j < n; ++j) {
        Medio m;
        m.Audiencia = azar.Entero(5, 80) * 10.0;
        m.CosteInsercion = azar.Entero(4, 60) * 500.0;
        // A medium with MaxInserciones left at 0 is treated as having no maximum; the test below
        // relies on this.
        if (azar.Entero(1, 2) == 1) m.MaxInserciones = azar.Entero(2, 10);
        if (azar.Entero(1, 3) == 1) {
            m.MinInserciones = azar.Entero(1, 3);
            if (m.MaxInserciones > 0) m.MinInserciones = std::min(m.MinInserciones, m.MaxInserciones);
            // Minima take at most half the budget, so the plan is always feasible.
            if (costeMinimos + m.CosteInsercion * m.MinInserciones > d.Presupuesto / 2) m.MinInserciones = 0;
            costeMinimos += m.CosteInsercion * m.MinInserciones;
        }
        d.Medios.push_back(m);
    }
    return EscribirPlan(d);
}

std::string GenerarTabulacion(AzarDocente& azar, const FuentesDocente& fuentes) {
    // fuentes.Encuesta must point to a survey.
    const BaseTabulacion& encuesta = *fuentes.Encuesta;
    BaseTabulacion b;
    // 3 to 5 questions, but no more than the survey has.
    b.NumVariables = std::min(encuesta.NumVariables, azar.Entero(3, 5));
    const std::vector<int> preguntas = Elegir(azar, encuesta.NumVariables, b.NumVariables);
    for (int q = 1; q <= b.NumVariables; ++q) {
        // Elegir returns 0-based indexes, while the survey's questions and cases are numbered from
        // 1.
        const int v = preguntas[size_t(q - 1)] + 1;
        b.Pregunta(q) = encuesta.Pregunta(v);
        b.NumRespuestas[size_t(q)] = encuesta.Respuestas(v);
        for (int k = 1; k <= encuesta.Respuestas(v); ++k) b.Respuesta(k, q) = encuesta.Respuesta(k, v);
    }
    // The student's own sample: cases drawn without replacement, kept in the survey's order.
    std::vector<int> casos =
        Elegir(azar, encuesta.NumCasos, std::min(encuesta.NumCasos, azar.Entero(250, 400)));
    std::sort(casos.begin(), casos.end());
    for (int c : casos) {
        std::string linea;
        for (int q = 1; q <= b.NumVariables; ++q)
            linea += encuesta.Codigo(c + 1, preguntas[size_t(q - 1)] + 1);
        b.Casos.push_back(linea);
    }
    b.NumCasos = int(b.Casos.size());
    return EscribirTabulacion(b);
}
