/*
 * Drives the quiz windows with Qt Test: the title screen (MKTEST00), the chapter list (Mktest0),
 * the question window (Mktest) with its grading window (Mktest2), and help (MKTESTAYU).
 * initTestCase writes a two-chapter MKTEST.DAT and calls Dialogos::Capturar and Sonidos::Grabar so
 * that shown messages and opened sounds can be read back. Each test writes MUS.DAT, calls
 * AbrirPreguntas and moves on with keys and clicks. cleanup closes every top-level window and
 * waits until none of the three main windows exists, so the next test starts fresh.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "quiz/banco_preguntas.h"
#include "quiz/mktest.h"
#include "quiz/mktest0.h"
#include "quiz/mktest00.h"
#include "quiz/mktestayu.h"
#include "shell/dialogos.h"
#include "shell/reproductor.h"
#include "shell/rutas.h"

namespace {

// Correct answer of question q in the fixture's chapter 1.
int Correcta(int q) { return q % 4 + 1; }
// The next answer round the cycle: question 1 has correct 2 and incorrect 3, and question 3 has
// correct 4 and incorrect 1.
int Incorrecta(int q) { return Correcta(q) % 4 + 1; }

// Chapter 1 sound, chapter 2 with a correct answer out of range; no record for chapter 3.
void EscribirBanco() {
    std::string bytes;
    for (int capitulo = 1; capitulo <= 2; ++capitulo) {
        RegistroCapitulo r;
        for (int q = 1; q <= 10; ++q) {
            // The trailing spaces let primeraPregunta check that the window shows the text padded.
            r.Pregunta[q - 1] = "Pregunta " + std::to_string(q) + "   ";
            for (int a = 1; a <= 4; ++a)
                r.Respuesta[IndiceRespuesta(q, a)] =
                    "Respuesta " + std::to_string(a) + " de " + std::to_string(q);
            // Chapter 2 differs only in question 10, whose correct answer 5 is outside 1..4.
            r.Correcta[q - 1] = std::int16_t(capitulo == 1 || q < 10 ? Correcta(q) : 5);
        }
        bytes += CodificarCapitulo(r);
    }
    // Only two records are written, so chapter 3 has none.
    std::ofstream(RutaDatos(QStringLiteral("MKTEST.DAT")).toStdString(), std::ios::binary) << bytes;
}

void EscribirMus(const QByteArray& contenido) {
    QFile f(RutaEscritura(QStringLiteral("MUS.DAT")));
    // QVERIFY returns from this void helper on failure, so nothing is written then.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

QByteArray LeerMus() {
    QFile f(RutaEscritura(QStringLiteral("MUS.DAT")));
    // A missing or unreadable file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <class T>
T* Visible() {
    // Returns the first visible top-level window of type T, or null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

template <class T>
T* Cargada() {
    // Unlike Visible, hidden windows count too, so this is null only once no top-level window of
    // type T exists at all; tests use it to wait for windows to go away.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}

// Keeps only the sound-log entries that contain "abrir ".
QStringList Abiertos() { return Sonidos::Registro().filter(QStringLiteral("abrir ")); }

}  // namespace

// The helpers walk title → chapter list → questions, and each returns null when a step shows no
// window, so a test can QVERIFY the result.
class TestPreguntas : public QObject {
    Q_OBJECT

    MKTEST00* Empezar(const QByteArray& mus) {
        EscribirMus(mus);
        AbrirPreguntas();
        // Null if AbrirPreguntas showed no title window.
        return Visible<MKTEST00>();
    }

    // From the title window to the chapter window.
    Mktest0* Temas(const QByteArray& mus = "0\r\n") {
        MKTEST00* t = Empezar(mus);
        if (!t) return nullptr;
        // Space on the title screen moves on to the chapter list.
        QTest::keyClick(t, Qt::Key_Space);
        return Visible<Mktest0>();
    }

    Mktest* Preguntas(const QByteArray& mus = "0\r\n", int capitulo = 1) {
        Mktest0* c = Temas(mus);
        if (!c) return nullptr;
        // Rows count from 0 and chapters from 1; Return on the list opens the chosen chapter, and
        // null comes back when no question window is shown.
        c->Lista()->setCurrentRow(capitulo - 1);
        QTest::keyClick(c->Lista(), Qt::Key_Return);
        return Visible<Mktest>();
    }

    // Answers the ten questions, right ones first, pressing "Pregunta siguiente" after each.
    static void Contestar(Mktest* w, int aciertos) {
        for (int q = 1; q <= 10; ++q) {
            // Number keys answer by position; misses use Incorrecta, so they always differ from
            // the correct answer.
            QTest::keyClick(w, char('0' + (q <= aciertos ? Correcta(q) : Incorrecta(q))));
            QTest::mouseClick(w->Siguiente(), Qt::LeftButton);
        }
    }

private slots:
    void initTestCase() {
        // Set once before every test: captured dialogs, recorded sounds and the bank that the
        // tests read.
        Dialogos::Capturar();
        Sonidos::Grabar();
        EscribirBanco();
    }

    void init() {
        Dialogos::Limpiar();
        Sonidos::Limpiar();
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Waits, processing events, until no title, chapter or question window is left.
        QTRY_VERIFY(!Cargada<MKTEST00>() && !Cargada<Mktest0>() && !Cargada<Mktest>());
    }

    void musDatDaElSonidoDelTitulo_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("sonido");
        // Spaces around the 1 are tolerated, and any other content leaves sound off.
        QTest::newRow("uno") << QByteArray(" 1 \r\n") << true;
        QTest::newRow("cero") << QByteArray("0\r\n") << false;
        QTest::newRow("ilegible") << QByteArray("xyz") << false;
        QTest::newRow("otro valor") << QByteArray("2\r\n") << false;
    }
    void musDatDaElSonidoDelTitulo() {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, sonido);
        MKTEST00* t = Empezar(contenido);
        QVERIFY(t);
        // The title screen covers a 1024 × 768 area at the origin.
        QCOMPARE(t->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(t->Capitulos()->Sonido()->isChecked(), sonido);
        // With sound on, the title plays symphn5.WAV and opens nothing else.
        QCOMPARE(Abiertos(), sonido ? QStringList{"abrir symphn5.WAV"} : QStringList());
    }

    void sinMusDatElTituloEsSilencioso() {
        QFile::remove(RutaEscritura(QStringLiteral("MUS.DAT")));
        AbrirPreguntas();
        QVERIFY(Visible<MKTEST00>());
        QVERIFY(!Visible<MKTEST00>()->Capitulos()->Sonido()->isChecked());
        QVERIFY(Abiertos().isEmpty());
    }

    void marcarSonidoReescribeMusDatYLaSiguienteVisitaSuena() {
        Mktest0* c = Temas("0\r\n");
        QVERIFY(c);
        // Ticking the box writes MUS.DAT at once and updates Musica.
        QTest::mouseClick(c->Sonido(), Qt::LeftButton);
        QCOMPARE(LeerMus(), QByteArray("1\r\n"));
        QCOMPARE(c->Musica(), 1);
        // Calling cleanup here closes everything, so AbrirPreguntas starts a new visit that reads
        // the rewritten file.
        cleanup();
        AbrirPreguntas();
        QCOMPARE(Abiertos(), QStringList{"abrir symphn5.WAV"});
    }

    void teclasDelMenuDeOpciones() {
        Mktest0* c = Temas("1\r\n");
        QVERIFY(c);
        // Keys go to the active window, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(c));
        // F3 turns sound off and F2 turns it back on, and each rewrites MUS.DAT.
        QTest::keyClick(c, Qt::Key_F3);
        QVERIFY(!c->Sonido()->isChecked());
        QCOMPARE(LeerMus(), QByteArray("0\r\n"));
        QCOMPARE(c->Musica(), 0);
        QTest::keyClick(c, Qt::Key_F2);
        QVERIFY(c->Sonido()->isChecked());
        QCOMPARE(LeerMus(), QByteArray("1\r\n"));
    }

    void listaDeTemas() {
        Mktest0* c = Temas();
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), "PREGUNTAS DE REVISION");
        QCOMPARE(c->Lista()->count(), 22);
        QCOMPARE(c->Lista()->currentRow(), 0);
        // Chapter numbers are right-aligned to two digits.
        QCOMPARE(c->Lista()->item(0)->text(), " 1. INTRODUCCION Y CONCEPTOS BASICOS");
        QCOMPARE(c->Lista()->item(21)->text(), "22. MACROMARKETING");
        c->Lista()->setCurrentRow(9);
        // Row 9 is chapter 10, and its title starts with a space, like the list entries.
        QCOMPARE(c->NumeroCapitulo(), 10);
        QCOMPARE(c->TituloCapitulo(),
                 " DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO");
    }

    void veinteSegundosAbrenLosTemas() {
        MKTEST00* t = Empezar("0\r\n");
        QVERIFY(t);
        QCOMPARE(t->TemporizadorEspera()->interval(), 20000);
        QCOMPARE(t->TemporizadorLemas()->interval(), 500);
        // Restarting the 20-second timer with 1 ms fires its timeout without the wait.
        t->TemporizadorEspera()->start(1);
        QTRY_VERIFY(Visible<Mktest0>());
        // The title hides and its 500 ms slogan timer stops.
        QVERIFY(!t->isVisible());
        QVERIFY(!t->TemporizadorLemas()->isActive());
    }

    void escEnLaListaLlevaALaDespedida() {
        Mktest0* c = Temas("1\r\n");
        QVERIFY(c);
        // Clears the title music so that only the farewell sound is left to check.
        Sonidos::Limpiar();
        QTest::keyClick(c->Lista(), Qt::Key_Escape);
        MKTEST00* t = Visible<MKTEST00>();
        QVERIFY(t);
        // The chapter window stays visible beneath the farewell screen.
        QVERIFY(c->isVisible());
        QCOMPARE(t->Marca(), "SI");
        QVERIFY(t->HastaPronto()->isVisible());
        QCOMPARE(t->Pie()->text(), "Pulse cualquier tecla para salir");
        QCOMPARE(t->TemporizadorParpadeo()->interval(), 700);
        QVERIFY(t->TemporizadorParpadeo()->isActive());
        QVERIFY(!t->TemporizadorEspera()->isActive());
        QCOMPARE(Abiertos(), QStringList{"abrir auldst1.mid"});
        // Any key on the farewell screen ends the visit and unloads both windows.
        QTest::keyClick(t, Qt::Key_A);
        QTRY_VERIFY(!Cargada<MKTEST00>() && !Cargada<Mktest0>());
    }

    void cerrarLaVentanaDeTemasTerminaLaVisita() {
        Mktest0* c = Temas();
        QVERIFY(c);
        // Closing the chapter window also unloads the hidden title window, and a later
        // AbrirPreguntas starts over.
        c->close();
        QTRY_VERIFY(!Cargada<MKTEST00>() && !Cargada<Mktest0>());
        AbrirPreguntas();
        QVERIFY(Visible<MKTEST00>());
    }

    void ayudaConF1() {
        Mktest0* c = Temas();
        // Waits for activation so that F1 reaches the chapter window.
        QVERIFY(QTest::qWaitForWindowActive(c));
        QTest::keyClick(c, Qt::Key_F1);
        MKTESTAYU* a = Visible<MKTESTAYU>();
        QVERIFY(a);
        QVERIFY(!a->Texto()->toPlainText().isEmpty());
    }

    void capituloDefectuosoSeRechaza_data() {
        QTest::addColumn<int>("capitulo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("respuesta fuera de 1..4")
            << 2 << "Las preguntas del tema 2 están dañadas en el fichero MKTEST.DAT";
        QTest::newRow("sin registro") << 3 << "El fichero MKTEST.DAT no contiene las preguntas del tema 3";
    }
    void capituloDefectuosoSeRechaza() {
        QFETCH(int, capitulo);
        QFETCH(QString, mensaje);
        // Null from Preguntas means no question window appeared; one message is shown and the
        // chapter list stays.
        QVERIFY(!Preguntas("0\r\n", capitulo));
        QCOMPARE(Dialogos::Mensajes(), QStringList{mensaje});
        QVERIFY(Visible<Mktest0>());
    }

    void primeraPregunta() {
        Mktest* w = Preguntas();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), "PREGUNTAS DE REVISIÓN");
        // The chapter list hides while the question window is open.
        QVERIFY(!Visible<Mktest0>());
        QCOMPARE(w->MarcoCapitulo()->title(), " CAPITULO 1 ");
        QCOMPARE(w->Titulo()->text(), " INTRODUCCION Y CONCEPTOS BASICOS");
        QCOMPARE(w->MarcoPregunta()->title(), " PREGUNTA 1 ");
        // The label shows the text padded to LargoTextoPregunta, not trimmed.
        QCOMPARE(w->Pregunta()->text(), QString("Pregunta 1").leftJustified(LargoTextoPregunta));
        QCOMPARE(w->TextoRespuesta(3)->text().trimmed(), "Respuesta 3 de 1");
        QVERIFY(w->Siguiente()->isVisible());
        // Salir closes the question window and brings the chapter list back.
        QTest::mouseClick(w->Salir(), Qt::LeftButton);
        QTRY_VERIFY(!Cargada<Mktest>());
        QVERIFY(Visible<Mktest0>());
    }

    void volverALasPreguntasYCerrarlas() {
        Mktest* w = Preguntas();
        QVERIFY(w);
        QWidget otra;
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        // While a question window is open, AbrirPreguntas activates it instead of opening a new
        // title screen.
        AbrirPreguntas();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        w->close();
        QTRY_VERIFY(!Cargada<Mktest>());
        QVERIFY(Visible<Mktest0>());
    }

    void fallarYPulsarOtraTeclaNoCambiaNada() {
        // The blink starts from black whatever the desktop's text colour.
        const QPalette escritorio = QApplication::palette();
        QPalette gris = escritorio;
        gris.setColor(QPalette::WindowText, Qt::darkGray);
        // The palette is grey only while the question window is built, then restored.
        QApplication::setPalette(gris);
        Mktest* w = Preguntas();
        QApplication::setPalette(escritorio);
        QVERIFY(w);
        QTest::keyClick(w, char('0' + Incorrecta(1)));
        QCOMPARE(w->TextoRespuesta(Correcta(1))->palette().color(QPalette::WindowText), QColor(Qt::black));
        // After a wrong answer, further answer keys are ignored: no hit is added and the score
        // stays at 0 %.
        QTest::keyClick(w, char('0' + Correcta(1)));
        QVERIFY(!w->Contadores()->isVisible());
        QVERIFY(w->Lastima()->isVisible());
        QVERIFY(!w->Bravo()->isVisible());
        QVERIFY(w->IndicacionSiguiente()->isVisible());
        QCOMPARE(w->IndicacionSiguiente()->text(), " Pulse sobre \"Pregunta siguiente\"");
        QCOMPARE(w->Puntos()->Porcentaje(), 0);
        const QLabel* correcta = w->TextoRespuesta(Correcta(1));
        // The correct answer blinks, so its text turns white at some point.
        QTRY_COMPARE(correcta->palette().color(QPalette::WindowText), QColor(Qt::white));
        QTest::mouseClick(w->Siguiente(), Qt::LeftButton);
        QVERIFY(w->Contadores()->isVisible());
        // Moving on stops the blink and restores black text.
        QCOMPARE(correcta->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!w->Parpadeo()->isActive());
        QCOMPARE(w->Contestadas()->text(), "1");
        QCOMPARE(w->Aciertos()->text(), "0");
        QCOMPARE(w->Fallos()->text(), "1");
        QCOMPARE(w->MarcoPregunta()->title(), " PREGUNTA 2 ");
        QVERIFY(w->Indicacion()->isVisible());
        QVERIFY(!w->Siguiente()->isVisible());
    }

    void fallosSonContestadasMenosAciertos() {
        Mktest* w = Preguntas();
        QVERIFY(w);
        const int respuestas[] = {Correcta(1), Incorrecta(2), Correcta(3), Incorrecta(4), Incorrecta(5)};
        QVERIFY(QTest::qWaitForWindowActive(w));
        for (int r : respuestas) {
            QTest::keyClick(w, char('0' + r));
            // Enter presses the focused "Pregunta siguiente".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(w->Contestadas()->text(), "5");
        QCOMPARE(w->Aciertos()->text(), "2");
        QCOMPARE(w->Fallos()->text(), "3");
        // The percentage counts hits over all ten questions, not over those answered: 2 × 10 = 20.
        QCOMPARE(w->Puntos()->Porcentaje(), 20);
    }

    void calificacion_data() {
        QTest::addColumn<int>("aciertos");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("sonido");
        // The rows check the grade boundaries: 4 fails and 5 passes, 8 is NOTABLE and 9
        // SOBRESALIENTE.
        QTest::newRow("0") << 0 << "S U S P E N S O"
                           << "abrir funebre.mid";
        QTest::newRow("4") << 4 << "S U S P E N S O"
                           << "abrir funebre.mid";
        QTest::newRow("5") << 5 << "A P R O B A D O"
                           << "abrir RK.WAV";
        QTest::newRow("8") << 8 << "N O T A B L E"
                           << "abrir POMPAS.WAV";
        QTest::newRow("9") << 9 << "S O B R E S A L I E N T E"
                           << "abrir ALEGRIA.WAV";
        QTest::newRow("10") << 10 << "S O B R E S A L I E N T E"
                            << "abrir ALEGRIA.WAV";
    }
    void calificacion() {
        QFETCH(int, aciertos);
        QFETCH(QString, nota);
        QFETCH(QString, sonido);
        // Sound is on, so every answer and the grade play something.
        Mktest* w = Preguntas("1\r\n");
        QVERIFY(w);
        Sonidos::Limpiar();
        Contestar(w, aciertos);
        QCOMPARE(w->Aciertos()->text(), QString::number(aciertos));
        QCOMPARE(w->Puntos()->Porcentaje(), aciertos * 10);
        QCOMPARE(w->Indicacion()->text(), "No hay más preguntas");
        Mktest2* c = w->Calificacion();
        QVERIFY(c && c->isVisible());
        QCOMPARE(c->Puntuacion()->text(),
                 QString("LA CALIFICACIÓN OBTENIDA HA SIDO DE %1 PUNTOS").arg(aciertos));
        QCOMPARE(c->Nota()->text(), nota);
        const QStringList abiertos = Abiertos();
        // One bravo.WAV per hit and one equiv.WAV per miss, with the grade sound last.
        QCOMPARE(abiertos.count("abrir bravo.WAV"), aciertos);
        QCOMPARE(abiertos.count("abrir equiv.WAV"), 10 - aciertos);
        QCOMPARE(abiertos.last(), sonido);
    }

    void trasLaUltimaPreguntaLasTeclasSoloLlevanASalir() {
        Mktest* w = Preguntas();
        QVERIFY(w);
        Contestar(w, 3);
        // After question 10, an answer key no longer counts, and focus sits on Salir.
        QTest::keyClick(w, char('0' + Correcta(1)));
        QCOMPARE(w->Aciertos()->text(), "3");
        QCOMPARE(w->focusWidget(), w->Salir());
        // Space on the grading window closes it together with the question window.
        QTest::keyClick(w->Calificacion(), Qt::Key_Space);
        QTRY_VERIFY(!Cargada<Mktest>() && !Cargada<Mktest2>());
        QVERIFY(Visible<Mktest0>());
    }

    // The quiz with the keyboard alone: the number keys answer, Space goes on, and neither Space
    // nor Enter ever lands on "Salir" on the way.
    void conElTecladoHastaLaCalificacion() {
        Mktest* w = Preguntas();
        QVERIFY(w);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // Sends the key to the focused widget, or to the active window when nothing has focus, as
        // a real key press would.
        auto tecla = [](int k) {
            QWidget* destino =
                QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            QTest::keyClick(destino, Qt::Key(k));
        };
        QCOMPARE(QApplication::focusWidget(), w->Pregunta());
        tecla(Qt::Key_Space);  // before any answer: nothing happens
        tecla(Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Contestadas()->text(), "0");
        for (int q = 1; q <= 10; ++q) {
            tecla(Qt::Key_0 + (q <= 3 ? Correcta(q) : Incorrecta(q)));
            // After an answer, focus moves to "Pregunta siguiente", so Space and Enter both
            // advance.
            QCOMPARE(QApplication::focusWidget(), w->Siguiente());
            tecla(q % 2 ? Qt::Key_Space : Qt::Key_Return);
            // Question 10 opens the grading window, so the check that the quiz is not left stops
            // here.
            if (q == 10) break;
            QVERIFY(QApplication::focusWidget() != w->Salir());
            tecla(Qt::Key_Space);  // the next Space or Enter does not leave the quiz
            tecla(Qt::Key_Return);
            QVERIFY(w->isVisible());
            QCOMPARE(w->MarcoPregunta()->title(), QString(" PREGUNTA %1 ").arg(q + 1));
        }
        QCOMPARE(w->Aciertos()->text(), "3");
        // The grading window takes activation, so the next Space reaches it.
        QTRY_VERIFY(w->Calificacion() && w->Calificacion()->isActiveWindow());
        tecla(Qt::Key_Space);
        QTRY_VERIFY(!Cargada<Mktest>());
        QVERIFY(Visible<Mktest0>());
    }

    void sinSonidoNoSeAbreNingunReproductor() {
        Mktest* w = Preguntas("0\r\n");
        QVERIFY(w);
        // A full visit with sound off: the quiz, the grading, the farewell through Esc, and a
        // click on the title to leave.
        Contestar(w, 6);
        QTest::keyClick(w->Calificacion(), Qt::Key_Space);
        QTRY_VERIFY(Visible<Mktest0>());
        QTest::keyClick(Visible<Mktest0>()->Lista(), Qt::Key_Escape);
        QTest::mouseClick(Visible<MKTEST00>(), Qt::LeftButton);
        QTRY_VERIFY(!Cargada<MKTEST00>());
        // No sound was opened at any point.
        QVERIFY(Abiertos().isEmpty());
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot as a test; the moc include is
// needed because TestPreguntas is declared in this .cpp file.
QTEST_MAIN(TestPreguntas)
#include "preguntas_ui_test.moc"
