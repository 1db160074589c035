#pragma once

// Keystroke filters of typed fields. Each takes the character code about to be inserted and
// returns the code to insert instead, or 0 when the key is refused.
int FiltroDigitos(int codigo);   // whole numbers: only 0-9 above code 32
int FiltroDecimal(int codigo);   // decimal numbers: digits, "." and "," (turned into ".")
int FiltroComillas(int codigo);  // free text: a double quote becomes an apostrophe

constexpr int TeclaIntro = 13;

// True when the key is Enter, which the field swallows to move the focus on as Tab would.
bool IntroComoTab(int codigo);
