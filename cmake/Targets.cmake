# The kinds of target in this project. Each takes its sources from the folder it is declared in.

include(GoogleTest)

include(PrecompiledHeaders)

# <precompiled> is one of the sets of PrecompiledHeaders.cmake.
function(_lumetra_common_settings target precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    lumetra_use_precompiled(${target} ${precompiled})
endfunction()

# lumetra_library(<folder> [QML_URI <uri>] [USES <folder>...] [PUBLIC <library>...] [PRIVATE <library>...])
#
# The static library lumetra_<folder>, of every source below the folder except a main.cpp. Its headers are reached as
# "<folder>/Name.h" through an include directory that holds nothing else, so including a folder that is not among
# USES (or theirs) does not compile.
#
# With QML_URI the folder is also a QML module, of its QML_ELEMENT classes and all its .qml files. These are found
# as qrc:/qt/qml/<uri as path>/<Name>.qml whichever sub-folder they lie in.
function(lumetra_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_URI" "USES;PUBLIC;PRIVATE")
    set(target lumetra_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})

    set(include_root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include_root})

    list(TRANSFORM arg_USES PREPEND lumetra_)
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    if(arg_QML_URI)
        _lumetra_common_settings(${target} quick)
        _lumetra_qml_module(${target} ${arg_QML_URI} "${sources}")
    else()
        _lumetra_common_settings(${target} core)
        qt_extract_metatypes(${target})
    endif()
endfunction()

function(_lumetra_qml_module target uri sources)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    target_link_libraries(${target} PUBLIC Qt6::Quick)
    # qmllint looks for C++ base classes only in these.
    set(dependencies QtQuick)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(NOT target STREQUAL lumetra_app)
        list(APPEND dependencies Lumetra.App)
    endif()
    if(lumetra_view IN_LIST libraries)
        list(APPEND dependencies Lumetra.View)
    endif()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
        DEPENDENCIES ${dependencies} QML_FILES ${qml_files})

    # The generated type registration includes each header by its bare name.
    list(FILTER sources INCLUDE REGEX "\\.h$")
    list(TRANSFORM sources REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES sources)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        APPEND PROPERTY INCLUDE_DIRECTORIES ${sources})

    # A program that links the folder gets its QML types too.
    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()

# lumetra_resources(<folder> <sub-folder of resources/>...): builds those files into the folder's library as
# ":/<sub-folder>/<name>".
function(lumetra_resources folder)
    set(root ${PROJECT_SOURCE_DIR}/resources)
    foreach(name IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/${name}/*)
        qt_add_resources(lumetra_${folder} ${folder}_${name} PREFIX / BASE ${root} FILES ${files})
    endforeach()
endfunction()

# lumetra_program(<name> USES <folder>...): the program bin/<name> of the folder's main.cpp.
function(lumetra_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} main.cpp)
    _lumetra_common_settings(${name} core)
    list(TRANSFORM arg_USES PREPEND lumetra_)
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# lumetra_tests(<folder> [WINDOW] [USES <folder>...] [LIBRARIES <library>...] [PROGRAMS <program>...])
#
# The program <folder>_tests of the sources directly in this folder. Each test runs in a process of its own and has
# the ctest label <folder>. With WINDOW the program is <folder>_window_tests, its tests are named "window.*" and each
# gets a display of its own. PROGRAMS are the programs that the tests start.
function(lumetra_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOW" "" "USES;LIBRARIES;PROGRAMS")
    if(arg_WINDOW)
        set(target ${folder}_window_tests)
        set(entry lumetra_window_test_main)
        set(prefix window.)
    else()
        set(target ${folder}_tests)
        set(entry lumetra_test_main)
        set(prefix "")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${target} ${sources})
    _lumetra_common_settings(${target} test)
    list(TRANSFORM arg_USES PREPEND lumetra_)
    target_link_libraries(${target} PRIVATE ${entry} ${arg_USES} ${arg_LIBRARIES})
    if(arg_PROGRAMS)
        add_dependencies(${target} ${arg_PROGRAMS})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX "${prefix}" PROPERTIES LABELS ${folder})
endfunction()

# lumetra_support(<name> SOURCES <file>... [USES <folder>...] [LIBRARIES <library>...]): the library lumetra_<name>
# of code that tests and benchmarks share, included as "support/Name.h".
function(lumetra_support name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LIBRARIES")
    add_library(lumetra_${name} STATIC ${arg_SOURCES})
    _lumetra_common_settings(lumetra_${name} test)
    list(TRANSFORM arg_USES PREPEND lumetra_)
    target_include_directories(lumetra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(lumetra_${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()

# lumetra_benchmark(<name> SOURCES <file>... [USES <folder>...] [LIBRARIES <library>...] [PROGRAMS <program>...]):
# the program <name>_bench, which scripts/bench runs.
function(lumetra_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;LIBRARIES;PROGRAMS")
    add_executable(${name}_bench ${arg_SOURCES})
    _lumetra_common_settings(${name}_bench test)
    list(TRANSFORM arg_USES PREPEND lumetra_)
    target_link_libraries(${name}_bench PRIVATE lumetra_figures ${arg_USES} ${arg_LIBRARIES})
    if(arg_PROGRAMS)
        add_dependencies(${name}_bench ${arg_PROGRAMS})
    endif()
endfunction()

function(lumetra_add_folders)
    foreach(folder IN LISTS ARGN)
        add_subdirectory(${folder})
    endforeach()
endfunction()
