# Build helpers shared by every folder.

option(KR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KR_WERROR "Treat warnings as errors" OFF)
# Product libraries compile in batches of their sources: the headers, Qt's templates and the debug
# information of a batch are handled once instead of once per file, which takes more than half off
# their compile time. A file-local name (in an anonymous namespace or static) must therefore be
# unique within its library. KR_UNITY=OFF compiles file by file, for quick single-file rebuilds.
option(KR_UNITY "Compile each product library in batches of sources" ON)
set(KR_UNITY_BATCH 16 CACHE STRING "Sources per batch of a product library")

# The compiler and the linker run with glibc's allocator asking for transparent huge pages (the
# kernel grants them on request by default): a compile touches a few hundred megabytes of fresh
# heap, and with 4 KB pages much of its time went to page faults and address-translation misses.
# It takes 10 to 35 % off a compile's processor time and a fifth off a link's. A glibc without the
# setting ignores it; only the build tools see it, never the programs built or the tests.
set(KR_TOOL_ENV "GLIBC_TUNABLES=glibc.malloc.hugetlb=1")
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${KR_TOOL_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${KR_TOOL_ENV})
find_program(KR_CCACHE ccache)
if(KR_CCACHE)
  # The cache is used only where it can be written: a user whose home is read-only (or whose cache
  # folder belongs to someone else) would otherwise fail every compile with ccache's own error.
  execute_process(COMMAND ${KR_CCACHE} --get-config temporary_dir OUTPUT_VARIABLE kr_ccache_tmp
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE kr_ccache_asked ERROR_QUIET)
  set(kr_ccache_writable OFF)
  if(kr_ccache_asked EQUAL 0 AND kr_ccache_tmp)
    string(RANDOM LENGTH 12 kr_probe_name)
    set(kr_probe "${kr_ccache_tmp}/kr-probe-${kr_probe_name}")
    execute_process(COMMAND sh -c "mkdir -p \"$1\" && : > \"$2\" && rm -f \"$2\"" sh "${kr_ccache_tmp}" "${kr_probe}"
                    RESULT_VARIABLE kr_probe_failed OUTPUT_QUIET ERROR_QUIET)
    if(kr_probe_failed EQUAL 0)
      set(kr_ccache_writable ON)
    endif()
  endif()
  if(NOT kr_ccache_writable)
    message(STATUS "ccache's folder (${kr_ccache_tmp}) cannot be written: compiling without the cache")
    unset(KR_CCACHE CACHE)
    set(KR_CCACHE "")
  endif()
endif()
if(KR_CCACHE)
  # Precompiled headers need the sloppiness for ccache to hit; the base folder makes paths on the
  # command line relative to the source root and the working folder stays out of the hash. That
  # serves rebuilds of one folder; a second clone gains little: the unity batches include their
  # sources by absolute path, so their text, and with it the hash, differs from clone to clone.
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
      # On a miss, ccache's default first runs the preprocessor over the whole unit to look for the
      # result under the preprocessed text (a third of a miss's time on a batch of sources); the
      # depend mode takes the headers from the compiler's dependency file (-MD) instead, which
      # matters in a fresh build folder, where nearly every unit misses.
      CCACHE_DEPEND=1 ${KR_CCACHE})
endif()

# Linking the test programs was the largest share of the build: lld links in a fraction of the
# time of the default linker, and split debug information keeps the debug sections out of the link
# (and out of every test program). The sanitizer build keeps its debug information in the objects,
# where its symbolizer reads it.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  find_program(KR_LLD ld.lld)
  if(KR_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
  if(NOT KR_SANITIZE)
    # The optimised build with debug information keeps line tables only: enough for a crash's
    # backtrace and a debugger's stepping, and the full type and variable records cost a quarter
    # of the compile time of the larger units.
    foreach(lang C CXX)
      string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
    endforeach()
    add_compile_options($<$<CONFIG:RelWithDebInfo,Debug>:-gsplit-dwarf> $<$<CONFIG:RelWithDebInfo,Debug>:-ggnu-pubnames>)
    # A program takes only the functions it reaches: a batch of library sources (see KR_UNITY) is
    # one object, and without this a program that needs one function of it carries all sixteen
    # sources' code.
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-Wl,--gc-sections)
  endif()
endif()

# kr_debug_index(<target>): the debugger's index of the split debug information is written into
# the programs people debug (the client, the uninstaller, the sharing library). Building it costs a
# third of a link, so the few hundred test and benchmark programs go without; the debugger still
# reads them, only it looks their symbols up more slowly.
function(kr_debug_index target)
  if(KR_LLD AND NOT KR_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:-Wl,--gdb-index>)
  endif()
endfunction()

# kr_client_allocator(<target>): the client's memory allocator, jemalloc, in place of the C
# library's. Reading a workbook or a slide sent whole makes and frees hundreds of thousands of
# small objects (shapes, their Qt internals, undo commands, message maps) on three threads at once:
# the C library serialises them on one heap's lock and sorts every freed block back into its bins,
# which cost more than the work itself. Programs that measure or stand in for the client link it
# too, so that they run as the client does. The sanitizer build keeps the sanitizer's allocator.
function(kr_client_allocator target)
  if(KR_SANITIZE)
    return()
  endif()
  find_library(KR_JEMALLOC NAMES jemalloc)
  if(NOT KR_JEMALLOC)
    message(FATAL_ERROR "jemalloc not found: install libjemalloc-dev (scripts/deps/build.txt)")
  endif()
  # Linked even though no symbol of the program names it: its malloc replaces the C library's.
  target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${KR_JEMALLOC} -Wl,--pop-state)
  # Its settings, compiled into the program (jemalloc reads them from the program's symbol).
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/krallocatorsettings.cpp)
endfunction()

# Link features for the modules the program loads at run time (telephony/sip, qmlui/webkit):
# KR_AS_NEEDED names a library to the linker without recording a need of it unless something calls
# it by name; KR_NEEDED records the need even where the link drops libraries nothing calls.
set(CMAKE_LINK_LIBRARY_USING_KR_AS_NEEDED "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_KR_AS_NEEDED_SUPPORTED TRUE)
set(CMAKE_LINK_LIBRARY_USING_KR_NEEDED "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_KR_NEEDED_SUPPORTED TRUE)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
# The automatic moc step hands moc the compiler's own include folders too, and moc then parses the
# C++ library's headers behind every <memory> or <functional>: more than half of each moc run, for
# nothing it reads (its output is the same without them). Compile lines never name these folders,
# so leaving them out of the list changes only what moc is told.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/|/gcc/|/clang/")

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
add_compile_definitions(QT_DEPRECATED_WARNINGS QT_NO_FOREACH QT_USE_QSTRINGBUILDER)
if(KR_WERROR)
  add_compile_options(-Werror)
endif()
if(KR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kr_setup_moc(): every moc run (automatic or qt5_generate_moc) goes through
# moc-without-qt-headers.sh.in, which tries moc without Qt's include folders first: a third of the
# client's build was moc preprocessing Qt's headers. Call it after find_package(Qt5).
function(kr_setup_moc)
  get_target_property(real Qt5::moc IMPORTED_LOCATION)
  if(real MATCHES "/moc-without-qt-headers$")
    return()
  endif()
  set(KR_REAL_MOC ${real})
  # Qt's include root (its module folders are below it) and its platform definitions.
  list(GET Qt5Core_INCLUDE_DIRS 0 KR_QT_INCLUDE_ROOT)
  get_filename_component(KR_QT_INCLUDE_ROOT ${KR_QT_INCLUDE_ROOT} ABSOLUTE)
  get_filename_component(KR_QT_MKSPECS ${Qt5Core_DIR}/../../qt5/mkspecs ABSOLUTE)
  set(KR_MOC_QT_TYPES_AWK ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/moc-qt-types.awk)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/moc-without-qt-headers.sh.in
                 ${CMAKE_BINARY_DIR}/moc-without-qt-headers
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
                 @ONLY)
  set_target_properties(Qt5::moc PROPERTIES IMPORTED_LOCATION ${CMAKE_BINARY_DIR}/moc-without-qt-headers)
endfunction()

# Qt modules every library sees; keeping them uniform lets every target reuse one precompiled header.
add_library(kr_qt INTERFACE)
target_link_libraries(kr_qt INTERFACE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Xml)
target_include_directories(kr_qt INTERFACE ${CMAKE_CURRENT_LIST_DIR}/pch)

# kr_include_root(<target> <INTERFACE|PUBLIC> [<folder>]): headers of <folder> (default: the current
# source folder) become reachable as "<folder relative to the project>/<file>.h" to the target and
# to what links it, and to nothing else. Each target gets its own include root in the build tree
# holding one link to its folder, so a library that includes a header of a library it does not
# link (a higher one) fails to compile instead of passing silently.
function(kr_include_root target scope)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARGC GREATER 2)
    set(dir ${ARGV2})
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${rel})
    file(CREATE_LINK ${dir} ${root}/${rel} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Two precompiled headers: one for product code, one for test programs (adds QtTest). They are
# named by include path, not by absolute path, so the generated header is the same in every clone.
function(kr_setup_pch)
  foreach(pch kr_pch kr_test_pch)
    set(pch_src ${CMAKE_BINARY_DIR}/${pch}.cpp)
    if(NOT EXISTS ${pch_src})
      file(WRITE ${pch_src} "// precompiled header carrier\n")
    endif()
    add_library(${pch} STATIC ${pch_src})
    # Nothing in a carrier for moc, uic or rcc: without this each cost a scan and an empty unit.
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${pch} PUBLIC kr_qt)
    target_precompile_headers(${pch} PRIVATE <${pch}.h>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # Without its build time inside, a rebuilt header is the same file, and the compiler cache
      # still serves every unit that includes it.
      target_compile_options(${pch} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endforeach()
  target_link_libraries(kr_test_pch PUBLIC Qt5::Test)
  kr_test_code_options(kr_test_pch)
endfunction()

# Test sources are compiled without optimisation: the product libraries they test stay at the
# build's full optimisation (an optimised build once caught a real fault), and a test's own code is
# mostly set-up and comparisons; even the light optimiser took more than half of a test unit's
# compile time. The test programs' precompiled header is built the same way, so the two match.
function(kr_test_code_options target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
  endif()
endfunction()

function(kr_use_pch target)
  target_precompile_headers(${target} REUSE_FROM kr_pch)
endfunction()

# kr_add_library(<name> SOURCES <file>... [EXCLUDE <file>...] [DEPS <target>...]
#                [PRIVATE_DEPS <target>...] [SHARED] [NO_PCH] [INTERFACE])
# SOURCES names every .cpp/.h/.ui/.qrc file of the library (relative to the current folder); no
# folder is searched. EXCLUDE names files of those folders that another target builds. Every
# folder a library takes a file from is checked by test_sourcelists: a source file there that no
# library lists (nor excludes) fails it, so a file left out of a list is never silently dropped.
# DEPS are part of the library's interface (its headers include theirs); PRIVATE_DEPS are used only
# by its sources. The current folder is the library's include root (see kr_include_root).
# INTERFACE: a library of headers only.
function(kr_add_library name)
  cmake_parse_arguments(A "SHARED;NO_PCH;INTERFACE" "" "DIRS;SOURCES;DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  if(A_INTERFACE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE kr_qt ${A_DEPS})
    kr_include_root(${name} INTERFACE)
    return()
  endif()
  if(A_DIRS OR NOT A_SOURCES)
    message(FATAL_ERROR "kr_add_library(${name}): list the library's files with SOURCES (folders are not searched)")
  endif()
  set(files "")
  foreach(f IN LISTS A_SOURCES A_EXCLUDE)
    get_filename_component(f ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY KR_LISTED_SOURCES ${f})
  endforeach()
  foreach(f IN LISTS A_SOURCES)
    get_filename_component(f ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${f})
  endforeach()
  if(A_SHARED)
    add_library(${name} SHARED ${files})
  else()
    add_library(${name} STATIC ${files})
  endif()
  target_link_libraries(${name} PUBLIC kr_qt ${A_DEPS})
  if(A_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_DEPS})
  endif()
  kr_include_root(${name} PUBLIC)
  if(KR_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KR_UNITY_BATCH})
    # The moc output of the library's headers joins the last batch instead of a unit of its own
    # (mocs_compilation.cpp, which CMake never batches): each of those some fifty units cost the
    # precompiled header's load and the compiler's start, about a second, for a few small files
    # or none. The generated file is included through a carrier and no longer compiled alone.
    set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp)
    set(carrier ${CMAKE_CURRENT_BINARY_DIR}/${name}_mocs.cpp)
    if(NOT EXISTS ${carrier})
      file(WRITE ${carrier} "// moc output of ${name}, compiled with the library's last batch\n#include \"${name}_autogen/mocs_compilation.cpp\"\n")
    endif()
    set_source_files_properties(${mocs} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${name} PRIVATE ${carrier})
    # X11's headers define None, Bool, Status and friends as macros, which break any Qt header
    # that follows them in the same unit: such files are compiled alone.
    foreach(f IN LISTS files)
      if(f MATCHES "\\.(cpp|c)$")
        file(STRINGS ${f} x11 REGEX "^#include <X11/")
        if(x11)
          set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endif()
  if(NOT A_NO_PCH)
    kr_use_pch(${name})
  endif()
endfunction()

# kr_test_moc(<target> <source>...): runs moc on the test's own sources without the automatic moc
# step. A test has one or two files to run moc on, and the automatic step cost a scan of the target
# and an empty generated unit to compile for each of some 160 test programs. A test source with
# Q_OBJECT includes "<its name>.moc"; a listed header with Q_OBJECT gets a moc unit of its own.
function(kr_test_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  foreach(src IN LISTS ARGN)
    get_filename_component(path ${src} ABSOLUTE)
    if(NOT path MATCHES "\\.(cpp|h)$" OR path MATCHES "^${CMAKE_BINARY_DIR}/")
      continue()
    endif()
    file(STRINGS ${path} marks REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
    if(NOT marks)
      continue()
    endif()
    get_filename_component(base ${path} NAME_WE)
    if(path MATCHES "\\.cpp$")
      file(STRINGS ${path} included REGEX "^#include \"${base}\\.moc\"")
      if(NOT included)
        message(FATAL_ERROR "${src} has Q_OBJECT: it must include \"${base}.moc\"")
      endif()
      qt5_generate_moc(${path} ${dir}/${base}.moc TARGET ${target})
      target_sources(${target} PRIVATE ${dir}/${base}.moc)
    else()
      qt5_generate_moc(${path} ${dir}/moc_${base}.cpp TARGET ${target})
      target_sources(${target} PRIVATE ${dir}/moc_${base}.cpp)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${dir})
  file(MAKE_DIRECTORY ${dir})
endfunction()

# kr_add_test(<name> SOURCES <file>... [DEPS <target>...] [X11 [CLIPBOARD]] [TIMEOUT <s>] [COST <s>]
#             [LABELS ...])
# One QtTest program, registered with CTest. Each test runs with its own HOME and XDG folders
# under the build tree so no test touches the real user's settings. Widget tests run offscreen;
# X11 tests get the display of the Xvfb that scripts/test starts; CLIPBOARD ones use its
# clipboard, one at a time.
# COST is about how many seconds the test runs on an idle machine. CTest starts the costliest
# tests first; without it a fresh build folder (no CTestCostData.txt yet) starts the tests in the
# order they are declared, and a 45 s test declared late keeps the whole run waiting at its end.
# Left out, the cost follows from the kind of test (kr_test_cost_of_kind) and, for the plain
# quick ones, from what CTest learns over the runs in this folder.
function(kr_add_test name)
  cmake_parse_arguments(A "X11;CLIPBOARD" "TIMEOUT;COST" "SOURCES;DEPS;LABELS;ENV;FUNCTIONS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_property(TARGET ${name} PROPERTY KR_TEST_PROGRAM ON)
  target_link_libraries(${name} PRIVATE kr_qt Qt5::Test ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM kr_test_pch)
  kr_test_code_options(${name})
  kr_test_moc(${name} ${A_SOURCES})
  # FUNCTIONS: a program whose test functions are long stories of their own runs as one CTest test
  # a function (<name>_<function>), so that they run side by side rather than one after the other.
  set(tests "")
  if(A_FUNCTIONS)
    foreach(function IN LISTS A_FUNCTIONS)
      add_test(NAME ${name}_${function} COMMAND ${name} ${function})
      list(APPEND tests ${name}_${function})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  endif()
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  file(MAKE_DIRECTORY ${home}/.config ${home}/.local/share ${home}/.cache ${home}/runtime ${home}/Documents)
  file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(env
    "HOME=${home}"
    "XDG_CONFIG_HOME=${home}/.config"
    "XDG_DATA_HOME=${home}/.local/share"
    "XDG_CACHE_HOME=${home}/.cache"
    "XDG_RUNTIME_DIR=${home}/runtime"
    "DBUS_SESSION_BUS_ADDRESS=unix:path=${home}/runtime/no-session-bus"
    "KR_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "KR_BINARY_DIR=${CMAKE_BINARY_DIR}"
    # GStreamer's plugin registry is a cache of the system's plugins, kept under the cache folder
    # of HOME: in the homes made afresh for each program a test starts (whole-program tests start
    # tq4 two or three times) every start scanned all plugins again, about half a second of
    # processor time each. One registry for all tests; GStreamer replaces it by renaming a
    # complete file, so tests that write it at the same time do not harm it.
    "GST_REGISTRY_1_0=${CMAKE_BINARY_DIR}/testhome/gstreamer-registry.bin"
    ${A_ENV})
  if(KR_SANITIZE)
    # Qt loads the system's D-Bus library at run time and unloads it at exit, after which the leak
    # checker can no longer name it in the stacks of what it keeps to the end (see lsan.supp):
    # linked here, it stays loaded and its name can be suppressed.
    find_library(KR_LIBDBUS dbus-1)
    if(KR_LIBDBUS)
      target_link_libraries(${name} PRIVATE -Wl,--no-as-needed ${KR_LIBDBUS} -Wl,--as-needed)
    endif()
    list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  if(A_X11)
    # No GL integration: tests draw nothing with GL, and the GL driver leaks at exit.
    list(APPEND env "QT_QPA_PLATFORM=xcb" "QT_XCB_GL_INTEGRATION=none")
    list(APPEND A_LABELS x11)
    # Without a display they report a skip with the reason (KR_X11_TEST_MAIN, tests/support/x11testmain.h).
    set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE 77)
    # Tests that put text on the display's clipboard and read it back through another program
    # run one at a time: another test's copy in between would replace it.
    if(A_CLIPBOARD)
      set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK x11_clipboard)
    endif()
  else()
    # The offscreen platform opens the display for GL when one is set; these tests draw nothing
    # with GL either, and the GL driver it loads leaks at exit and is unloaded before the leak
    # checker can name it.
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "QT_QPA_OFFSCREEN_NO_GLX=1")
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  # TIMEOUT is what the test needs on a machine busy with this suite alone. The tests' own waits
  # stretch with the load up to four times (tests/support/loadstretch.h), and the load can rise
  # at any time while the suite runs (another build starts beside it), so the limits CTest and
  # QtTest (one test function) enforce are four times that: they only end a test that hangs.
  math(EXPR limit "${A_TIMEOUT} * 4")
  math(EXPR function_limit "${limit} * 1000")
  list(APPEND env "QTEST_FUNCTION_TIMEOUT=${function_limit}")
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${limit} LABELS "${A_LABELS}")
  if(NOT A_COST)
    kr_test_cost_of_kind(A_COST "${A_LABELS}")
  endif()
  if(A_COST)
    set_tests_properties(${tests} PROPERTIES COST ${A_COST})
  endif()
  # For the caller's own properties (kr_add_e2e_test's skip code).
  set(KR_ADDED_TESTS ${tests} PARENT_SCOPE)
endfunction()

# kr_test_cost_of_kind(<out> <labels>): a test's cost in seconds by its kind, for tests that give
# none (whole-program tests have their own in kr_add_e2e_test). Tests with real peers (simulators,
# kamailio, sipp) wait for them to start. X11 tests get none: most share one display, and started
# together they lay their windows over each other and take each other's pointer; in the order they
# are declared they are spread over the run. Plain tests are left to what CTest learns (a set COST
# is never replaced by it).
function(kr_test_cost_of_kind out labels)
  if("peers" IN_LIST labels)
    set(${out} 8 PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# kr_add_test_fixture(<name> HEADERS <file>... [DEPS <target>...])
# A test fixture shared by several test programs: the moc output of its headers' Q_OBJECT classes is
# compiled once here instead of once in every test that lists the header. Tests link it with DEPS.
function(kr_add_test_fixture name)
  cmake_parse_arguments(A "" "" "HEADERS;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_HEADERS})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC kr_qt Qt5::Test ${A_DEPS})
  target_precompile_headers(${name} REUSE_FROM kr_test_pch)
  kr_test_code_options(${name})
  kr_test_moc(${name} ${A_HEADERS})
endfunction()

# Adds libraries to what tq4 links (in the order given; later subsystems after earlier ones).
function(kr_link_into_tq4)
  set_property(GLOBAL APPEND PROPERTY KR_TQ4_LIBS ${ARGN})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt, in name order.
function(kr_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kr_check_hub_links(): the hub may be linked only by the program, tests and benchmarks.
include(${CMAKE_CURRENT_LIST_DIR}/KrHubCheck.cmake)

# kr_write_source_lists(<file>): writes every file the libraries listed (or excluded), one a line,
# for test_sourcelists.
function(kr_write_source_lists out)
  get_property(listed GLOBAL PROPERTY KR_LISTED_SOURCES)
  list(SORT listed)
  list(JOIN listed "\n" text)
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}\n" @ONLY)
endfunction()
