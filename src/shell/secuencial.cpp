/*
 * Builds and reads the exercises' sequential files in memory, and moves whole files to and from
 * disk. EscritorSecuencial appends converted text to a byte buffer and tracks the column, which
 * Zona uses to pad to the next print zone. LectorSecuencial moves one cursor through its bytes.
 * Each read skips leading blanks, takes one item and then its separator, so calls must follow the
 * file's order of items. A failed read sets a flag, and every later read then returns false at
 * once.
 */
#include "shell/secuencial.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/cp1252.h"
#include "shell/formato.h"
#include "shell/valor_numerico.h"

EscritorSecuencial& EscritorSecuencial::Texto(const std::string& utf8) {
    std::string t = Utf8ACp1252(utf8);
    bytes_ += t;
    // The column counts bytes after conversion; Windows-1252 uses one byte per character, so this
    // is the printed position.
    columna_ += (int)t.size();
    return *this;
}

EscritorSecuencial& EscritorSecuencial::TextoEntreComillas(const std::string& utf8) {
    return Texto("\"" + utf8 + "\"");
}

EscritorSecuencial& EscritorSecuencial::Numero(double valor) { return Texto(TextoImpreso(valor)); }

EscritorSecuencial& EscritorSecuencial::Zona() {
    // With zones of 14: at column 5 the next zone starts at 14, giving 9 blanks; at column 14 it
    // starts at 28, giving 14 blanks rather than none.
    int siguiente = (columna_ / AnchoZona + 1) * AnchoZona;
    bytes_.append(siguiente - columna_, ' ');
    columna_ = siguiente;
    return *this;
}

EscritorSecuencial& EscritorSecuencial::FinLinea() {
    bytes_ += "\r\n";
    columna_ = 0;
    return *this;
}

LectorSecuencial::LectorSecuencial(std::string bytesCp1252) : b_(std::move(bytesCp1252)) {}

bool LectorSecuencial::Fin() const {
    size_t p = pos_;
    while (p < b_.size() && (b_[p] == ' ' || b_[p] == '\t' || b_[p] == '\r' || b_[p] == '\n')) ++p;
    return p >= b_.size();
}

bool LectorSecuencial::Fallar() {
    fallo_ = true;
    return false;
}

void LectorSecuencial::SaltarBlancos(bool tambienFinesDeLinea) {
    while (pos_ < b_.size()) {
        char c = b_[pos_];
        if (c == ' ' || c == '\t' || (tambienFinesDeLinea && (c == '\r' || c == '\n')))
            ++pos_;
        else
            break;
    }
}

// After an item: blanks, then one comma or one line end.
void LectorSecuencial::SaltarSeparador() {
    SaltarBlancos(false);
    if (pos_ >= b_.size()) return;
    if (b_[pos_] == ',') {
        ++pos_;
    } else if (b_[pos_] == '\r') {
        ++pos_;
        if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
    } else if (b_[pos_] == '\n') {
        ++pos_;
    }
}

bool LectorSecuencial::LeerNumero(double& valor) {
    if (fallo_) return false;
    SaltarBlancos(true);
    size_t ini = pos_;
    while (pos_ < b_.size() && b_[pos_] != ',' && b_[pos_] != ' ' && b_[pos_] != '\t' && b_[pos_] != '\r' &&
           b_[pos_] != '\n')
        ++pos_;
    std::string t = b_.substr(ini, pos_ - ini);
    // An empty item fails. In 1,,2 the separator after 1 takes only the first comma, so the next
    // read finds nothing before the second one.
    if (t.empty()) return Fallar();
    // D exponents become E for the parser: 1.5D3 reads as 1500.
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'e';
    if (!NumeroPlano(t, valor)) return Fallar();
    SaltarSeparador();
    return true;
}

bool LectorSecuencial::LeerTexto(std::string& utf8) {
    if (fallo_) return false;
    SaltarBlancos(true);
    if (pos_ >= b_.size()) return Fallar();
    std::string t;
    if (b_[pos_] == '"') {
        // A quoted value has no escape: it ends at the next quote and keeps any commas, blanks and
        // line ends inside.
        size_t cierre = b_.find('"', pos_ + 1);
        if (cierre == std::string::npos) return Fallar();
        t = b_.substr(pos_ + 1, cierre - pos_ - 1);
        pos_ = cierre + 1;
    } else {
        // An unquoted value may be empty (a bare comma) and then reads as empty text rather than
        // failing; blanks before it were already skipped.
        size_t ini = pos_;
        while (pos_ < b_.size() && b_[pos_] != ',' && b_[pos_] != '\r' && b_[pos_] != '\n') ++pos_;
        t = b_.substr(ini, pos_ - ini);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    }
    SaltarSeparador();
    utf8 = Cp1252AUtf8(t);
    return true;
}

bool LectorSecuencial::LeerLinea(std::string& utf8) {
    if (fallo_) return false;
    // Unlike the other reads this skips no blanks, so a fixed-width line keeps its leading spaces;
    // after an item whose separator was the line end, it reads the next line.
    if (pos_ >= b_.size()) return Fallar();
    size_t fin = b_.find('\n', pos_);
    size_t corte = fin == std::string::npos ? b_.size() : fin;
    std::string t = b_.substr(pos_, corte - pos_);
    if (!t.empty() && t.back() == '\r') t.pop_back();
    pos_ = fin == std::string::npos ? b_.size() : fin + 1;
    utf8 = Cp1252AUtf8(t);
    return true;
}

bool AbrirParaLeer(std::ifstream& f, const std::string& ruta) {
    std::error_code ec;
    // The error_code overload keeps a missing path from throwing; the open below then fails.
    if (std::filesystem::is_directory(ruta, ec)) return false;
    f.open(ruta, std::ios::binary);
    return (bool)f;
}

bool LeerFichero(const std::string& ruta, std::string& bytes) {
    std::ifstream f;
    if (!AbrirParaLeer(f, ruta)) return false;
    try {
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {  // the stream buffer throws on a read error
        return false;
    }
    // bad() reports a read error; reaching the end of the file does not count as one.
    return !f.bad();
}

bool GuardarAtomico(const std::string& ruta, const std::string& bytes, int* error) {
    // The temporary file sits beside the target, so the rename replaces it in the same directory
    // and readers see either the old file or the new one.
    std::string plantilla = ruta + ".tmp-XXXXXX";
    int fd = mkstemp(plantilla.data());
    if (fd < 0) {
        if (error) *error = errno;
        return false;
    }
    bool bien = true;
    size_t escrito = 0;
    // write may accept fewer bytes than asked, so the loop resumes after the part already written;
    // a zero or negative result stops it.
    while (bien && escrito < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + escrito, bytes.size() - escrito);
        if (n <= 0)
            bien = false;
        else
            escrito += (size_t)n;
    }
    // fsync runs before the rename so the contents reach the disk before the name points to them.
    bien = bien && fsync(fd) == 0;
    // errno is read at once because close, chmod or remove may overwrite it; only the first
    // failure's cause is kept.
    int causa = bien ? 0 : errno;
    if (close(fd) != 0 && bien) {
        bien = false;
        causa = errno;
    }
    // mkstemp makes the file private; a saved document gets the usual permissions.
    if (bien && chmod(plantilla.c_str(), 0644) != 0) {
        bien = false;
        causa = errno;
    }
    if (bien && std::rename(plantilla.c_str(), ruta.c_str()) == 0) return true;
    if (bien) causa = errno;
    // Any failure after mkstemp deletes the temporary file and leaves the old one untouched.
    std::remove(plantilla.c_str());
    if (error) *error = causa;
    return false;
}

std::string MensajeIncompleto(int leidos, int total, const std::string& cosas) {
    return "El fichero está incompleto: se han leído " + Formato(leidos, "#,##0") + " de " +
           Formato(total, "#,##0") + " " + cosas + ".";
}

std::string MensajeIncompleto() {
    return "El fichero está incompleto: no se ha podido leer cuántos datos contiene.";
}
