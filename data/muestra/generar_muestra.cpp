// generar-muestra: makes the 2,000-person survey sample and writes it twice, in the same order:
// as SEG.DAT (one line of eight category codes a person) and as the example tabulation database
// SEG.TAB (questionnaire texts, then the same lines as cases).
//   generar-muestra CARPETA
// The persons come from a fixed seed through our own generator, so both files are identical on
// every build and every library version.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "segmentation/variables_muestra.h"
#include "shell/secuencial.h"

namespace {

constexpr std::uint64_t Semilla = 20260213;

// SplitMix64: small, fast and fully specified by its own arithmetic.
class Aleatorio {
public:
    explicit Aleatorio(std::uint64_t semilla) : s_(semilla) {}

    std::uint64_t Siguiente() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A category code 1..n drawn with the given whole-number weights.
    int Categoria(const std::vector<int>& pesos) {
        int total = 0;
        for (int p : pesos) total += p;
        int r = (int)(Siguiente() % (std::uint64_t)total);
        for (size_t k = 0; k < pesos.size(); ++k) {
            if (r < pesos[k]) return (int)k + 1;
            r -= pesos[k];
        }
        return (int)pesos.size();
    }

    // Code 1 ("Sí") with the given probability in thousandths, otherwise 2 ("No").
    int SiNo(int porMil) { return (int)(Siguiente() % 1000) < porMil ? 1 : 2; }

private:
    std::uint64_t s_;
};

// One person: the category code of each variable, in variable order.
using Persona = std::array<int, NumVariablesMuestra>;

// Weights of the categories of one variable multiplied, category by category, by percentages.
std::vector<int> Ajustados(std::vector<int> pesos, const std::array<int, 4>& porcentajes) {
    for (size_t k = 0; k < pesos.size(); ++k) pesos[k] *= porcentajes[k];
    return pesos;
}

// Proportions close to a Spanish household survey, with the relations the course discusses:
// the older the person, the lower the education (more so among older women); education rises
// with social class, which is higher in the north and east; use of A rises with education and is
// higher in the north and east; ownership of B rises with class and is higher among men;
// ownership of C rises with age and class; women outnumber men from 65 on.
Persona NuevaPersona(Aleatorio& a) {
    enum { De55a64 = 5, Mas65 = 6, Hombre = 1 };
    const int region = a.Categoria({26, 24, 22, 28});
    const int edad = a.Categoria({14, 18, 19, 17, 14, 18});
    const int sexo = a.Categoria(edad == Mas65 ? std::vector<int>{43, 57} : std::vector<int>{49, 51});
    const int clase = region <= 2 ? a.Categoria({12, 36, 34, 18}) : a.Categoria({8, 30, 38, 24});
    // Education by age group for the middle class, then corrected by class and, past 55, by sex.
    static const std::vector<int> EstudiosPorEdad[6] = {{1, 15, 50, 34}, {1, 17, 38, 44},  {4, 25, 37, 34},
                                                        {7, 31, 34, 28}, {16, 40, 27, 17}, {32, 42, 16, 10}};
    static const std::array<int, 4> EstudiosPorClase[4] = {
        {30, 50, 100, 220}, {60, 85, 110, 140}, {110, 115, 100, 70}, {220, 150, 75, 35}};
    const std::array<int, 4> porSexo =
        edad >= De55a64 && sexo != Hombre ? std::array{130, 110, 85, 70} : std::array{100, 100, 100, 100};
    const int estudios =
        a.Categoria(Ajustados(Ajustados(EstudiosPorEdad[edad - 1], EstudiosPorClase[clase - 1]), porSexo));
    static const int UsoAPorEstudios[4] = {200, 340, 540, 740};
    static const int UsoAPorRegion[4] = {40, 40, -30, -40};
    static const int PosesionB[4] = {780, 680, 560, 420};
    static const int PosesionCEdad[6] = {80, 300, 560, 700, 770, 800};
    static const int PosesionCClase[4] = {120, 50, -30, -150};
    const int usaA = a.SiNo(UsoAPorEstudios[estudios - 1] + UsoAPorRegion[region - 1]);
    const int poseeB = a.SiNo(PosesionB[clase - 1] + (sexo == Hombre ? 40 : -40));
    const int poseeC = a.SiNo(std::clamp(PosesionCEdad[edad - 1] + PosesionCClase[clase - 1], 20, 980));
    return {region, edad, sexo, clase, estudios, usaA, poseeB, poseeC};
}

std::string LineaPersona(const Persona& p) {
    std::string linea;
    for (int codigo : p) linea += (char)('0' + codigo);
    return linea;
}

// The questions of SEG.TAB, in variable order; their answers are the variables' categories.
const char* const Preguntas[NumVariablesMuestra] = {"Región",
                                                    "Edad",
                                                    "Sexo",
                                                    "Clase social",
                                                    "Nivel de estudios",
                                                    "¿Usa el producto A?",
                                                    "¿Posee el producto B?",
                                                    "¿Posee el producto C?"};

std::string BaseTabulacion(const std::vector<std::string>& lineas) {
    EscritorSecuencial e;
    e.Numero(NumVariablesMuestra).Zona().Numero((double)lineas.size()).FinLinea();
    for (const char* pregunta : Preguntas) e.TextoEntreComillas(pregunta).FinLinea();
    for (const VariableMuestra& v : VariablesMuestra()) e.Numero((double)v.Categorias.size()).FinLinea();
    for (const VariableMuestra& v : VariablesMuestra())
        for (const std::string& categoria : v.Categorias) e.TextoEntreComillas(categoria).FinLinea();
    for (const std::string& linea : lineas) e.Texto(linea).FinLinea();
    return e.Contenido();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: generar-muestra CARPETA\n";
        return 2;
    }
    const std::filesystem::path carpeta = argv[1];
    Aleatorio aleatorio(Semilla);
    std::vector<std::string> lineas;
    std::string dat;
    for (int p = 0; p < NumPersonasMuestra; ++p) {
        lineas.push_back(LineaPersona(NuevaPersona(aleatorio)));
        dat += lineas.back() + "\r\n";
    }
    for (const auto& [nombre, bytes] :
         {std::pair{"SEG.DAT", dat}, std::pair{"SEG.TAB", BaseTabulacion(lineas)}}) {
        const std::string ruta = (carpeta / nombre).string();
        if (!GuardarAtomico(ruta, bytes)) {
            std::cerr << ruta << ": no se puede escribir\n";
            return 1;
        }
    }
    return 0;
}
