# Scripted runs of the whole program: the input script and the runner, and
# one driver per engine; a program links the driver of its engine. The tests
# and the benchmarks both use them.
if(NOT TARGET play_support)
  add_library(play_support OBJECT ${PROJECT_SOURCE_DIR}/tests/support/InputScript.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/support/ProgramRun.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/support/PlayThrough.cpp
                                      ${PROJECT_SOURCE_DIR}/tests/support/ScreenInspector.cpp)
  target_link_libraries(play_support PUBLIC game_screens content_writers)
  add_library(play_support_headless STATIC ${PROJECT_SOURCE_DIR}/tests/support/HeadlessScriptDriver.cpp)
  target_link_libraries(play_support_headless PUBLIC play_support engine_headless)
  add_library(play_support_gl STATIC ${PROJECT_SOURCE_DIR}/tests/support/GlScriptDriver.cpp)
  target_link_libraries(play_support_gl PUBLIC play_support engine_gl)
endif()
