# Compile-error tests of the container's metadata checks: every file under compile_errors/ must
# fail to compile, and the compiler's output must contain the text of its "// expect:" line.
file(GLOB di_compile_errors CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/compile_errors/*.cxx")
foreach(source ${di_compile_errors})
  get_filename_component(name ${source} NAME_WE)
  add_test(NAME DICompileError.${name}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DSOURCE=${source}
            -DINCLUDE=${CMAKE_BINARY_DIR}/include/platform
            -P ${CMAKE_CURRENT_LIST_DIR}/CheckCompileError.cmake)
endforeach()
