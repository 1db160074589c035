// The example database SEG.TAB against the segmentation sample SEG.DAT built beside it: the same
// persons in the same order, so every cross table of SEG.TAB must match counts taken from SEG.DAT.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "shell/secuencial.h"
#include "tabulation/tabular.h"

namespace {

std::vector<std::string> LineasDat() {
    std::string bytes;
    EXPECT_TRUE(LeerFichero(TALVERA_BUILD "/SEG.DAT", bytes));
    std::vector<std::string> lineas;
    for (size_t a = 0, z; (z = bytes.find("\r\n", a)) != std::string::npos; a = z + 2)
        lineas.push_back(bytes.substr(a, z - a));
    return lineas;
}

}  // namespace

TEST(SegTab, CadaTablaCruzadaCoincideConLosRecuentosDeSegDat) {
    std::string bytes;
    ASSERT_TRUE(LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes));
    const LecturaTabulacion l = LeerTabulacion(bytes);
    ASSERT_TRUE(l.Error.empty()) << l.Error;
    ASSERT_TRUE(l.Completa);
    const BaseTabulacion& base = l.Base;
    const std::vector<std::string> dat = LineasDat();
    ASSERT_EQ(base.NumVariables, 8);
    ASSERT_EQ(base.NumCasos, 2000);
    ASSERT_EQ(dat.size(), 2000u);
    for (int f = 1; f <= 8; ++f)
        for (int c = 1; c <= 8; ++c) {
            std::map<std::pair<int, int>, int> cuenta;  // (row code, column code) → persons
            for (const std::string& persona : dat)
                ++cuenta[{persona.at(size_t(f - 1)) - '0', persona.at(size_t(c - 1)) - '0'}];
            const TablaCruzada t = Tabular(base, f, c);
            EXPECT_EQ(t.Total, 2000) << f << "×" << c;
            for (int r = 1; r <= t.R; ++r)
                for (int k = 1; k <= t.C; ++k)
                    EXPECT_EQ(t.Frecuencia(r, k), (cuenta[{r, k}])) << f << "×" << c;
        }
    // Every category of every question holds somebody.
    for (int q = 1; q <= 8; ++q) {
        const TablaCruzada t = Tabular(base, q, q);
        for (int total : t.TotalFila) EXPECT_GT(total, 0) << base.Pregunta(q);
        for (int k = 1; k <= base.Respuestas(q); ++k) EXPECT_FALSE(base.Respuesta(k, q).empty());
    }
}
