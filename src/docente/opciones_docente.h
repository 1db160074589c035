#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "shell/calc_comun.h"

// The "--opción VALOR" arguments of the teacher's subcommands and the rest, in order.
struct OpcionesDocente {
    std::map<std::string, std::string> Valores;
    std::vector<std::string> Posicionales;
};
// Options without a value (`marcas`) are stored with an empty value. An option not listed, one
// given twice or one missing its value is explained on `err`.
bool LeerOpciones(const Argumentos& args, const std::vector<std::string>& conValor, OpcionesDocente& o,
                  std::ostream& err, const std::vector<std::string>& marcas = {});
// Prints the explanation as ErrorUso does and returns false.
bool Falla(std::ostream& err, const std::string& explicacion);
// A whole number of 0 or more given with `opcion`.
bool LeerNatural(OpcionesDocente& o, const std::string& opcion, uint64_t& valor, std::ostream& err);
// The required "--semilla N".
bool LeerSemilla(OpcionesDocente& o, uint64_t& semilla, std::ostream& err);
