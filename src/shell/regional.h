#pragma once
#include "shell/formato.h"

// The decimal and grouping characters of the user's regional settings for the format patterns;
// a C/POSIX system shows the Spanish ones.
Separadores SeparadoresSistema();
