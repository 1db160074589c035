/*
 * Holds the labels and category names of the eight sample variables, built once and handed out by
 * reference to every caller.
 */
#include "segmentation/variables_muestra.h"

const std::array<VariableMuestra, NumVariablesMuestra>& VariablesMuestra() {
    // A function-local static, so the table is built on the first call and the same object is
    // returned after; Región's four categories are codes 1 to 4.
    static const std::array<VariableMuestra, NumVariablesMuestra> variables = {{
        {"Región", {"Norte", "Este", "Oeste", "Sur"}},
        {"Edad",
         {"Menos de 25 años", "De 25 a 34 años", "De 35 a 44 años", "De 45 a 54 años", "De 55 a 64 años",
          "65 o más años"}},
        {"Sexo", {"Hombre", "Mujer"}},
        {"Clase Social", {"Alta/media alta", "Media media", "Media baja", "Baja"}},
        {"Estudios", {"Primarios incompletos", "Primarios/básicos", "Medios", "Universitarios"}},
        {"Usa A", {"Sí", "No"}},
        {"Posee B", {"Sí", "No"}},
        {"Posee C", {"Sí", "No"}},
    }};
    return variables;
}
