#include "shell/redondeo.h"

#include <cmath>

double RedondeoPar(double x) { return std::nearbyint(x); }  // default mode: to nearest, ties to even
double RedondeoArriba(double x) { return std::floor(x + 0.5); }
double Int(double x) { return std::floor(x); }
