#include "quiz/fuente_preguntas.h"

#include "quiz/texto_contenido.h"

namespace {

// A question or an answer as read, with its line for the messages (0: not read).
struct TextoFuente {
    int Linea = 0;
    std::string Texto;
};

struct PreguntaFuente {
    TextoFuente Pregunta;
    std::array<TextoFuente, 4> Respuesta;
    int Correctas = 0;
    int Correcta = 0;
};

class LectorCapitulo {
public:
    LectorCapitulo(int capitulo, const std::string& origen, std::vector<std::string>& errores)
        : capitulo_(capitulo), origen_(origen), errores_(errores) {}

    void Linea(int numero, const std::string& linea) {
        if (linea.starts_with("#") || SinEspacios(linea).empty()) return;
        if (linea.starts_with("P:")) {
            preguntas_.emplace_back().Pregunta = {numero, SinEspacios(linea.substr(2))};
            return;
        }
        const bool correcta = linea.starts_with("*");
        const std::string resto = linea.substr(correcta ? 1 : 0);
        const bool esRespuesta = resto.size() >= 2 && resto[0] >= '1' && resto[0] <= '4' && resto[1] == ':';
        if (!esRespuesta || preguntas_.empty()) {
            Error(numero, "línea no reconocida: «" + linea + "»");
            return;
        }
        PreguntaFuente& p = preguntas_.back();
        const int a = resto[0] - '0';
        if (p.Respuesta[a - 1].Linea != 0) {
            Error(numero, Quien(preguntas_.size()) + "la respuesta " + std::to_string(a) + " está repetida");
            return;
        }
        p.Respuesta[a - 1] = {numero, SinEspacios(resto.substr(2))};
        if (correcta) {
            ++p.Correctas;
            p.Correcta = a;
        }
    }

    bool Terminar(RegistroCapitulo& registro) {
        if (preguntas_.size() != PreguntasPorCapitulo)
            errores_.push_back(origen_ + ": capítulo " + std::to_string(capitulo_) + ": tiene " +
                               std::to_string(preguntas_.size()) + " preguntas (deben ser 10)");
        for (size_t i = 0; i < preguntas_.size(); ++i) Comprobar(i + 1, preguntas_[i]);
        if (!errores_.empty()) return false;
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            const PreguntaFuente& p = preguntas_[q - 1];
            registro.Pregunta[q - 1] = p.Pregunta.Texto;
            for (int a = 1; a <= 4; ++a) registro.Respuesta[IndiceRespuesta(q, a)] = p.Respuesta[a - 1].Texto;
            registro.Correcta[q - 1] = (std::int16_t)p.Correcta;
        }
        return true;
    }

private:
    void Comprobar(size_t q, const PreguntaFuente& p) {
        const int linea = p.Pregunta.Linea;
        ComprobarTexto(p.Pregunta, Quien(q) + "la pregunta ");
        for (int a = 1; a <= 4; ++a) {
            if (p.Respuesta[a - 1].Linea == 0)
                Error(linea, Quien(q) + "falta la respuesta " + std::to_string(a));
            else
                ComprobarTexto(p.Respuesta[a - 1], Quien(q) + "la respuesta " + std::to_string(a) + " ");
        }
        if (p.Correctas == 0) Error(linea, Quien(q) + "ninguna respuesta está marcada con «*» como correcta");
        if (p.Correctas > 1) Error(linea, Quien(q) + "hay varias respuestas marcadas con «*» como correctas");
    }

    void ComprobarTexto(const TextoFuente& t, const std::string& que) {
        const std::string problema =
            t.Texto.empty() ? "está vacía" : ProblemaTexto(t.Texto, LargoTextoPregunta);
        if (!problema.empty()) Error(t.Linea, que + problema);
    }

    std::string Quien(size_t q) const {
        return "capítulo " + std::to_string(capitulo_) + ", pregunta " + std::to_string(q) + ": ";
    }

    void Error(int linea, const std::string& texto) {
        errores_.push_back(origen_ + ":" + std::to_string(linea) + ": " + texto);
    }

    int capitulo_;
    std::string origen_;
    std::vector<std::string>& errores_;
    std::vector<PreguntaFuente> preguntas_;
};

}  // namespace

bool LeerFuenteCapitulo(const std::string& texto, int capitulo, const std::string& origen,
                        RegistroCapitulo& registro, std::vector<std::string>& errores) {
    std::vector<std::string> propios;
    LectorCapitulo lector(capitulo, origen, propios);
    const std::vector<std::string> lineas = Lineas(texto);
    for (size_t i = 0; i < lineas.size(); ++i) lector.Linea((int)i + 1, lineas[i]);
    const bool bien = lector.Terminar(registro);
    errores.insert(errores.end(), propios.begin(), propios.end());
    return bien;
}
