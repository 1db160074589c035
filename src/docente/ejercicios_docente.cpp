/*
 * Lists the exercises a teacher can hand out, each with its name, data file, answer columns, task
 * text, and the functions that draw and answer a data file. The table is a function-local static
 * built on the first call. Pointers returned by BuscarEjercicio therefore stay valid for the rest
 * of the run. BuscarEjercicio looks an exercise up by name, and NombresEjercicios lists all the
 * names for messages.
 */
#include "docente/ejercicios_docente.h"

const std::vector<EjercicioDocente>& EjerciciosDocente() {
    // The table's order is the order the names are listed and searched in. Each entry's column
    // names go into the headers of clave.csv and of the marking CSV. Renaming one makes keys
    // already written fail the header check in LeerClaveCsv.
    static const std::vector<EjercicioDocente> ejercicios = {
        {"demanda",
         "datos.dda",
         {"a", "b", "r2"},
         "Abra datos.dda en el ejercicio de análisis de la demanda, ajuste la función lineal e indique "
         "sus coeficientes a y b y su R2.",
         GenerarDemanda,
         ResponderDemanda},
        {"punto-muerto",
         "datos.txt",
         {"unidades", "ingresos"},
         "Con las tres cifras de datos.txt, calcule el punto muerto en unidades y los ingresos que se "
         "obtienen en él.",
         GenerarPuntoMuerto,
         ResponderPuntoMuerto},
        {"transporte",
         "datos.tte",
         {"coste_total"},
         "Abra datos.tte en el ejercicio de distribución física, llegue a la solución óptima e indique "
         "su coste total.",
         GenerarTransporte,
         ResponderTransporte},
        {"posicionamiento",
         "datos.pos",
         {"lambda1", "lambda2"},
         "Abra datos.pos en el ejercicio de posicionamiento, obtenga el mapa perceptual e indique la "
         "inercia principal de sus dos ejes.",
         GenerarPosicionamiento,
         ResponderPosicionamiento},
        {"plan-medios",
         "datos.plm",
         {"impactos_totales", "inversion_total"},
         "Abra datos.plm en el ejercicio de planificación de medios, procese el plan e indique los "
         "impactos totales y la inversión total.",
         GenerarPlanMedios,
         ResponderPlanMedios},
        {"tabulacion",
         "datos.tab",
         {"chi2", "v_cramer"},
         "Abra datos.tab en el ejercicio de tabulación cruzada, cruce la pregunta 1 (filas) con la "
         "pregunta 2 (columnas) e indique el estadístico chi cuadrado y la V de Cramér.",
         GenerarTabulacion,
         ResponderTabulacion},
    };
    return ejercicios;
}

// Exact, case-sensitive comparison with each name in table order.
const EjercicioDocente* BuscarEjercicio(const std::string& nombre) {
    for (const EjercicioDocente& e : EjerciciosDocente())
        if (nombre == e.Nombre) return &e;
    return nullptr;
}

std::string NombresEjercicios() {
    std::string texto;
    for (const EjercicioDocente& e : EjerciciosDocente())
        texto += (texto.empty() ? "" : ", ") + std::string(e.Nombre);
    return texto;
}
