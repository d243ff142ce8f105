# One static library per source folder, made of every .cpp in it, so that a new file
# needs no change here. Subfolders named after EXCLUDE are libraries of their own.
# A folder without sources yet gives an interface library.
function(vorun_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# One test executable per test folder, run by CTest with the fixed test environment. A
# program that hangs ends at its timeout: VORUN_TIMEOUT_<name> seconds (120 when unset), a
# few times its usual run, times the slow-down of the sanitizers the build runs under.
function(vorun_test_timeout name)
  set(timeout 120)
  if(VORUN_TIMEOUT_${name})
    set(timeout ${VORUN_TIMEOUT_${name}})
  endif()
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
    math(EXPR timeout "${timeout} * 10")
  elseif(VORUN_SANITIZE)
    math(EXPR timeout "${timeout} * 4")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()

function(vorun_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vorun_test_main ${ARGN})
  # The sanitizer builds compile the tests' own code unoptimised: the test framework's
  # assertions are what costs the most to optimise there, and the program's code that the
  # tests run keeps the build's flags.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Sanitize>:-O0>)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TZ=Europe/Moscow;QT_QPA_PLATFORM=offscreen;VORUN_TEST_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  vorun_test_timeout(${name})
endfunction()

# Word templates made at build time from flat ODF sources by one office run into the
# folder (two offices on one profile at once would collide); the target builds them.
function(vorun_word_templates target folder)
  set(sources ${ARGN})
  set(profile ${CMAKE_CURRENT_BINARY_DIR}/${target}_profile)
  set(dots)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    list(APPEND dots ${folder}/${name}.dot)
  endforeach()
  add_custom_command(OUTPUT ${dots}
    COMMAND ${CMAKE_COMMAND} -E env LANG=C.UTF-8 HOME=${profile}
            /usr/lib/libreoffice/program/soffice --headless --norestore --nolockcheck
            -env:UserInstallation=file://${profile} --convert-to "dot:MS Word 97 Vorlage"
            --outdir ${folder} ${sources} >/dev/null
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${profile}
    DEPENDS ${sources})
  add_custom_target(${target} DEPENDS ${dots})
endfunction()
