#pragma once
#include <string>

// Files on disk are Windows-1252; the program works in UTF-8. Conversion happens at the file
// boundary only. A character with no Windows-1252 code becomes "?", and so does a malformed
// UTF-8 sequence.
std::string Utf8ACp1252(const std::string& utf8);
std::string Cp1252AUtf8(const std::string& bytes);
