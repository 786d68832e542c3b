# zindara_layer(<target> <folder> [EXCLUDE <files>...] [DEPENDS <targets>...])
#
# Builds every .cpp under <folder> (but the EXCLUDE ones, given relative to
# <folder>) into one static library. Its headers are reachable as
# "<folder>/..." through an include root that holds that folder alone, so a
# layer can include only itself and the layers it links to: an include that
# points the wrong way fails to compile.
function(zindara_layer target folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${folder}/${excluded}")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE zindara_warnings)
endfunction()

# zindara_tests(<target> <folder> [DEPENDS <targets>...])
#
# One GoogleTest executable from every .cpp under tests/<folder>, registered
# with CTest test by test.
function(zindara_tests target folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gmock GTest::gtest_main zindara_warnings)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZINDARA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
