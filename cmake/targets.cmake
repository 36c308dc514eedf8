# The kinds of target that the tree is made of.

set(ZAZEVOVU_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# What every layer, and everything that links one, is compiled with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
if(ZAZEVOVU_SANITIZERS)
  target_compile_options(common INTERFACE -fsanitize=${ZAZEVOVU_SANITIZERS} -fno-sanitize-recover=all)
  target_link_options(common INTERFACE -fsanitize=${ZAZEVOVU_SANITIZERS})
endif()

# A layer is every source below the current folder but main.cpp. It is an object library whose objects
# go whole into each program, because a class that only templates name has no other reference.
function(add_layer name)
  cmake_parse_arguments(LAYER "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC common ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_precompile_headers(${name} PRIVATE <cmake/precompiled.h>)
endfunction()

# A program outside the test suite: every source below the current folder, on top of all the game's layers.
# Building the target `command` runs it.
function(add_harness_program name command)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE players ${ARGN})
  target_precompile_headers(${name} PRIVATE <cmake/precompiled.h> <gmock/gmock.h>)
  add_custom_target(${command} COMMAND ${name} USES_TERMINAL)
endfunction()

# A test program is every source below the given folders of tests/.
function(add_test_program name)
  cmake_parse_arguments(TEST "" "" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM TEST_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TEST_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${TEST_USES})
  target_precompile_headers(${name} PRIVATE <cmake/precompiled.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
