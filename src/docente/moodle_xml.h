#pragma once
#include <string>
#include <vector>

#include "glossary/glosario.h"
#include "quiz/banco_preguntas.h"

// Moodle XML: a <quiz> of <question> elements, texts in HTML inside CDATA sections.

// The bank: a category question per chapter, then its ten single-answer multiple-choice
// questions with shuffled answers; a question whose concept is found in the glossary carries the
// term's definition as general feedback.
std::string BancoAMoodle(const std::vector<RegistroCapitulo>& capitulos,
                         const std::vector<RegistroGlosario>& glosario);

// A numerical question: its statement (HTML), the exact answer and the tolerance accepted.
struct PreguntaNumerica {
    std::string Nombre;
    std::string Texto;
    double Respuesta = 0;
    double Tolerancia = 0;
};
std::string NumericasAMoodle(const std::string& categoria, const std::vector<PreguntaNumerica>& preguntas);

// A text for HTML: &, < and > as entities.
std::string TextoHtml(const std::string& texto);
