/*
 * Google Test checks of the two text exports of FilasTabla. The CSV starts with a UTF-8 byte-order
 * mark and uses semicolons and CRLF, and every cell must survive a round trip through LeerCsv. The
 * plain text form pads its columns by character count.
 */
#include "shell/tabla_texto.h"

#include <gtest/gtest.h>

#include "comun/lector_csv.h"

namespace {

// The cells contain a semicolon, quotes, a CRLF and empty values, to exercise CSV quoting.
const FilasTabla Tabla = {
    {"Marca", "Precio (€)", "Nota"},
    {"A", "1.234,50", "dice \"barato\""},
    {"B; C", "0,75", "dos\r\nlíneas"},
    {"", "-12", ""},
};

TEST(TablaCsv, EmpiezaPorLaMarcaDeOrdenYSeparaConPuntoYComaYCrLf) {
    // The blanks around "1,5" are trimmed, and the decimal comma is kept.
    const std::string csv = TablaCsv({{"a", "  1,5 "}, {"b", "2"}});
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "a;1,5\r\nb;2\r\n");
}

TEST(TablaCsv, CadaCeldaVuelveIgualDeUnLectorCsv) {
    EXPECT_EQ(LeerCsv(TablaCsv(Tabla)), Tabla);
    // Inner quotes are doubled and the whole cell is quoted.
    EXPECT_NE(TablaCsv(Tabla).find("\"dice \"\"barato\"\"\""), std::string::npos);
}

TEST(TablaTxt, ColumnasAlineadasPorCaracteresNoPorBytes) {
    // Each column is padded to its widest cell plus two blanks, counting "ñ" as one character.
    EXPECT_EQ(TablaTxt({{"Año", "Ventas"}, {"1", "1.200 €"}, {"Señal", "5"}}),
              "Año    Ventas\r\n"
              "1      1.200 €\r\n"
              "Señal  5\r\n");
}

}  // namespace
