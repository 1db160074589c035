/*
 * Prepares Qt WebEngine in two steps. PrepararMotorWeb sets environment variables and a Qt
 * attribute that the engine reads when it starts, so it has to run before the application object
 * is built. TraducirMotorWeb runs after that and installs translators parented to the application.
 * One translator answers only the engine's context-menu texts from a fixed table, and the others
 * load Qt's own Spanish catalogs.
 */
#include "browser/motor_web.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <cstring>

void PrepararMotorWeb() {
    // Only as root: a value the user has already set, even "0", is left alone.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));  // a set-up report
    const QByteArray opciones = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The flags the user already has are kept and --lang=es is added only if no --lang is present.
    // For example, "--foo" becomes "--foo --lang=es".
    if (!opciones.contains("--lang")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", opciones + " --lang=es");
    // Qt WebEngine needs this attribute set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

namespace {

// The engine's context menu. Qt's Spanish file for the engine has these texts under an older
// context name, so the engine (which asks under "RenderViewContextMenuQt") would find none.
class TraductorMenuContextual : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded reports that it is empty. This one keeps its texts in
    // code, so it says it is not.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        static const char* const Textos[][2] = {
            {"Back", "Atrás"},
            {"Forward", "Adelante"},
            {"Reload", "Recargar"},
            {"Cut", "Cortar"},
            {"Copy", "Copiar"},
            {"Paste", "Pegar"},
            {"Undo", "Deshacer"},
            {"Redo", "Rehacer"},
            {"Select all", "Seleccionar todo"},
            {"Paste and match style", "Pegar con el mismo estilo"},
            {"Open link in new window", "Abrir enlace en nueva ventana"},
            {"Open link in new tab", "Abrir enlace en nueva pestaña"},
            {"Copy link address", "Copiar la dirección del enlace"},
            {"Save link", "Guardar enlace"},
            {"Copy image", "Copiar imagen"},
            {"Copy image address", "Copiar la dirección de la imagen"},
            {"Save image", "Guardar imagen"},
            {"Copy media address", "Copiar la dirección del medio"},
            {"Show controls", "Mostrar los controles"},
            {"Loop", "Repetir"},
            {"Save media", "Guardar medio"},
            {"Inspect", "Inspeccionar"},
            {"Exit full screen", "Salir de pantalla completa"},
            {"Save page", "Guardar página"},
            {"View page source", "Ver el código fuente de la página"},
        };
        // An empty string means "no translation here", so Qt goes on to the other translators.
        // Those are searched newest first, so the catalogs installed after this one are tried
        // before it.
        if (std::strcmp(contexto, "RenderViewContextMenuQt") != 0) return QString();
        // The match is exact and case-sensitive: "Select All" would not be translated.
        for (const auto& t : Textos)
            if (std::strcmp(texto, t[0]) == 0) return QString::fromUtf8(t[1]);
        return QString();
    }
};

}  // namespace

void TraducirMotorWeb() {
    QCoreApplication::installTranslator(new TraductorMenuContextual(QCoreApplication::instance()));
    for (const char* nombre : {"qtbase_es", "qtwebengine_es"}) {
        auto* traductor = new QTranslator(QCoreApplication::instance());
        // If a catalog is not in Qt's translations folder, the translator is deleted and those
        // texts stay in English.
        if (traductor->load(QString::fromLatin1(nombre), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(traductor);
        else
            delete traductor;
    }
}
