#pragma once
#include <string>
#include <vector>

// A table leaving the program: its rows of cell texts (UTF-8, numbers as the window shows them),
// the first row being the header.
using FilasTabla = std::vector<std::vector<std::string>>;

// CSV as a Spanish spreadsheet opens it without an import step: UTF-8 with a byte-order mark,
// ";" between fields, CR LF after every row. Fields lose the blanks around them (the padding of
// the window's number formats); a field holding ";", a quote or a line break is quoted, its
// quotes doubled.
std::string TablaCsv(const FilasTabla& filas);

// Plain text in fixed-width columns (each as wide as its widest cell, two blanks between them),
// UTF-8 with CR LF; the caller converts it for the disk.
std::string TablaTxt(const FilasTabla& filas);
