/*
 * Drives the glossary window with simulated keys and clicks and checks what it shows. Before each
 * test, init opens a window on the small sample file and waits until it is active. Afterwards,
 * cleanup deletes whatever window is left. The window is held in a guarded pointer, so tests may
 * close it or swap in a new one and cleanup still works. The helpers send text as key events that
 * carry characters, and they look through this process's open descriptors to see whether the data
 * file is still held.
 */
#include "glossary/glosario_ventana.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Path of the small sample glossary, joined at compile time onto the TALVERA_DATOS_TEST prefix;
// every expected term and definition below comes from this file.
const QString Pequeno = QStringLiteral(TALVERA_DATOS_TEST "/glossary/pequeno.dat");

// Types a text character by character, as the keyboard sends it (accented letters included).
void Teclear(QWidget* control, const QString& texto) {
    // Each character goes out with Qt::Key_unknown and the character as the event text, so letters
    // such as Í or ñ, which have no plain key code, arrive just like ASCII ones; the widgets must
    // react to the text, not the key code.
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Whether this process holds the file open.
bool FicheroAbierto(const QString& ruta) {
    // Resolved paths are compared because each entry under /proc/self/fd is a link to an open
    // file; canonicalFilePath needs the file to exist to resolve it.
    const QString destino = QFileInfo(ruta).canonicalFilePath();
    for (const QFileInfo& fd :
         QDir(u"/proc/self/fd"_s).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == destino) return true;
    return false;
}

}  // namespace

class TestGlosario : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aperturaMuestraTodosLosTerminosYElPrimero();
    void busquedaSeleccionaElPrimerTerminoNoMenor_data();
    void busquedaSeleccionaElPrimerTerminoNoMenor();
    void vaciarLaBusquedaSeleccionaElPrimero();
    void lasFlechasRecorrenLaLista();
    void unaLetraEnLaListaEmpiezaOtraBusqueda();
    void introEnLaBusquedaPasaALaLista();
    void laDefinicionNoAdmiteTecleoNiFoco();
    void escCierraLaVentanaYElFichero();
    void ficheroVacioOAusenteAbreSinTerminos_data();
    void ficheroVacioOAusenteAbreSinTerminos();
    void abrirGlosarioMantieneUnaSolaVentana();
    void conElTecladoBuscarLeerYSalir();

private:
    void Abrir(const QString& ruta);
    QString Seleccionado() const { return w->Lista()->currentItem()->text(); }
    // Guarded pointer: it turns null once the window is deleted, so tests can wait on isNull after
    // a close, and the delete in cleanup does nothing when the window is already gone.
    QPointer<Glosario> w;
};

void TestGlosario::Abrir(const QString& ruta) {
    w = new Glosario(ruta);
    w->show();
    w->activateWindow();
    // Waiting for activation sets the focus widget before any key is sent, since the key checks
    // below depend on which widget has focus.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestGlosario::init() { Abrir(Pequeno); }

void TestGlosario::cleanup() { delete w; }

void TestGlosario::aperturaMuestraTodosLosTerminosYElPrimero() {
    QCOMPARE(w->windowTitle(), u"MARKETING: Talvera"_s);
    // Exactly 1024 by 768 at the origin, and equal minimum and maximum sizes keep the user from
    // resizing it.
    QCOMPARE(w->frameGeometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QStringList rotulos;
    for (QLabel* l : w->findChildren<QLabel*>()) rotulos << l->text();
    for (const QString& texto : {u"GLOSARIO DE TÉRMINOS"_s, u"TÉRMINO:"_s,
                                 u"Escriba el término a buscar en el recuadro o selecciónelo de la lista."_s})
        QVERIFY2(rotulos.contains(texto), qPrintable(texto));

    QStringList terminos;
    for (int i = 0; i < w->Lista()->count(); ++i) terminos << w->Lista()->item(i)->text();
    // The order ignores accents and case but puts ñ after n: Ámbito sorts as ambito ahead of
    // Anuncio, Índice sits among the i words, and Anuncio comes before Año base.
    QCOMPARE(terminos, (QStringList{u"Ámbito"_s, u"Anuncio"_s, u"Año base"_s, u"Cliente"_s, u"Índice"_s,
                                    u"Marca"_s, u"Precio"_s, u"Precio psicológico"_s, u"Prensa"_s,
                                    u"Presupuesto"_s, u"Promoción"_s, u"Zona comercial"_s}));
    QCOMPARE(w->Lista()->currentRow(), 0);
    QCOMPARE(w->PanelTermino()->text(), u"Ámbito"_s);
    QCOMPARE(w->CajaDefinicion()->toPlainText(), u"Espacio en el que actúa la empresa."_s);
    QVERIFY(w->CajaDefinicion()->isReadOnly());
    // Opening leaves the first term selected and the keyboard in the search box.
    QCOMPARE(QApplication::focusWidget(), w->CajaBusqueda());
}

void TestGlosario::busquedaSeleccionaElPrimerTerminoNoMenor_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("termino");
    QTest::addColumn<QString>("definicion");
    const QString precio = u"Cantidad de dinero que se paga por un producto."_s;
    // Four terms start with pre (Precio, Precio psicológico, Prensa, Presupuesto); the search
    // picks the first one in list order that is not less than the typed text.
    QTest::newRow("pre: el primero de cuatro") << u"pre"_s << u"Precio"_s << precio;
    QTest::newRow("mayúsculas y blancos") << u"  PRE "_s << u"Precio"_s << precio;
    QTest::newRow("pres") << u"pres"_s << u"Presupuesto"_s
                          << u"Cantidad que la empresa destina a una acción comercial durante un periodo."_s;
    QTest::newRow("precio p") << u"precio p"_s << u"Precio psicológico"_s
                              << u"Precio fijado justo por debajo de una cifra redonda, como 9,99 €."_s;
    // prz falls after Promoción and before Zona comercial, so the next term up is chosen rather
    // than nothing.
    QTest::newRow("ausente: el siguiente")
        << u"prz"_s << u"Zona comercial"_s << u"Área geográfica asignada a un vendedor."_s;
    const QString indice = u"Número que resume la evolución de una magnitud."_s;
    QTest::newRow("sin acento") << u"indi"_s << u"Índice"_s << indice;
    QTest::newRow("con acento") << u"Índ"_s << u"Índice"_s << indice;
    QTest::newRow("ñ tras la n")
        << u"añ"_s << u"Año base"_s
        << u"Año que se toma como referencia, con el valor 100, para calcular un índice."_s;
    // Past the last term the selection stays on the last one; before the first it lands on the
    // first.
    QTest::newRow("más allá del último")
        << u"zz"_s << u"Zona comercial"_s << u"Área geográfica asignada a un vendedor."_s;
    QTest::newRow("antes del primero") << u"!"_s << u"Ámbito"_s << u"Espacio en el que actúa la empresa."_s;
}

void TestGlosario::busquedaSeleccionaElPrimerTerminoNoMenor() {
    QFETCH(QString, texto);
    QFETCH(QString, termino);
    QFETCH(QString, definicion);
    // Row 8 is Prensa, so a search that failed to move the selection would fail every row's check.
    w->Lista()->setCurrentRow(8);  // start away from the answer
    Teclear(w->CajaBusqueda(), texto);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), texto);
    QCOMPARE(Seleccionado(), termino);
    QCOMPARE(w->PanelTermino()->text(), termino);
    QCOMPARE(w->CajaDefinicion()->toPlainText(), definicion);
}

void TestGlosario::vaciarLaBusquedaSeleccionaElPrimero() {
    Teclear(w->CajaBusqueda(), u"zona"_s);
    QCOMPARE(Seleccionado(), u"Zona comercial"_s);
    // Ctrl+A then Backspace empties the box in one edit, which tests the empty-search case
    // directly.
    QTest::keyClick(w->CajaBusqueda(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->CajaBusqueda(), Qt::Key_Backspace);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), QString());
    QCOMPARE(Seleccionado(), u"Ámbito"_s);
}

void TestGlosario::lasFlechasRecorrenLaLista() {
    w->Lista()->setFocus();
    QTest::keyClick(w->Lista(), Qt::Key_Down);
    QTest::keyClick(w->Lista(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w->Lista());
    // Two Down presses from row 0 reach row 2; the panels follow the list while the search text
    // stays empty.
    QCOMPARE(w->PanelTermino()->text(), u"Año base"_s);
    QCOMPARE(w->CajaDefinicion()->toPlainText(),
             u"Año que se toma como referencia, con el valor 100, para calcular un índice."_s);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), QString());
}

void TestGlosario::unaLetraEnLaListaEmpiezaOtraBusqueda() {
    Teclear(w->CajaBusqueda(), u"pre"_s);
    w->Lista()->setFocus();
    Teclear(w->Lista(), u"m"_s);
    // A printable key typed on the list sends focus back to the search box and replaces its old
    // text with that key, leaving the caret after it.
    QCOMPARE(QApplication::focusWidget(), w->CajaBusqueda());
    QCOMPARE(w->CajaBusqueda()->toPlainText(), u"m"_s);
    QCOMPARE(w->CajaBusqueda()->textCursor().position(), 1);
    QCOMPARE(Seleccionado(), u"Marca"_s);
    // The search goes on from the caret.
    Teclear(w->CajaBusqueda(), u"x"_s);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), u"mx"_s);
    // mx sorts after Marca and before Precio, so typing continues the search from the caret
    // instead of starting a new one.
    QCOMPARE(Seleccionado(), u"Precio"_s);
    // An accented letter typed on the list works the same.
    w->Lista()->setFocus();
    Teclear(w->Lista(), u"Í"_s);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), u"Í"_s);
    QCOMPARE(Seleccionado(), u"Índice"_s);
}

void TestGlosario::introEnLaBusquedaPasaALaLista() {
    Teclear(w->CajaBusqueda(), u"cli"_s);
    // Return moves focus to the list without closing the window or changing the typed text.
    QTest::keyClick(w->CajaBusqueda(), Qt::Key_Return);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), u"cli"_s);
    QCOMPARE(QApplication::focusWidget(), w->Lista());
    QCOMPARE(Seleccionado(), u"Cliente"_s);
    QVERIFY(w->isVisible());
}

void TestGlosario::laDefinicionNoAdmiteTecleoNiFoco() {
    const QString definicion = w->CajaDefinicion()->toPlainText();
    // Clicking the read-only definition box must not take focus away from the search box.
    QTest::mouseClick(w->CajaDefinicion()->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w->CajaBusqueda());
    w->Lista()->setFocus();
    QTest::keyClick(w->Lista(), Qt::Key_Tab);  // the tab order reaches the definition box
    // Tab from the list skips the definition box and wraps round to the search box.
    QCOMPARE(QApplication::focusWidget(), w->CajaBusqueda());
    Teclear(w->CajaDefinicion(), u"xyz"_s);
    QTest::keyClick(w->CajaDefinicion(), Qt::Key_Backspace);
    QCOMPARE(w->CajaDefinicion()->toPlainText(), definicion);
}

void TestGlosario::escCierraLaVentanaYElFichero() {
    // The window keeps the data file open while it lives; the check after closing shows the file
    // is released along with the window.
    QVERIFY(FicheroAbierto(Pequeno));
    w->Lista()->setFocus();
    QTest::keyClick(w->Lista(), Qt::Key_Escape);
    // Deletion may wait for the event loop, so QTRY polls until the guarded pointer turns null.
    QTRY_VERIFY(w.isNull());
    QVERIFY(!FicheroAbierto(Pequeno));
    // The same from the search box, and with the button.
    Abrir(Pequeno);
    QTest::keyClick(w->CajaBusqueda(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    Abrir(Pequeno);
    // The ampersand makes S the button's Alt shortcut.
    QCOMPARE(w->BotonSalir()->text(), u"&Salir"_s);
    QTest::mouseClick(w->BotonSalir(), Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
}

void TestGlosario::ficheroVacioOAusenteAbreSinTerminos_data() {
    QTest::addColumn<bool>("existe");
    QTest::newRow("vacío") << true;
    QTest::newRow("ausente") << false;
}

void TestGlosario::ficheroVacioOAusenteAbreSinTerminos() {
    QFETCH(bool, existe);
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"glosario.dat"_s);
    // Opening for writing creates a zero-length file, while the other data row leaves the path
    // absent; either way the window must open with an empty list.
    if (existe) QVERIFY(QFile(ruta).open(QIODevice::WriteOnly));
    delete w;
    Abrir(ruta);
    QCOMPARE(w->Lista()->count(), 0);
    Teclear(w->CajaBusqueda(), u"pre"_s);
    w->Lista()->setFocus();
    // With no terms, typing still edits the search box, and the panels stay empty instead of
    // showing a selection.
    Teclear(w->Lista(), u"a"_s);
    QCOMPARE(w->CajaBusqueda()->toPlainText(), u"a"_s);
    QCOMPARE(w->PanelTermino()->text(), QString());
    QCOMPARE(w->CajaDefinicion()->toPlainText(), QString());
}

void TestGlosario::abrirGlosarioMantieneUnaSolaVentana() {
    const auto abiertas = [] {
        QList<Glosario*> ventanas;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<Glosario*>(v); g && g->isVisible()) ventanas << g;
        return ventanas;
    };
    // The window from init is removed first so that only windows made by AbrirGlosario are
    // counted.
    delete w;
    AbrirGlosario();
    AbrirGlosario();
    QCOMPARE(abiertas().size(), 1);
    QPointer<Glosario> primera = abiertas().first();
    primera->close();
    // Closing destroys the window, so the next call must build a new one.
    QTRY_VERIFY(primera.isNull());
    AbrirGlosario();
    QCOMPARE(abiertas().size(), 1);
    // Handing the new window to w lets cleanup delete it.
    w = abiertas().first();
}

QTEST_MAIN(TestGlosario)
#include "glosario_ventana_test.moc"

// Search, read and leave with keys alone; a term longer than the list is wide is not cut short.
void TestGlosario::conElTecladoBuscarLeerYSalir() {
    QCOMPARE(QApplication::focusWidget(), w->CajaBusqueda());
    Teclear(QApplication::focusWidget(), u"pres"_s);
    QCOMPARE(w->PanelTermino()->text(), u"Presupuesto"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->Lista());
    // Up from Presupuesto moves to Prensa; the panel must match whichever row the list now holds.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w->PanelTermino()->text(), Seleccionado());
    QVERIFY(!w->CajaDefinicion()->toPlainText().isEmpty());
    // No eliding, word wrap and a tooltip with the full text keep a long term readable in the
    // narrow list.
    QCOMPARE(w->Lista()->textElideMode(), Qt::ElideNone);
    QVERIFY(w->Lista()->wordWrap());
    QCOMPARE(w->Lista()->currentItem()->toolTip(), Seleccionado());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
}
