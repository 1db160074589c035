#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The lines of a text whose every line ends in CR LF.
inline std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> l;
    size_t ini = 0;
    for (size_t fin; (fin = texto.find("\r\n", ini)) != std::string::npos; ini = fin + 2)
        l.push_back(texto.substr(ini, fin - ini));
    EXPECT_EQ(ini, texto.size()) << "the last line ends with CR LF";
    return l;
}
