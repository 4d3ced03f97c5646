# ts_module(NAME dir DEPS a b ...): a static library from every .cpp in dir, public
# include root at the repository top so headers are included as "engine/tween/tween.h".
function(ts_module name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# ts_test(NAME dir DEPS a b ...): one GoogleTest executable from every .cpp in dir.
function(ts_test name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE TENSTEPS_TEST_DATA="${CMAKE_SOURCE_DIR}/tests"
                                               TENSTEPS_ASSET_DIR="${TENSTEPS_ASSET_DIR}")
    add_test(NAME ${name} COMMAND ${name})
endfunction()
