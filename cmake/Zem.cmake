# The project's targets, each declared with its explicit sources and its
# explicit dependencies on other targets of the project.
#
#   zem_library(<name> [SCREENS] SOURCES <file>... [DEPS <target>...])
#     A library zem_<name> of the calling folder (static, or shared with
#     ZEM_SHARED_LIBS). A SCREENS library
#     holds forms and screens and links Qt Widgets; any other library is a
#     logic library and must not (the layering check refuses a logic library
#     that depends on a screens one or on Qt Widgets).
#   zem_test(<name> [SCREENS] [PARTS <n>] [ALONE <filter>...] SOURCES <file>...
#            DEPS <target>...)
#     A GoogleTest program <name>, registered with CTest. A SCREENS test
#     program runs on the offscreen platform. A long program is spread over
#     the cores like the others: each GoogleTest filter given with ALONE (its
#     longest tests) is a CTest test of its own, <name>_<filter>, and its
#     other tests run as PARTS tests <name>_1_of_n ... <name>_n_of_n, each
#     every n-th of them (GoogleTest's sharding). A test renamed away from
#     its filter runs with the others; `ctest -R <name>` runs them all.
#   zem_bench(<name> SOURCES <file>... DEPS <target>...)
#     A Google Benchmark program: a benchmark of the screens when it uses a
#     screens library, else of the logic (zem_benchs_ecrans or
#     zem_benchs_logique builds them, zem_ecrire_benchs lists them).
#
# Every target's sources and dependencies are recorded, and written at the
# end of the configuration (zem_ecrire_cibles) for the layering check, which
# maps each #include to the target owning the file and refuses an edge that
# the including target does not declare.

set_property(GLOBAL PROPERTY ZEM_CIBLES "")

function(zem_enregistrer cible genre)
  set(sources ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZEM_CIBLES "${cible}")
  set_property(GLOBAL PROPERTY "ZEM_GENRE_${cible}" "${genre}")
  set(absolues "")
  foreach(s IN LISTS sources)
    get_filename_component(a "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH r "${PROJECT_SOURCE_DIR}" "${a}")
    list(APPEND absolues "${r}")
  endforeach()
  set_property(GLOBAL PROPERTY "ZEM_SOURCES_${cible}" "${absolues}")
endfunction()

function(zem_enregistrer_deps cible)
  set_property(GLOBAL PROPERTY "ZEM_DEPS_${cible}" "${ARGN}")
endfunction()

# Options every project target compiles with.
function(zem_options cible)
  if(ZEM_UNITY)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZEM_UNITY_BATCH})
  endif()
endfunction()

# A program built with the sanitizers carries the leak suppressions of the
# system's libraries (scripts/lsan-suppressions.txt) as ZEM_FUITES_SYSTEME,
# which its main routine hands to LeakSanitizer: it reports only its own leaks
# however it is run.
function(zem_fuites_systeme cible)
  if(ZEM_SANITIZE)
    set(suppressions "${PROJECT_SOURCE_DIR}/scripts/lsan-suppressions.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${suppressions}")
    file(STRINGS "${suppressions}" fuites REGEX "^leak:")
    list(JOIN fuites "\\n" fuites)
    target_compile_definitions(${cible} PRIVATE ZEM_FUITES_SYSTEME="${fuites}")
  endif()
endfunction()

function(zem_library name)
  cmake_parse_arguments(ZL "SCREENS" "" "SOURCES;DEPS" ${ARGN})
  set(cible zem_${name})
  # A library of the tests' fixtures that takes in the tests' support (their
  # main routine, the scripted answers) stays static even then: shared, it
  # would carry a second copy of the support's state beside the test
  # program's own.
  set(genre_lib STATIC)
  if(ZEM_SHARED_LIBS)
    set(genre_lib SHARED)
    foreach(d IN LISTS ZL_DEPS)
      get_property(statique GLOBAL PROPERTY "ZEM_STATIQUE_${d}")
      if(d MATCHES "^zem_testsupport" OR statique)
        set(genre_lib STATIC)
      endif()
    endforeach()
  endif()
  if(genre_lib STREQUAL "STATIC")
    set_property(GLOBAL PROPERTY "ZEM_STATIQUE_${cible}" TRUE)
  endif()
  add_library(${cible} ${genre_lib} ${ZL_SOURCES})
  target_include_directories(${cible} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${cible} PUBLIC ${ZL_DEPS})
  if(ZL_SCREENS)
    set_target_properties(${cible} PROPERTIES AUTOMOC ON)
    target_link_libraries(${cible} PUBLIC Qt6::Widgets)
    zem_enregistrer(${cible} ecrans ${ZL_SOURCES})
  else()
    zem_enregistrer(${cible} logique ${ZL_SOURCES})
  endif()
  zem_enregistrer_deps(${cible} ${ZL_DEPS})
  zem_options(${cible})
endfunction()

function(zem_test name)
  cmake_parse_arguments(ZT "SCREENS" "PARTS" "ALONE;SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZT_DEPS} zem_testsupport GTest::gtest)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  # Tests are compiled without optimisation: they build faster and run
  # quickly enough; the libraries they test keep the build's optimisation.
  # The sanitizers check the libraries the tests call; the tests' own code is
  # not instrumented, which halves its compile (the program still links the
  # sanitizers' runtimes).
  target_compile_options(${name} PRIVATE -O0)
  if(ZEM_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=all)
  endif()
  set(environnement "ZEM_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
                    "ZEM_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # The user's folders, watched by the tests of tests/CMakeLists.txt.
  set(home "${ZEM_DOSSIER_UTILISATEUR_TEST}/home")
  list(APPEND environnement "HOME=${home}" "XDG_CONFIG_HOME=${home}/.config"
       "XDG_DATA_HOME=${home}/.local/share" "XDG_CACHE_HOME=${home}/.cache")
  if(ZT_SCREENS)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE zem_testsupport_ecrans Qt6::Widgets)
    list(APPEND environnement "QT_QPA_PLATFORM=offscreen")
    zem_enregistrer(${name} test_ecrans ${ZT_SOURCES})
    zem_enregistrer_deps(${name} ${ZT_DEPS} zem_testsupport zem_testsupport_ecrans)
  else()
    zem_enregistrer(${name} test ${ZT_SOURCES})
    zem_enregistrer_deps(${name} ${ZT_DEPS} zem_testsupport)
  endif()
  if(ZT_PARTS OR ZT_ALONE)
    set(autres "*")
    foreach(filtre IN LISTS ZT_ALONE)
      string(REGEX REPLACE "[^A-Za-z0-9_.]" "" nom "${filtre}")
      add_test(NAME ${name}_${nom} COMMAND ${name} --gtest_filter=${filtre})
      # The longest start first (CTest's order before it has timed a run).
      set_tests_properties(${name}_${nom} PROPERTIES ENVIRONMENT "${environnement}" COST 100
                                                   FIXTURES_REQUIRED DossiersUtilisateur)
    endforeach()
    if(ZT_ALONE)
      list(JOIN ZT_ALONE ":" seuls)
      set(autres "-${seuls}")
    endif()
    if(NOT ZT_PARTS)
      set(ZT_PARTS 1)
    endif()
    math(EXPR derniere "${ZT_PARTS} - 1")
    foreach(i RANGE ${derniere})
      math(EXPR rang "${i} + 1")
      set(partie ${name}_${rang}_of_${ZT_PARTS})
      add_test(NAME ${partie} COMMAND ${name} --gtest_filter=${autres})
      set_tests_properties(${partie} PROPERTIES ENVIRONMENT
        "${environnement};GTEST_TOTAL_SHARDS=${ZT_PARTS};GTEST_SHARD_INDEX=${i}"
        FIXTURES_REQUIRED DossiersUtilisateur)
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environnement}"
                                            FIXTURES_REQUIRED DossiersUtilisateur)
  endif()
  zem_options(${name})
endfunction()

function(zem_bench name)
  cmake_parse_arguments(ZB "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ZB_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZB_DEPS} benchmark::benchmark benchmark::benchmark_main)
  # Beside the tests, a benchmark runs once for its counts, not its times
  # (at the sizes of bench/support/TailleBanc.h): its own code is compiled
  # as a test's (the libraries keep the build's optimisation and the
  # sanitizers' instrumentation).
  if(ZEM_TESTS)
    target_compile_definitions(${name} PRIVATE ZEM_BANC_COMPTES)
    target_compile_options(${name} PRIVATE -O0)
    if(ZEM_SANITIZE)
      target_compile_options(${name} PRIVATE -fno-sanitize=all)
    endif()
  endif()
  zem_enregistrer(${name} bench ${ZB_SOURCES})
  zem_enregistrer_deps(${name} ${ZB_DEPS})
  set(genre logique)
  foreach(d IN LISTS ZB_DEPS)
    get_property(g GLOBAL PROPERTY "ZEM_GENRE_${d}")
    if(g STREQUAL "ecrans")
      set(genre ecrans)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZEM_BENCHS_${genre} ${name})
endfunction()

# The benchmarks of each kind: a target that builds them, and the list of
# their programs (zem-benchs-<kind>.txt in the build folder). scripts/test.sh
# runs them all once in the sanitised test build, for their counts;
# scripts/bench.sh builds them optimised and measures them.
function(zem_ecrire_benchs)
  foreach(genre logique ecrans)
    get_property(benchs GLOBAL PROPERTY ZEM_BENCHS_${genre})
    add_custom_target(zem_benchs_${genre} DEPENDS ${benchs})
    set(programmes "")
    foreach(b IN LISTS benchs)
      string(APPEND programmes "$<TARGET_FILE:${b}>\n")
    endforeach()
    file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/zem-benchs-${genre}.txt" CONTENT "${programmes}")
  endforeach()
endfunction()

# Writes every recorded target (kind, sources, dependencies) as one line per
# field, for the layering check.
function(zem_ecrire_cibles fichier)
  get_property(cibles GLOBAL PROPERTY ZEM_CIBLES)
  set(texte "")
  foreach(c IN LISTS cibles)
    get_property(genre GLOBAL PROPERTY "ZEM_GENRE_${c}")
    get_property(sources GLOBAL PROPERTY "ZEM_SOURCES_${c}")
    get_property(deps GLOBAL PROPERTY "ZEM_DEPS_${c}")
    string(REPLACE ";" " " sources "${sources}")
    string(REPLACE ";" " " deps "${deps}")
    string(APPEND texte "cible ${c}\ngenre ${genre}\nsources ${sources}\ndeps ${deps}\n")
  endforeach()
  file(WRITE "${fichier}" "${texte}")
endfunction()
