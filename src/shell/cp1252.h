#pragma once
#include <string>

// Files on disk are Windows-1252; the program works in UTF-8. Conversion happens at the file
// boundary only. A character with no Windows-1252 code becomes "?", and so does a malformed
// UTF-8 sequence.
std::string Utf8ACp1252(const std::string& utf8);
std::string Cp1252AUtf8(const std::string& bytes);

// Capitals of ASCII and of the accented letters of Latin-1 (á → Á, ñ → Ñ) in a UTF-8 text; other
// characters stay as they are.
std::string MayusculasUtf8(const std::string& utf8);
