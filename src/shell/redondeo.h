#pragma once

// Nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
double RedondeoPar(double x);
// Nearest whole number, halves upwards (2.5 → 3, -2.5 → -2).
double RedondeoArriba(double x);
// "Int": the largest whole number not above x (-2.5 → -3).
double Int(double x);
