# `make package`: a Debian package of what `cmake --install` installs, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvera)
set(CPACK_PACKAGE_VENDOR "Talvera")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prácticas de una asignatura universitaria de marketing")
set(CPACK_PACKAGE_DESCRIPTION
  "Preguntas de revisión, diez ejercicios de aplicación (demanda, segmentación, muestreo,\ntabulación, posicionamiento, punto muerto, transporte, medios, simulador RVA-03 y\nnavegador de fuentes) y un glosario de términos, en español.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo de Talvera <talvera@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries come from the binaries; what they load at run time (the window-system plugins, the sound
# backend and its plugins, the soundfont, Qt's Spanish dialogs) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6svg6, libqt6multimedia6, gstreamer1.0-plugins-good, timgm6mb-soundfont, qt6-translations-l10n")
include(CPack)
