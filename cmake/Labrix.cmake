# Helpers that give every target of ours the same language level, warnings and sanitizers.

set(LABRIX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

# At -O3, g++ 12 reports std::string concatenations it inlined as overlapping copies of
# exabytes (GCC bug 105329) and std::variant copies as reading uninitialised members: false
# positives in the standard library's headers. Other build types, clang and later g++ keep both.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND LABRIX_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>
                              $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
endif()

if(LABRIX_SANITIZE)
  # The stored records are packed to 4 bytes, so some of their doubles sit at addresses that are
  # multiples of 4 only. x86-64 and ARM64 load those without fault; the alignment check would
  # flag every reference to such a field, so it alone is left out.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=alignment -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(labrix_apply_flags target)
  target_compile_options(${target} PRIVATE ${LABRIX_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# labrix_library(name SOURCES a.cpp ... DEPS lib ...)
function(labrix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder that holds headers only (so far).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  labrix_apply_flags(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# labrix_test(name SOURCES a_test.cpp ... DEPS lib ... [LABELS qt])
# One executable per test folder keeps the link count low on two cores.
function(labrix_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  labrix_apply_flags(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LABRIX_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;QT_QPA_PLATFORM=offscreen"
    LABELS "${ARG_LABELS}")
endfunction()
