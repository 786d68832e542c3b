# Runs of the zindara program itself, each driven by program_test.sh.
set(program_test "${CMAKE_CURRENT_LIST_DIR}/program/program_test.sh")
foreach(case headless_screenshot reproducible_and_scripted no_display bad_command_line bad_script bad_folders
             window_under_xvfb stops_on_sigterm)
  add_test(NAME program.${case}
           COMMAND bash "${program_test}" "$<TARGET_FILE:zindara>" ${case} "${CMAKE_CURRENT_BINARY_DIR}/program/${case}")
  set_tests_properties(program.${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

# The program installed to a prefix (cmake --install of this build tree), then
# moved, runs from its assets beside it.
add_test(NAME program.installed_and_moved
         COMMAND bash "${program_test}" "$<TARGET_FILE:zindara>" installed_and_moved
                 "${CMAKE_CURRENT_BINARY_DIR}/program/installed_and_moved")
set_tests_properties(program.installed_and_moved PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZINDARA_CMAKE=${CMAKE_COMMAND};ZINDARA_BUILD_DIR=${CMAKE_BINARY_DIR}")
