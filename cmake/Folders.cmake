# A library made of every source in one folder and its subfolders, so a
# folder can be split by family without an edit here. Sources are globbed so
# that a new class needs no edit either.
function(quendolin_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    set(scope PUBLIC)
    add_library(${name} STATIC ${sources})
  else()
    # A folder with headers only (or nothing yet) still takes part in the chain.
    set(scope INTERFACE)
    add_library(${name} INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} ${scope} ${ARGN})
  endif()
endfunction()

# One test program per test folder (with its subfolders, as the folder it
# tests), linked with the libraries it tests and with the engine the tests run
# on. The support source sets the drivers that let the tests run with no
# display and no sound card. FILES takes only those files of the folder,
# EXCLUDE leaves some out, and PREFIX goes before every test's name, for one
# source built into two programs. LOCK names a resource that the program's
# tests share with others of the same LOCK, so ctest never runs them at once
# (programs that write the byte code beside the game's binary). TIMEOUT
# gives its tests more seconds than ctest's default.
function(quendolin_folder_tests name folder)
  cmake_parse_arguments(T "GL" "PREFIX;LOCK;TIMEOUT" "LIBS;FILES;EXCLUDE" ${ARGN})
  if(T_FILES)
    list(TRANSFORM T_FILES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(skip IN LISTS T_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${skip})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  if(T_GL)
    target_compile_definitions(${name} PRIVATE QUENDOLIN_TEST_GL=1)
    set_target_properties(${name} PROPERTIES QUENDOLIN_ENGINE engine_gl)
  else()
    set_target_properties(${name} PROPERTIES QUENDOLIN_ENGINE engine_headless)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set(lock)
  if(T_LOCK)
    list(APPEND lock RESOURCE_LOCK ${T_LOCK})
  endif()
  if(T_TIMEOUT)
    list(APPEND lock TIMEOUT ${T_TIMEOUT})
  endif()
  if(lock)
    set(lock PROPERTIES ${lock})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${T_PREFIX}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    ${lock})
endfunction()
