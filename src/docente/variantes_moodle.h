#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "docente/moodle_xml.h"

// Variants of one numerical question on an exercise, each with its own data drawn as a
// student's data is (variant v is the student "variante-NN" of the seed): the break-even point,
// the slope of the linear demand, the optimal transport cost or the media plan's total impacts.

// The exercises that have a numerical question.
bool TieneVariantes(const std::string& ejercicio);
std::vector<PreguntaNumerica> Variantes(const std::string& ejercicio, int numVariantes, uint64_t semilla);
