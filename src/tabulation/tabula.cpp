/*
 * Builds the tabulation window with three tabs. The first designs the questionnaire through a
 * question-count scroll bar and a page per question with its answers. The second is the data grid
 * of cases by questions. The third is PanelTabulacion. base_ holds the counts and texts, updated
 * as they are typed, but the answer codes live only in the grid. Base() joins the two into the
 * BaseTabulacion that is saved, checked for changes by GuardaCambios and tabulated. Nueva, Abrir
 * and Cargar reset the widgets and then refresh the current tab.
 */
#include "tabulation/tabula.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "shell/cp1252.h"
#include "shell/dialogos.h"
#include "shell/filtros.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "shell/secuencial.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"
#include "tabulation/ayuda_tabulacion.h"
#include "tabulation/entrada_datos.h"
#include "tabulation/panel_tabulacion.h"
#include "tabulation/recuadro.h"

namespace {

// The open window, if any. QPointer becomes null when the window is deleted on close.
QPointer<QWidget> abierta;

const QColor AzulOscuro(0, 0, 128);
// The window's client size in twips, turned into pixels by Pixeles.
constexpr int AnchoCliente = 11400, AltoCliente = 7920;
// The header row plus 200 case rows. CambioCasos adds rows beyond these.
constexpr int FilasIniciales = 201;

// The hourglass while a handler works on the whole database.
struct RelojDeArena {
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};

// The code of a cell as the file keeps it: its first character once blanks are removed.
char CodigoCelda(const QString& texto) {
    // " 3 " gives '3'. An empty or all-blank cell, or a character with no Windows-1252 byte, gives
    // a space.
    const std::string byte = Utf8ACp1252(AUtf8(texto.trimmed().left(1)));
    return byte.empty() ? ' ' : byte[0];
}

}  // namespace

TABULA::TABULA()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Deleting the window on close is what clears `abierta`.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("TABULACIÓN CRUZADA DE DATOS"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, AzulOscuro);
    setPalette(fondo);
    setAutoFillBackground(true);

    tabStrip1_ = Colocar(new QTabWidget(this), 120, 120, AnchoCliente - 240, 6600);
    // The tabs get the application's palette instead of the window's dark blue.
    tabStrip1_->setPalette(QApplication::palette());
    tabStrip1_->addTab(CrearDiseno(), QStringLiteral("Diseño del cuestionario (preguntas y respuestas)"));
    tabStrip1_->addTab(CrearDatos(), QStringLiteral("  Entrada de datos  "));
    // The panel calls Base() on each tabulation, so it sees the grid as it stands.
    panel_ = new PanelTabulacion(tabStrip1_, [this] { return Base(); });
    tabStrip1_->addTab(panel_, QStringLiteral("   Tabulación   "));
    CrearBaseDeDatos();
    connect(tabStrip1_, &QTabWidget::currentChanged, this, &TABULA::CambioPestana);

    FormatearRejilla();
    // Needs every widget of the design tab, so it runs after the tabs are built.
    MostrarPregunta();
    TeclasVentana(this, nullptr, salir_);
    // Given the current file bytes and the save action, it handles unsaved changes.
    guarda_ = new GuardaCambios(
        this, [this] { return EscribirTabulacion(Base()); }, [this] { return Guardar(); });
    setFixedSize(Pixeles(AnchoCliente), Pixeles(AltoCliente));
    CentrarFormulario(this);
}

QWidget* TABULA::CrearDiseno() {
    auto* panel = new QWidget;
    Rotulo(
        panel,
        QStringLiteral("Indique primero el número de variables (preguntas) del cuestionario. A continuación, "
                       "escriba el texto de cada una de las preguntas y de las alternativas de respuesta "
                       "correspondientes."),
        240, 90, 10560, 480)
        ->setWordWrap(true);

    auto* variables =
        Colocar(new QGroupBox(QStringLiteral(" Número de variables "), panel), 240, 690, 4920, 1020);
    Rotulo(variables, QStringLiteral("(Máximo: 20)"), 180, 270, 1500, 255);
    Rotulo(variables, QStringLiteral("-"), 180, 615, 150, 255, Qt::AlignCenter);
    hScroll1_ = Colocar(new QScrollBar(Qt::Horizontal, variables), 360, 615, 2880, 255);
    // 0 to 20 questions. Each change reaches base_ through CambioNumVariables.
    hScroll1_->setRange(0, MaxVariables);
    hScroll1_->setSingleStep(1);
    hScroll1_->setPageStep(1);
    hScroll1_->setFocusPolicy(Qt::StrongFocus);
    hScroll1_->setInvertedControls(false);  // the right arrow key adds a question, as "+" says
    hScroll1_->setAccessibleName(QStringLiteral("Número de variables"));
    Rotulo(variables, QStringLiteral("+"), 3270, 615, 150, 255, Qt::AlignCenter);
    numVariables_ = Recuadro(variables, QStringLiteral("0"), 3600, 570, 900, 330);
    connect(hScroll1_, &QScrollBar::valueChanged, this, &TABULA::CambioNumVariables);

    auto* pregunta = Colocar(new QGroupBox(QStringLiteral(" Pregunta "), panel), 240, 1830, 4920, 2700);
    Rotulo(pregunta, QStringLiteral("Nº"), 180, 360, 300, 255);
    etiquetaPregunta_ = Recuadro(pregunta, QStringLiteral("1"), 510, 330, 600, 330);
    Rotulo(pregunta, QStringLiteral("Texto:"), 180, 810, 1000, 255);
    text1_ = Colocar(new QPlainTextEdit(pregunta), 180, 1080, 4560, 720);
    text1_->setTabChangesFocus(true);
    text1_->setAccessibleName(QStringLiteral("Texto de la pregunta"));
    text1_->installEventFilter(this);
    connect(text1_, &QPlainTextEdit::textChanged, this,
            [this] { base_.Pregunta(preguntaActual_) = AUtf8(text1_->toPlainText()); });
    auto* respuestas = CrearRespuestas();
    anterior_ = Colocar(new QPushButton(QStringLiteral("< Anterior"), pregunta), 180, 2010, 1500, 420);
    siguiente_ = Colocar(new QPushButton(QStringLiteral("Siguiente >"), pregunta), 3240, 2010, 1500, 420);
    connect(anterior_, &QPushButton::clicked, this, [this] { Navegar(-1); });
    connect(siguiente_, &QPushButton::clicked, this, [this] { Navegar(1); });
    // Built without a parent and placed on the design tab here.
    respuestas->setParent(panel);
    Colocar(respuestas, 5400, 690, 5400, 4680);
    // Tab order: the count, the number of answers, the question and its answers, then on to the
    // next question (Enter in a box moves as Tab does, so it never reaches "<" or "< Anterior").
    QList<QWidget*> orden{hScroll1_, menos_, mas_, text1_};
    for (QLineEdit* caja : text2_) orden << caja;
    orden << siguiente_ << anterior_;
    // Chains each widget to the next in the list above.
    for (qsizetype i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
    return panel;
}

QGroupBox* TABULA::CrearRespuestas() {
    auto* marco = new QGroupBox(QStringLiteral("Respuestas "));
    Rotulo(marco, QStringLiteral("Códigos: "), 180, 360, 900, 255);
    Rotulo(marco, QStringLiteral("-"), 1080, 360, 150, 255, Qt::AlignCenter);
    menos_ = Colocar(new QPushButton(QStringLiteral("<"), marco), 1260, 315, 450, 345);
    mas_ = Colocar(new QPushButton(QStringLiteral(">"), marco), 1740, 315, 450, 345);
    menos_->setAccessibleName(QStringLiteral("Una respuesta menos"));
    mas_->setAccessibleName(QStringLiteral("Una respuesta más"));
    Rotulo(marco, QStringLiteral("+"), 2220, 360, 150, 255, Qt::AlignCenter);
    numRespuestas_ = Recuadro(marco, QStringLiteral("2"), 2460, 315, 600, 345);
    Rotulo(marco, QStringLiteral("Mínimo: 2  Máximo: 9"), 3240, 360, 2040, 255);
    connect(menos_, &QPushButton::clicked, this, [this] { CambioRespuestas(-1); });
    connect(mas_, &QPushButton::clicked, this, [this] { CambioRespuestas(1); });
    for (int k = 1; k <= MaxRespuestas; ++k) {
        // Answer rows are 420 twips apart: k = 9 sits at y 4170.
        const int y = 810 + (k - 1) * 420;
        codigos_[size_t(k - 1)] = Recuadro(marco, QString::number(k), 180, y, 420, 330);
        auto* caja = Colocar(new QLineEdit(marco), 720, y, 4500, 330);
        caja->setAccessibleName(QStringLiteral("Respuesta %1").arg(k));
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::textChanged, this,
                [this, k](const QString& t) { base_.Respuesta(k, preguntaActual_) = AUtf8(t); });
        text2_[size_t(k - 1)] = caja;
    }
    return marco;
}

QWidget* TABULA::CrearDatos() {
    auto* panel = new QWidget;
    vsFlexGrid1_ = Colocar(new Rejilla(panel), 240, 120, 10560, 5160);
    vsFlexGrid1_->setAccessibleName(QStringLiteral("Datos de la encuesta"));
    vsFlexGrid1_->installEventFilter(this);
    vsFlexGrid1_->FijarFiltroTecla(
        [this](int fila, int col, int codigo) { return FiltrarTecla(fila, col, codigo); });
    // Both a move and a click open the editor, but only on an answer cell.
    connect(vsFlexGrid1_, &Rejilla::CeldaCambiada, this, &TABULA::EmpezarEdicion);
    connect(vsFlexGrid1_, &Rejilla::CeldaPulsada, this, &TABULA::EmpezarEdicion);
    connect(vsFlexGrid1_, &Rejilla::IntroEnEdicion, this, &TABULA::IntroEnCelda);
    connect(vsFlexGrid1_, &Rejilla::FinEdicion, this, &TABULA::FinEdicion);

    Rotulo(panel, QStringLiteral("Número de casos:"), 240, 5460, 1500, 300);
    Rotulo(panel, QStringLiteral("-"), 1740, 5460, 150, 300, Qt::AlignCenter);
    upDown1_ = Colocar(new Spin(Qt::Horizontal, panel), 1920, 5430, 600, 330);
    upDown1_->FijarMaximo(MaxCasos);
    upDown1_->setAccessibleName(QStringLiteral("Número de casos"));
    Rotulo(panel, QStringLiteral("+"), 2550, 5460, 150, 300, Qt::AlignCenter);
    numCasos_ = Recuadro(panel, QStringLiteral("0"), 2820, 5430, 900, 330);
    connect(upDown1_, &Spin::Cambio, this, &TABULA::CambioCasos);
    return panel;
}

void TABULA::CrearBaseDeDatos() {
    auto* marco = Colocar(new QGroupBox(QStringLiteral("Base de datos"), this), 120, 6810, 5160, 990);
    QPalette amarillo = marco->palette();
    amarillo.setColor(QPalette::WindowText, Qt::yellow);
    marco->setPalette(amarillo);
    nueva_ = Colocar(new QPushButton(QStringLiteral("&Nueva"), marco), 180, 360, 1500, 450);
    abrir_ = Colocar(new QPushButton(QStringLiteral("&Abrir"), marco), 1830, 360, 1500, 450);
    guardar_ = Colocar(new QPushButton(QStringLiteral("&Guardar"), marco), 3480, 360, 1500, 450);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 7440, 7170, 1800, 450);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 9480, 7170, 1800, 450);
    connect(nueva_, &QPushButton::clicked, this, &TABULA::Nueva);
    connect(abrir_, &QPushButton::clicked, this, &TABULA::Abrir);
    connect(guardar_, &QPushButton::clicked, this, &TABULA::Guardar);
    connect(ayuda_, &QPushButton::clicked, this,
            [this] { MostrarAyuda(this, DeUtf8(TituloAyudaTabulacion), DeUtf8(TextoAyudaTabulacion())); });
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
}

void TABULA::FormatearRejilla() {
    Rejilla* g = vsFlexGrid1_;
    // Only grows the grid; rows already added are kept.
    if (g->Filas() < FilasIniciales) g->FijarFilas(FilasIniciales);
    // The number column plus 20 question columns, whatever NumVariables is.
    g->FijarColumnas(MaxVariables + 1);
    g->FijarAltoFila(0, 900);
    g->FijarAnchoColumna(0, 600);
    g->FijarAlineacionFijas(0, Qt::AlignCenter);
    for (int v = 1; v <= MaxVariables; ++v) {
        g->FijarAnchoColumna(v, 1050);
        g->FijarAlineacionColumna(v, Qt::AlignCenter);
        g->FijarAlineacionFijas(v, Qt::AlignCenter);
    }
}

// Each case line gets exactly NumVariables bytes. With 3 questions, cells "2", "" and "5" give "2
// 5".
BaseTabulacion TABULA::Base() const {
    BaseTabulacion b = base_;
    b.Casos.assign(size_t(b.NumCasos), std::string());
    for (int c = 1; c <= b.NumCasos; ++c) {
        std::string& linea = b.Casos[size_t(c - 1)];
        for (int v = 1; v <= b.NumVariables; ++v) linea += CodigoCelda(vsFlexGrid1_->Texto(c, v));
    }
    return b;
}

void TABULA::CambioPestana(int pestana) {
    if (pestana == 1) {
        // Question headers are rewritten each time the data tab opens. Columns past NumVariables
        // get an empty header.
        vsFlexGrid1_->FijarTexto(0, 0, QStringLiteral("Nº"));
        for (int v = 1; v <= MaxVariables; ++v)
            vsFlexGrid1_->FijarTexto(0, v,
                                     v <= base_.NumVariables
                                         ? QStringLiteral("%1\r").arg(v) + DeUtf8(base_.Pregunta(v))
                                         : QString());
    } else if (pestana == 2) {
        // Refilling the lists on each visit loses the previous choice.
        panel_->RellenarListas(base_);
    }
}

void TABULA::CambioNumVariables(int n) {
    // Adding questions re-enables "Siguiente >", which MostrarPregunta may have disabled on the
    // former last question.
    if (n > base_.NumVariables) siguiente_->setEnabled(true);
    base_.NumVariables = n;
    numVariables_->setText(QString::number(n));
}

void TABULA::Navegar(int paso) {
    // Moves stay within questions 1 to NumVariables. With no questions, the forward step returns
    // at once.
    if (paso > 0 && preguntaActual_ >= base_.NumVariables) return;
    if (paso < 0 && preguntaActual_ < 2) return;
    preguntaActual_ += paso;
    MostrarPregunta();
    text1_->setFocus();
}

// Shows PreguntaActual: its number, the navigation buttons, its text and its answers. Emptying
// the boxes beyond its answer count erases those texts.
void TABULA::MostrarPregunta() {
    const int q = preguntaActual_, n = base_.NumVariables;
    etiquetaPregunta_->setText(QString::number(q));
    anterior_->setEnabled(q > 1);
    // Disabled only on the last question of two or more. With 0 or 1 question it stays enabled,
    // and Navegar ignores it.
    siguiente_->setEnabled(!(q == n && n > 1));
    text1_->setPlainText(DeUtf8(base_.Pregunta(q)));
    const int respuestas = base_.Respuestas(q);
    numRespuestas_->setText(QString::number(respuestas));
    for (int k = 1; k <= MaxRespuestas; ++k) {
        const bool visible = k <= respuestas;
        if (!visible) base_.Respuesta(k, q).clear();
        // Filling the box fires textChanged, which stores the same text back into base_.
        text2_[size_t(k - 1)]->setText(DeUtf8(base_.Respuesta(k, q)));
        text2_[size_t(k - 1)]->setVisible(visible);
        codigos_[size_t(k - 1)]->setVisible(visible);
    }
}

void TABULA::CambioRespuestas(int paso) {
    // A reference, so the change is stored in base_ directly.
    int& n = base_.NumRespuestas[size_t(preguntaActual_)];
    if (n + paso < MinRespuestas || n + paso > MaxRespuestas) return;
    n += paso;
    numRespuestas_->setText(QString::number(n));
    // From 3 answers, +1 makes n = 4 and shows box index 3. From 4, −1 makes n = 3 and hides box
    // index 3. Its text is erased by MostrarPregunta.
    const size_t fila = size_t(paso > 0 ? n - 1 : n);
    text2_[fila]->setVisible(paso > 0);
    codigos_[fila]->setVisible(paso > 0);
}

void TABULA::CambioCasos(int n) {
    Rejilla* g = vsFlexGrid1_;
    // Rows are added as needed but never removed, so dropped cases are emptied instead.
    if (g->Filas() < n + 1) g->FijarFilas(n + 1);
    numCasos_->setText(QString::number(n));
    // An edit open in a dropped row is closed first, so it cannot write its text back.
    if (g->Editando() && g->FilaActual() > n) g->FijarCeldaActual(n, g->ColumnaActual());
    // Going from 10 cases to 7 empties rows 8 to 10 and their number cells.
    for (int c = n + 1; c <= casosAntes_; ++c)
        for (int v = 0; v <= base_.NumVariables; ++v)
            if (!g->Texto(c, v).isEmpty()) g->FijarTexto(c, v, QString());
    // Only rows that were not cases before get their case number.
    for (int c = casosAntes_ + 1; c <= n; ++c) g->FijarTexto(c, 0, QString::number(c));
    base_.NumCasos = casosAntes_ = n;
}

void TABULA::EmpezarEdicion(int fila, int col) {
    // Headers and cells beyond the current counts never open an editor.
    if (fila >= 1 && fila <= base_.NumCasos && col >= 1 && col <= base_.NumVariables) vsFlexGrid1_->Editar();
}

int TABULA::FiltrarTecla(int, int col, int codigo) {
    // The column is the question number, which gives that question's answer count.
    const TeclaRespuesta r =
        FiltroRespuesta(codigo, base_.Respuestas(col), AUtf8(vsFlexGrid1_->TextoEdicion()));
    if (!r.Mensaje.empty()) MostrarMensaje(this, DeUtf8(r.Mensaje));
    return r.Codigo;
}

// Enter moves to the next question of the case, from the last one to the first of the next case;
// in the grid's last row it stays where it is.
void TABULA::IntroEnCelda(int fila, int col) {
    // With 5 questions, Enter at (3, 5) goes to (4, 1) and at (3, 2) goes to (3, 3).
    // EmpezarEdicion refuses rows past NumCasos.
    if (col < base_.NumVariables) {
        ++col;
    } else if (fila + 1 < vsFlexGrid1_->Filas()) {
        ++fila;
        col = 1;
    }
    vsFlexGrid1_->FijarCeldaActual(fila, col);
    vsFlexGrid1_->MostrarCelda(fila, col);
    EmpezarEdicion(fila, col);
}

void TABULA::FinEdicion(int fila, int col) {
    // A cell left with more than one character is emptied.
    if (!CeldaValida(AUtf8(vsFlexGrid1_->Texto(fila, col)))) vsFlexGrid1_->FijarTexto(fila, col, QString());
}

bool TABULA::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == vsFlexGrid1_ && evento->type() == QEvent::FocusIn) {
        // Coming in with the keyboard starts the edit of the current answer cell (the first one
        // when the current cell is a header).
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Only keyboard focus starts an edit; mouse clicks go through CeldaPulsada.
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
            razon == Qt::ShortcutFocusReason) {
            if (vsFlexGrid1_->EsFija(vsFlexGrid1_->FilaActual(), vsFlexGrid1_->ColumnaActual()))
                vsFlexGrid1_->FijarCeldaActual(1, 1);
            EmpezarEdicion(vsFlexGrid1_->FilaActual(), vsFlexGrid1_->ColumnaActual());
        }
    } else if (evento->type() == QEvent::KeyPress && objeto != vsFlexGrid1_) {
        // The question and answer boxes: Enter moves on as Tab, a double quote becomes an apostrophe.
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // The key's first code point, or 0 for keys that type nothing.
        const int codigo = tecla->text().isEmpty() ? 0 : int(tecla->text().toUcs4().value(0));
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || IntroComoTab(codigo)) {
            focusNextChild();
            return true;
        }
        // A key that FiltroComillas replaces is inserted as its substitute, and the original is
        // swallowed.
        if (codigo > 0 && FiltroComillas(codigo) != codigo) {
            const QString sustituto(QChar(FiltroComillas(codigo)));
            // The line boxes and the question's text box insert text in different ways.
            if (auto* caja = qobject_cast<QLineEdit*>(objeto)) caja->insert(sustituto);
            if (objeto == text1_) text1_->insertPlainText(sustituto);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TABULA::Nueva() {
    // Stops when the user does not let unsaved changes go.
    if (!guarda_->PuedeSeguir()) return;
    panel_->LimpiarTabla();
    vsFlexGrid1_->Limpiar();
    hScroll1_->setValue(0);
    upDown1_->FijarValor(0);
    // Counts and texts go back to their starting values, including 2 answers per question.
    base_ = BaseTabulacion();
    preguntaActual_ = 1;
    MostrarPregunta();
    FormatearRejilla();
    panel_->Reiniciar();
    // Refreshes whichever tab is open, either the grid headers or the lists.
    CambioPestana(tabStrip1_->currentIndex());
    // The emptied window counts as saved.
    guarda_->Guardado();
}

void TABULA::Abrir() {
    if (!guarda_->PuedeSeguir()) return;
    const QString ruta = PedirFicheroAbrir(this, DeUtf8(FiltroTabulacion));
    if (ruta.isEmpty()) return;
    std::string bytes;
    if (!LeerFichero(AUtf8(ruta), bytes)) return;
    const LecturaTabulacion l = LeerTabulacion(bytes);
    // A refused file leaves the window untouched.
    if (!l.Error.empty()) return MostrarMensaje(this, DeUtf8(l.Error));
    {
        RelojDeArena reloj;
        // The hourglass is restored before any reading warning is shown.
        Cargar(l.Base);
    }
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) MostrarMensaje(this, DeUtf8(aviso));
}

// Puts a database read from a file into the window: counts, texts and the answer cells.
void TABULA::Cargar(const BaseTabulacion& leida) {
    // base_ is set first, so the scroll bar and spin handlers below store the read counts.
    base_ = leida;
    hScroll1_->setValue(leida.NumVariables);
    upDown1_->FijarValor(leida.NumCasos);
    Rejilla* g = vsFlexGrid1_;
    // The grid is emptied after the counts are set, then refilled with case numbers and codes.
    // Each code is one Windows-1252 byte shown in UTF-8.
    g->Limpiar();
    for (int c = 1; c <= leida.NumCasos; ++c) {
        g->FijarTexto(c, 0, QString::number(c));
        for (int v = 1; v <= leida.NumVariables; ++v)
            if (const char codigo = leida.Codigo(c, v); codigo != ' ')
                g->FijarTexto(c, v, DeUtf8(Cp1252AUtf8(std::string(1, codigo))));
    }
    // The codes now live in the grid, and Base() rebuilds Casos from it.
    base_.Casos.clear();
    preguntaActual_ = 1;
    MostrarPregunta();
    panel_->Reiniciar();
    CambioPestana(tabStrip1_->currentIndex());
    guarda_->Guardado();
}

// Returns false when the dialog is cancelled or the write fails, so the caller can stop.
bool TABULA::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, DeUtf8(FiltroTabulacion));
    if (ruta.isEmpty()) return false;
    std::string bytes;
    {
        RelojDeArena reloj;
        bytes = EscribirTabulacion(Base());
    }
    if (!GuardarFichero(this, ruta, bytes)) return false;
    guarda_->Guardado();
    return true;
}

void TABULA::closeEvent(QCloseEvent* evento) {
    RestaurarMenu();
    evento->accept();
}

void AbrirTabula() {
    // Through `abierta`, at most one window is shown at a time.
    MostrarUnica(abierta, [] { return new TABULA; });
}
