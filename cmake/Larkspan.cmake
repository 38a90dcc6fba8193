# Helpers shared by every folder's CMakeLists.txt.

# Our own code is built with -Wall -Wextra; LARKSPAN_WERROR (on in the presets and CI) makes
# them errors. A plain build leaves it off, so that a compiler's false warnings at another
# optimisation level (GCC 12's -Wrestrict at -O3) do not stop a user's build.
function(lk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${LARKSPAN_WERROR}>:-Werror>)
endfunction()

# lk_from_tests(TARGET RESULT): whether the target is built from a tests/ folder (a test
# program or a test server), which stays out of an installation.
function(lk_from_tests target result)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "^tests/")
  if(sources OR CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests$")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# lk_install(TARGET): the target goes into the one install folder of programs and libraries
# (they find each other beside themselves, as in the build's bin/); test targets stay out.
function(lk_install target)
  lk_from_tests(${target} test)
  if(NOT test)
    install(TARGETS ${target} RUNTIME DESTINATION ${LK_INSTALL_DIR} LIBRARY DESTINATION ${LK_INSTALL_DIR})
  endif()
endfunction()

# lk_build_rpath(TARGET FOLDER...): a program or library that is used away from the build's bin/
# (a test copies it into a root, or it is loaded through a link) finds its libraries in the
# FOLDERs while it is in the build; installed, it finds them beside itself.
function(lk_build_rpath target)
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH OFF BUILD_RPATH "${ARGN}")
endfunction()

# lk_library(NAME [SHARED|STATIC] SOURCES ... DEPS ...): a library of the system. Shared ones
# hold their process-wide state once per process, however many servers link them.
function(lk_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(NOT ARG_STATIC)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  endif()
  lk_warnings(${name})
  if(NOT ARG_STATIC)
    lk_install(${name})
  endif()
endfunction()

# lk_platform_module(NAME SOURCES ... [DEPS ...]): a module of the platform layer's shared
# library lkplatform (liblkplatform.so, made in the top CMakeLists.txt): Base, Registry, Files,
# Process, Com and Ui. One library in place of six spares every program's start the opening,
# mapping and symbol scope of five (a tenth of the link manager's start), and their process-wide
# state (registry connection, loaded COM servers, last error, language) still exists once per
# process. The module's sources are the object library NAME_objects, compiled with the outside
# libraries DEPS names, which lkplatform then links; NAME stands for lkplatform wherever a target
# names the module, so that nothing links a second copy of a module's code.
function(lk_platform_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_objects PRIVATE ${ARG_DEPS})
  lk_warnings(${name}_objects)
  target_link_libraries(lkplatform PRIVATE ${name}_objects)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE lkplatform)
endfunction()

# The version record of one of our programs or libraries (Platform/Files/VersionRecord.h): the
# file and product versions LK_FILE_VERSION unless VERSION says otherwise, the description
# DESCRIPTION or else the file's name. It is what tells our programs from outside ones.
set(LK_FILE_VERSION "4.6.8.0" CACHE STRING "File and product version of our programs and libraries")
function(lk_version_record target type version description)
  get_target_property(file ${target} OUTPUT_NAME)
  if(NOT file)
    set(file ${target})
  endif()
  if(type STREQUAL "dll")
    set(file "lib${file}.so")
  endif()
  set(LK_RECORD_FILE "${file}")
  set(LK_RECORD_NAME "${target}")
  set(LK_RECORD_TYPE "${type}")
  set(LK_RECORD_VERSION "${LK_FILE_VERSION}")
  set(LK_PRODUCT_VERSION "${LK_FILE_VERSION}")
  if(version)
    set(LK_RECORD_VERSION "${version}")
  endif()
  set(LK_RECORD_DESCRIPTION "${file}")
  if(description)
    string(REPLACE "\\" "\\\\" description "${description}")
    string(REPLACE "\"" "\\\"" description "${description}")
    set(LK_RECORD_DESCRIPTION "${description}")
  endif()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/VersionRecord.cpp.in" "${source}" @ONLY)
  target_sources(${target} PRIVATE "${source}")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# lk_link_closure(RESULT TARGET...): the targets and, followed through, those they pass on to
# whatever links them.
function(lk_link_closure result)
  set(closure "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET ${item} OR item IN_LIST closure)
      continue()
    endif()
    list(APPEND closure ${item})
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND todo ${next})
    endif()
  endwhile()
  set(${result} ${closure} PARENT_SCOPE)
endfunction()

# lk_program(NAME SOURCES ... DEPS ... [VERSION a.b.c.d] [DESCRIPTION text]): a program of the
# system or a stand-in, with its version record.
#
# The standard library, and SQLite for a program of the platform library (its registry module
# links SQLite), come first among the program's libraries. The loader looks every symbol up in
# the order of the program's libraries (breadth first), and most lookups at a start are these
# two libraries' references to their own symbols: named after ours, each such lookup first went
# through all of ours. (An eighth of the instructions of lkhost's start.) The program itself
# need not call them, so the linker keeps them even where it drops the libraries a program does
# not use (--as-needed).
set(CMAKE_LINK_LIBRARY_USING_LOOKUP_FIRST "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_LOOKUP_FIRST_SUPPORTED TRUE)
function(lk_program name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;VERSION;DESCRIPTION" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  lk_link_closure(closure ${ARG_DEPS})
  set(first stdc++)
  if(lkplatform IN_LIST closure)
    list(APPEND first SQLite::SQLite3)
  endif()
  list(JOIN first "," first)
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:LOOKUP_FIRST,${first}>" ${ARG_DEPS})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  lk_version_record(${name} app "${ARG_VERSION}" "${ARG_DESCRIPTION}")
  lk_warnings(${name})
  lk_install(${name})
endfunction()

# lk_test(NAME SOURCES ... DEPS ...): a GoogleTest program, registered with CTest.
function(lk_test name)
  if(NOT LK_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  lk_warnings(${name})
  # One variable only: the discovery would split a list of them into further properties (the
  # tests find the source tree they were built from on their own; the language and the locale
  # they expect are set by the test presets).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LK_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()

# lk_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program under bench/, not run by CTest.
function(lk_bench name)
  if(NOT LK_BUILD_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  lk_warnings(${name})
endfunction()

# lk_com_server(NAME SOURCES ... DEPS ...): an in-process COM server (libNAME.so) built on the
# support library's server module, with its version record. Only its Dll* exports leave the
# library, so that its module state and its classes stay its own whatever else the process loads.
function(lk_com_server name)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  lk_version_record(${name} dll "" "${ARG_DESCRIPTION}")
  target_link_libraries(${name} PRIVATE lklinksupport ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Static libraries linked in stay private to the server too: only the Dll* exports leave it.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  # A copy of a server elsewhere (a test installs one in a root) still finds our libraries in the
  # build. The longer path costs a loaded server nothing: its libraries are the process's by then.
  lk_build_rpath(${name} "$ORIGIN" "${CMAKE_BINARY_DIR}/bin")
  lk_warnings(${name})
  lk_install(${name})
  # The servers of an installation, which lkhost setup registers (lkhost-servers.txt).
  lk_from_tests(${name} test)
  if(NOT test)
    set_property(GLOBAL APPEND PROPERTY LK_SERVERS ${name})
  endif()
endfunction()

# The ten further interface languages of the components, one source file each in a component's
# Languages/ folder.
set(LK_LANGUAGES German French Italian Spanish PortugueseBrazil Russian Turkish Korean ChineseSimplified
    ChineseTraditional)

# lk_language_sources(VAR): the translations of the component in this folder (Languages/NAME.cpp
# for each of LK_LANGUAGES), to be compiled into its module itself: each registers its own tables
# and nothing refers to it, so a static library would leave it out.
function(lk_language_sources var)
  list(TRANSFORM LK_LANGUAGES PREPEND Languages/ OUTPUT_VARIABLE sources)
  list(TRANSFORM sources APPEND .cpp)
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
