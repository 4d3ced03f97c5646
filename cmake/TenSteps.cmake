# Every library and test includes the JSON reader through the reflection headers, and every
# test GoogleTest: parsing them once per build instead of once per file saves about a third
# of the build. The first library and the first test make the precompiled headers; the
# others reuse them, which needs the same compile flags (the whole tree has one set).
set(TS_PCH_HEADERS <functional> <memory> <string> <vector> <nlohmann/json.hpp>)

# Gives `target` the precompiled `headers` of the first target that asked under `owner`.
function(ts_share_pch target owner)
    get_property(first GLOBAL PROPERTY ${owner})
    if(first)
        target_precompile_headers(${target} REUSE_FROM ${first})
    else()
        set_property(GLOBAL PROPERTY ${owner} ${target})
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# ts_module(NAME dir DEPS a b ...): a static library from every .cpp in dir, public
# include root at the repository top so headers are included as "engine/tween/tween.h".
function(ts_module name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    ts_share_pch(${name} TS_PCH_LIBRARY ${TS_PCH_HEADERS})
endfunction()

# ts_test(NAME dir DEPS a b ...): one GoogleTest executable from every .cpp in dir.
function(ts_test name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE TENSTEPS_TEST_DATA="${CMAKE_SOURCE_DIR}/tests"
                                               TENSTEPS_ASSET_DIR="${TENSTEPS_ASSET_DIR}")
    ts_share_pch(${name} TS_PCH_TEST ${TS_PCH_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    add_test(NAME ${name} COMMAND ${name})
endfunction()
