# kestavo_library(<folder> [LINKS targets...]): the library kestavo_<folder> from every .cpp
# directly in that folder, with the project root as include root.
function(kestavo_library folder)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(kestavo_${folder} STATIC ${sources})
    target_include_directories(kestavo_${folder} PUBLIC ${KESTAVO_INCLUDE_ROOT})
    target_link_libraries(kestavo_${folder} PUBLIC ${ARG_LINKS})
  else()
    add_library(kestavo_${folder} INTERFACE)
    target_include_directories(kestavo_${folder} INTERFACE ${KESTAVO_INCLUDE_ROOT})
    target_link_libraries(kestavo_${folder} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# kestavo_unit_tests(<name> LINKS targets...): one test program from every .cpp in the folder.
function(kestavo_unit_tests name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# kestavo_ephemeris_comparison(<name> <script> <tool>): the test that runs the Python script
# with Debian's own Python (where python3-ephem is installed), given the built tool.
function(kestavo_ephemeris_comparison name script tool)
  find_program(KESTAVO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(KESTAVO_SYSTEM_PYTHON)
    add_test(NAME ${name}
             COMMAND ${KESTAVO_SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
                     $<TARGET_FILE:${tool}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  endif()
endfunction()
