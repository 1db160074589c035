# Helpers shared by every subsystem's CMakeLists.txt.

# talvera_subcarpetas(carpeta [EXCEPTO nombres...]): adds every sub-folder of `carpeta` that has a
# CMakeLists.txt, so a new subsystem, test or benchmark folder needs no edit of the root file.
function(talvera_subcarpetas carpeta)
  cmake_parse_arguments(A "" "" "EXCEPTO" ${ARGN})
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${carpeta}/*)
  foreach(dir IN LISTS dirs)
    get_filename_component(nombre ${dir} NAME)
    if(NOT nombre IN_LIST A_EXCEPTO AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# talvera_core(nombre fuentes...): a toolkit-free library; Qt is not on its include path.
function(talvera_core nombre)
  add_library(${nombre}_core STATIC ${ARGN})
  target_include_directories(${nombre}_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${nombre}_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(TALVERA_CHECK)  # the fuzz programs follow the cores' branches
    target_compile_options(${nombre}_core PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# talvera_ui(nombre fuentes...): the subsystem's windows, linked with its core and the shell.
function(talvera_ui nombre)
  add_library(${nombre}_ui STATIC ${ARGN})
  target_include_directories(${nombre}_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${nombre}_ui PUBLIC Qt6::Widgets Qt6::PrintSupport)
  if(TARGET ${nombre}_core)
    target_link_libraries(${nombre}_ui PUBLIC ${nombre}_core)
  endif()
  if(NOT nombre STREQUAL "shell")
    target_link_libraries(${nombre}_ui PUBLIC shell_ui)
  endif()
  set_property(GLOBAL APPEND PROPERTY TALVERA_UIS ${nombre}_ui)
endfunction()

# talvera_gtest(nombre fuentes... LIBS libs...): a GoogleTest program run by CTest.
function(talvera_gtest nombre)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${nombre} ${A_UNPARSED_ARGUMENTS})
  set_target_properties(${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${nombre} PRIVATE ${A_LIBS} GTest::gtest_main)
  target_compile_definitions(${nombre} PRIVATE TALVERA_DATOS_TEST="${CMAKE_SOURCE_DIR}/tests/data"
                                               TALVERA_BUILD="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${nombre} DISCOVERY_TIMEOUT 30
                       PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()

# What a window test runs in: the 1024 × 768 offscreen screen, a fixed locale, no sound.
set(TALVERA_ENTORNO_VENTANAS
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/pantalla-1024x768.json;LC_ALL=C.UTF-8;LANG=C.UTF-8;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime;QT_MEDIA_BACKEND=gstreamer;TALVERA_SIN_SONIDO=1")

# talvera_qtest(nombre fuentes... LIBS libs...): a Qt Test program driving real windows, headless.
function(talvera_qtest nombre)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${nombre} ${A_UNPARSED_ARGUMENTS})
  set_target_properties(${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC ON)
  target_link_libraries(${nombre} PRIVATE ${A_LIBS} Qt6::Test)
  target_include_directories(${nombre} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${nombre} PRIVATE TALVERA_DATOS_TEST="${CMAKE_SOURCE_DIR}/tests/data"
                                               TALVERA_BUILD="${CMAKE_BINARY_DIR}")
  add_test(NAME ${nombre} COMMAND ${nombre})
  # The lock keeps it apart from its runs on a real display (tests/teclado), which share its files.
  set_tests_properties(${nombre} PROPERTIES ENVIRONMENT "${TALVERA_ENTORNO_VENTANAS}" RESOURCE_LOCK ${nombre})
endfunction()

# talvera_calc_salida(nombre salida args...): talvera-calc run with args prints exactly what the
# regular expression `salida` matches.
function(talvera_calc_salida nombre salida)
  add_test(NAME calc_${nombre} COMMAND talvera-calc ${ARGN})
  set_tests_properties(calc_${nombre} PROPERTIES PASS_REGULAR_EXPRESSION "${salida}")
endfunction()

# talvera_calc_estado(nombre estado args...): talvera-calc run with args exits with `estado`.
function(talvera_calc_estado nombre estado)
  add_test(NAME calc_${nombre}
           COMMAND sh -c "$<TARGET_FILE:talvera-calc> \"$@\"; test $? -eq ${estado}" -- ${ARGN})
endfunction()

# talvera_bench(nombre fuentes... LIBS libs...): a Google Benchmark program in build/bench/, run by
# `make bench` and never by CTest.
function(talvera_bench nombre)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${nombre} ${A_UNPARSED_ARGUMENTS})
  set_target_properties(${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench AUTOMOC OFF)
  target_link_libraries(${nombre} PRIVATE ${A_LIBS} benchmark::benchmark_main)
  target_compile_definitions(${nombre} PRIVATE TALVERA_DATOS_TEST="${CMAKE_SOURCE_DIR}/tests/data"
                                               TALVERA_BUILD="${CMAKE_BINARY_DIR}")
endfunction()

# talvera_datos(ficheros...): data files made in the build folder that the program reads; they are
# installed into share/talvera/.
function(talvera_datos)
  set_property(GLOBAL APPEND PROPERTY TALVERA_DATOS ${ARGN})
endfunction()
