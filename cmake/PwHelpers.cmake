# pw_library(<name> [SHARED] DEPS <libs...>)
# One library per folder, static unless SHARED. The platform libraries are
# shared so that the program and the provincial modules it loads use one
# copy of their classes and globals. Sources are every .cpp directly in the
# folder (and its src/ subfolder); headers are included as "<folder>/x.h"
# from the project root.
function(pw_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(_src)
    if(ARG_SHARED)
      add_library(${name} SHARED ${_src})
    else()
      add_library(${name} STATIC ${_src})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# pw_test(<name> DEPS <libs...> [LABELS <labels...>])
# A GoogleTest executable from every .cpp in the calling folder. The label
# "sanitize" puts the test into the AddressSanitizer run of CI; "gui"
# marks tests that need a display (offscreen).
function(pw_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PW_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data" PW_MODULE_DIR="${PW_MODULE_DIR}")
  # The tests find the provincial modules in PW_MODULE_DIR.
  add_dependencies(${name} pw_provincial_modules)
  pw_discover_tests(${name} LABELS ${ARG_LABELS})
endfunction()

# pw_discover_tests(<target> [LABELS <labels...>])
# Makes a ctest test of each GoogleTest test of <target>, with the labels,
# and records the labels on the target (PW_TEST_LABELS) so that the build
# target of a label (pw_sanitize_tests) holds it. A test program declared
# with add_executable calls this rather than gtest_discover_tests.
function(pw_discover_tests name)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  set_property(TARGET ${name} PROPERTY PW_TEST_LABELS "${ARG_LABELS}")
  _pw_test_program_options(${name})
  if(PW_SANITIZE)
    _pw_add_test_shards(${name} "${ARG_LABELS}")
    return()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# In the sanitizer build a test program runs as a few GoogleTest shards
# (ctest tests "<program>.shard<i>of<n>", about 50 tests each, the largest
# program's started first) rather than once per test: every test still
# runs, but starting a process under AddressSanitizer costs up to a second
# of CPU, which once per test was most of that run's time. A failing shard prints its failed tests by name;
# to run one test, call the program with --gtest_filter.
function(_pw_add_test_shards name labels)
  get_target_property(_sources ${name} SOURCES)
  get_target_property(_dir ${name} SOURCE_DIR)
  set(_count 0)
  foreach(_src IN LISTS _sources)
    if(NOT IS_ABSOLUTE "${_src}")
      set(_src "${_dir}/${_src}")
    endif()
    if(EXISTS "${_src}")
      file(STRINGS "${_src}" _tests REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
      list(LENGTH _tests _n)
      math(EXPR _count "${_count} + ${_n}")
    endif()
  endforeach()
  math(EXPR _shards "(${_count} + 49) / 50")
  if(_shards LESS 1)
    set(_shards 1)
  endif()
  math(EXPR _last "${_shards} - 1")
  foreach(_i RANGE ${_last})
    math(EXPR _k "${_i} + 1")
    set(_test "${name}.shard${_k}of${_shards}")
    add_test(NAME ${_test} COMMAND ${name})
    set_tests_properties(${_test} PROPERTIES
      LABELS "${labels}"
      COST ${_count}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_i}")
  endforeach()
endfunction()

# pw_qtest(<name> SOURCES <files...> DEPS <libs...> [LABELS <labels...>])
# A Qt Test executable (one ctest test, label "gui"). It runs offscreen in
# the C locale with the DejaVu font; a modal dialog reached without a modal
# hook stops it with a failure; GrabPng writes into build/snapshots.
function(pw_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE PW_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  add_test(NAME ${name} COMMAND ${name})
  set_property(TARGET ${name} PROPERTY PW_TEST_LABELS "gui;${ARG_LABELS}")
  _pw_test_program_options(${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "gui;${ARG_LABELS}"
    TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;LANG=C;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu;PW_QTEST_NO_MODAL=1;PW_SNAPSHOT_DIR=${CMAKE_BINARY_DIR}/snapshots")
endfunction()

# A test program's own sources are compiled without optimisation in every
# build type: the libraries they test keep the build type's flags, and a
# test file compiles in about two thirds of the time it takes at -O2.
function(_pw_test_program_options name)
  target_compile_options(${name} PRIVATE -O0)
endfunction()

# pw_sanitize_tests_target()
# Called once the whole tree is declared: the target pw_sanitize_tests
# builds every test program with tests labelled "sanitize" and what they
# need, and nothing else (./dev test --asan). A program that links
# GoogleTest but did not record its labels (gtest_discover_tests called
# directly) is built too: its tests may carry the label, and a test program
# left unbuilt would drop out of `ctest -L sanitize` without a word.
function(pw_sanitize_tests_target)
  add_custom_target(pw_sanitize_tests)
  _pw_targets_under(${PROJECT_SOURCE_DIR} _targets)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(NOT _type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_property(_recorded TARGET ${_t} PROPERTY PW_TEST_LABELS SET)
    if(_recorded)
      get_target_property(_labels ${_t} PW_TEST_LABELS)
      if(NOT "sanitize" IN_LIST _labels)
        continue()
      endif()
    else()
      get_target_property(_libs ${_t} LINK_LIBRARIES)
      if(NOT "${_libs}" MATCHES "GTest::")
        continue()
      endif()
    endif()
    add_dependencies(pw_sanitize_tests ${_t})
  endforeach()
endfunction()

function(_pw_targets_under dir out)
  get_property(_found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _pw_targets_under(${_sub} _more)
    list(APPEND _found ${_more})
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()
