# Helpers that give every module folder the same shape: one static library per folder, linked whole
# into programs so that the self-registering reflection blocks inside it are never dropped.

# evorun_module(<name> DEPS <modules...> [LIBS <third-party targets...>])
# Sources are every .cpp under the calling folder, except in subfolders that are modules of their own. A folder
# without sources is a header-only module: an interface library that programs link like any other.
function(evorun_module name)
    cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    # A subfolder with a CMakeLists.txt of its own is a module of its own.
    file(GLOB_RECURSE nested LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        get_filename_component(nested_dir ${list_file} DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${nested_dir}/")
    endforeach()
    if(NOT sources)
        add_library(evorun_${name} INTERFACE)
        target_include_directories(evorun_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        set(scope INTERFACE)
    else()
        add_library(evorun_${name} STATIC ${sources})
        target_include_directories(evorun_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        set(scope PUBLIC)
    endif()
    set_property(GLOBAL PROPERTY EVORUN_DEPS_${name} ${ARG_DEPS})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY EVORUN_MODULES "${name}=${folder}")
    foreach(dep IN LISTS ARG_DEPS)
        target_link_libraries(evorun_${name} ${scope} evorun_${dep})
    endforeach()
    if(ARG_LIBS)
        target_link_libraries(evorun_${name} ${scope} ${ARG_LIBS})
    endif()
endfunction()

# The modules named and everything they depend on, each once.
function(_evorun_module_closure out)
    set(result "")
    set(queue ${ARGN})
    while(queue)
        list(POP_FRONT queue m)
        if(NOT m IN_LIST result)
            list(APPEND result ${m})
            get_property(deps GLOBAL PROPERTY EVORUN_DEPS_${m})
            list(APPEND queue ${deps})
        endif()
    endwhile()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# evorun_link_modules(<target> <modules...> | ALL): links modules into a program, each module archive whole and
# once, so that the self-registering reflection blocks inside them are never dropped by the linker. ALL links every
# module of the project. The linking is deferred to the end of the configuration, when every module is known.
function(evorun_link_modules target)
    # Arguments of a deferred call are expanded when it runs; bake the values in now.
    string(REPLACE ";" " " modules "${ARGN}")
    cmake_language(EVAL CODE
        "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _evorun_link_modules_now ${target} ${modules})")
endfunction()

function(_evorun_link_modules_now target)
    set(requested ${ARGN})
    if(requested STREQUAL "ALL")
        set(requested "")
        get_property(entries GLOBAL PROPERTY EVORUN_MODULES)
        foreach(entry IN LISTS entries)
            string(REPLACE "=" ";" parts ${entry})
            list(GET parts 0 name)
            list(APPEND requested ${name})
        endforeach()
    endif()
    _evorun_module_closure(modules ${requested})
    set(archives "")
    foreach(m IN LISTS modules)
        target_link_libraries(${target} PRIVATE evorun_${m})
        get_target_property(type evorun_${m} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND archives $<TARGET_FILE:evorun_${m}>)
        endif()
    endforeach()
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
endfunction()

# evorun_tests(<name> MODULES <modules...>): one GoogleTest program from every .cpp under the calling
# folder, registered with CTest case by case. Its main is the one in tests/support, which installs the frame's
# systems first.
function(evorun_tests name)
    cmake_parse_arguments(ARG "" "" "MODULES;LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name}_tests ${sources})
    evorun_link_modules(${name}_tests ${ARG_MODULES})
    target_link_libraries(${name}_tests PRIVATE evorun_test_support GTest::gtest GTest::gmock ${ARG_LIBS})
    target_compile_definitions(${name}_tests PRIVATE EVORUN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "EVORUN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# evorun_add_subfolders(): adds every direct subfolder that has a CMakeLists.txt, in name order, so that a new
# module needs no edit of its parent folder.
function(evorun_add_subfolders)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT children)
    foreach(child IN LISTS children)
        get_filename_component(dir ${child} DIRECTORY)
        if(NOT TARGET evorun_test_support OR NOT dir STREQUAL "support")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# Writes the module graph (folder, dependency closure and direct dependencies of every module) for the include
# and layer checks run by the tests.
function(evorun_write_module_graph path)
    get_property(modules GLOBAL PROPERTY EVORUN_MODULES)
    set(text "")
    foreach(entry IN LISTS modules)
        string(REPLACE "=" ";" parts ${entry})
        list(GET parts 0 name)
        list(GET parts 1 folder)
        _evorun_module_closure(closure ${name})
        string(REPLACE ";" " " closure "${closure}")
        get_property(direct GLOBAL PROPERTY EVORUN_DEPS_${name})
        string(REPLACE ";" " " direct "${direct}")
        string(APPEND text "${name}|${folder}|${closure}|${direct}\n")
    endforeach()
    file(WRITE ${path} "${text}")
endfunction()
