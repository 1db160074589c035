// The survey sample the build writes beside the program: SEG.DAT and SEG.TAB hold the same 2,000
// valid persons, and the relations between variables the course discusses are there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "segmentation/variables_muestra.h"
#include "shell/cp1252.h"
#include "shell/secuencial.h"

namespace {

std::vector<std::string> LineasCrLf(const std::string& bytes) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    for (size_t fin; (fin = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
        lineas.push_back(bytes.substr(inicio, fin - inicio));
    EXPECT_EQ(inicio, bytes.size()) << "the last line must end in CR LF";
    return lineas;
}

class Muestra : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes;
        ASSERT_TRUE(LeerFichero(TALVERA_BUILD "/SEG.DAT", bytes));
        lineas = LineasCrLf(bytes);
        ASSERT_EQ(lineas.size(), (size_t)NumPersonasMuestra);
    }
    int Codigo(int persona, int variable) const { return lineas[persona][variable - 1] - '0'; }
    // Share of persons with code `codigo` in variable `v` among those with `codigoDado` in `dada`.
    double Proporcion(int v, int codigo, int dada, int codigoDado) const {
        int dados = 0, ambos = 0;
        for (int p = 0; p < NumPersonasMuestra; ++p)
            if (Codigo(p, dada) == codigoDado) {
                ++dados;
                if (Codigo(p, v) == codigo) ++ambos;
            }
        return dados ? (double)ambos / dados : 0;
    }
    std::vector<std::string> lineas;
};

TEST_F(Muestra, EveryLineHoldsEightValidCodesAndEveryCategoryHasPersons) {
    int cuenta[NumVariablesMuestra][MaxCategoriasMuestra + 1] = {};
    for (const std::string& linea : lineas) {
        ASSERT_EQ(linea.size(), 8u) << linea;
        for (int v = 1; v <= NumVariablesMuestra; ++v) {
            const int codigo = linea[v - 1] - '0';
            ASSERT_GE(codigo, 1) << linea;
            ASSERT_LE(codigo, (int)VariablesMuestra()[v - 1].Categorias.size()) << linea;
            ++cuenta[v - 1][codigo];
        }
    }
    for (int v = 1; v <= NumVariablesMuestra; ++v)
        for (int k = 1; k <= (int)VariablesMuestra()[v - 1].Categorias.size(); ++k)
            EXPECT_GE(cuenta[v - 1][k], 150) << VariablesMuestra()[v - 1].Categorias[k - 1];
}

TEST_F(Muestra, VariablesAreRelatedAsInARealSurvey) {
    enum { Region = 1, Edad, Sexo, Clase, Estudios, UsaA, PoseeB, PoseeC };
    constexpr int Universitarios = 4, Si = 1;
    for (int clase = 1; clase < 4; ++clase)  // from "Alta/media alta" down to "Baja"
        EXPECT_GT(Proporcion(Estudios, Universitarios, Clase, clase),
                  Proporcion(Estudios, Universitarios, Clase, clase + 1));
    for (int estudios = 1; estudios < 4; ++estudios)
        EXPECT_LT(Proporcion(UsaA, Si, Estudios, estudios), Proporcion(UsaA, Si, Estudios, estudios + 1));
    for (int edad : {1, 2, 3})
        EXPECT_LT(Proporcion(PoseeC, Si, Edad, edad), Proporcion(PoseeC, Si, Edad, edad + 1));
    EXPECT_LT(Proporcion(PoseeC, Si, Edad, 4), Proporcion(PoseeC, Si, Edad, 6));
    EXPECT_GT(Proporcion(PoseeC, Si, Clase, 1), Proporcion(PoseeC, Si, Clase, 4));
    // The younger, the more educated: primary education or less grows with every age group, and
    // university education falls from 25–34 on (many under 25 are still studying).
    const auto primariosOMenos = [&](int edad) {
        return Proporcion(Estudios, 1, Edad, edad) + Proporcion(Estudios, 2, Edad, edad);
    };
    for (int edad = 1; edad < 6; ++edad) EXPECT_LT(primariosOMenos(edad), primariosOMenos(edad + 1)) << edad;
    for (int edad = 2; edad < 6; ++edad)
        EXPECT_GT(Proporcion(Estudios, Universitarios, Edad, edad),
                  Proporcion(Estudios, Universitarios, Edad, edad + 1))
            << edad;
    // Modest differences by region and sex that a segment can show.
    for (int norteOEste : {1, 2})
        for (int oesteOSur : {3, 4})
            EXPECT_GT(Proporcion(UsaA, Si, Region, norteOEste),
                      Proporcion(UsaA, Si, Region, oesteOSur) + 0.05);
    EXPECT_GT(Proporcion(PoseeB, Si, Sexo, 1), Proporcion(PoseeB, Si, Sexo, 2) + 0.05);
}

TEST_F(Muestra, TheTabulationDatabaseHoldsTheSamePersonsInOrder) {
    std::string bytes;
    ASSERT_TRUE(LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes));
    EXPECT_NE(bytes.find("\"Regi\xF3n\"\r\n"), std::string::npos) << "texts are Windows-1252";
    const std::vector<std::string> tab = LineasCrLf(bytes);
    size_t n = 0;
    EXPECT_EQ(tab.at(n++), " 8 " + std::string(11, ' ') + " 2000 ");  // the second print zone: column 15
    n += NumVariablesMuestra;                                         // the question texts
    for (const VariableMuestra& v : VariablesMuestra())
        EXPECT_EQ(tab.at(n++), " " + std::to_string(v.Categorias.size()) + " ");
    for (const VariableMuestra& v : VariablesMuestra())
        for (const std::string& categoria : v.Categorias)
            EXPECT_EQ(Cp1252AUtf8(tab.at(n++)), '"' + categoria + '"');
    ASSERT_EQ(tab.size(), n + NumPersonasMuestra);
    for (int p = 0; p < NumPersonasMuestra; ++p) ASSERT_EQ(tab[n + p], lineas[p]) << "case " << p + 1;
}

}  // namespace
