# Copies one seed (a file, every file of a folder, or the files a pattern such as
# tests/data/plan-*.plm names) into DESTINO; ORIGEN is looked for under the build folder first
# (files the build makes, such as MKTEST.DAT), then under the sources.
if(EXISTS ${BUILD}/${ORIGEN})
  set(ruta ${BUILD}/${ORIGEN})
else()
  set(ruta ${FUENTE}/${ORIGEN})
endif()
if(ORIGEN MATCHES "[*?]")
  file(GLOB ficheros LIST_DIRECTORIES false ${ruta})
elseif(IS_DIRECTORY ${ruta})
  file(GLOB_RECURSE ficheros LIST_DIRECTORIES false ${ruta}/*)
else()
  set(ficheros ${ruta})
endif()
foreach(f IN LISTS ficheros)
  file(COPY ${f} DESTINATION ${DESTINO})
endforeach()
