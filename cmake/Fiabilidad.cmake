# The sanitized build of `make check` (build-check/): every target compiled by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the toolkit-free cores also instrumented for
# libFuzzer, and one fuzz program per reader of outside data (fuzz/CMakeLists.txt).
option(TALVERA_CHECK "Build with ASan+UBSan and the libFuzzer programs" OFF)
if(TALVERA_CHECK)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TALVERA_CHECK needs clang++ (libFuzzer comes with clang)")
  endif()
  set(TALVERA_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${TALVERA_SANITIZERS})
  add_link_options(${TALVERA_SANITIZERS})
  # Every test program runs through this launcher (see the script).
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_SOURCE_DIR}/cmake/lanzador_saneado.sh)
endif()

# talvera_motor_web(tests...): tests that load the web engine. Its own code leaves objects unfreed
# (cmake/motor_web.supp) and frees some with a size that does not match their type; none of that
# is ours, so the sanitized build passes over both there.
function(talvera_motor_web)
  if(TALVERA_CHECK)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0;LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/cmake/motor_web.supp")
  endif()
endfunction()

# talvera_fuzz(nombre harness.cpp LIBS libs... SEMILLAS files-or-folders... [DEPENDS targets...]
# [LARGO bytes]): build-check/fuzz-<nombre>, a libFuzzer program over one reader; its seeds (paths
# relative to the source or build folder, DEPENDS naming the targets that make them) are copied
# into build-check/fuzz/semillas-<nombre>/ and `scripts/fuzz.sh` runs it, its inputs cut to LARGO
# bytes when given (otherwise to the largest seed); CTest runs it once over its seeds and
# regression cases.
function(talvera_fuzz nombre)
  cmake_parse_arguments(A "" "LARGO" "LIBS;SEMILLAS;DEPENDS" ${ARGN})
  add_executable(fuzz-${nombre} ${A_UNPARSED_ARGUMENTS})
  set_target_properties(fuzz-${nombre} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                                                  AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_compile_options(fuzz-${nombre} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz-${nombre} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz-${nombre} PRIVATE ${A_LIBS})
  if(A_DEPENDS)
    add_dependencies(fuzz-${nombre} ${A_DEPENDS})
  endif()
  set(opciones ${CMAKE_BINARY_DIR}/fuzz/opciones-${nombre})
  if(A_LARGO)
    file(WRITE ${opciones} "-max_len=${A_LARGO}\n")
  else()
    file(REMOVE ${opciones})
  endif()
  set(destino ${CMAKE_BINARY_DIR}/fuzz/semillas-${nombre})
  set(orden ${CMAKE_COMMAND} -E make_directory ${destino})
  foreach(s IN LISTS A_SEMILLAS)
    list(APPEND orden COMMAND ${CMAKE_COMMAND} -DORIGEN=${s} -DFUENTE=${CMAKE_SOURCE_DIR}
         -DBUILD=${CMAKE_BINARY_DIR} -DDESTINO=${destino} -P ${CMAKE_SOURCE_DIR}/cmake/CopiarSemillas.cmake)
  endforeach()
  add_custom_command(TARGET fuzz-${nombre} POST_BUILD COMMAND ${orden} VERBATIM)
  # Every seed and every input that once made it fail (tests/data/fuzz/<nombre>/) is run once.
  set(casos ${destino})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/data/fuzz/${nombre})
    list(APPEND casos ${CMAKE_SOURCE_DIR}/tests/data/fuzz/${nombre})
  endif()
  add_test(NAME fuzz_${nombre} COMMAND fuzz-${nombre} -runs=0 ${casos})
  set_property(GLOBAL APPEND PROPERTY TALVERA_FUZZ fuzz-${nombre})
endfunction()

if(TALVERA_CHECK)
  add_subdirectory(${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_BINARY_DIR}/fuzz)
endif()
