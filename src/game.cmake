# The game: every folder above the platform builds into vc_game; scenes/main.cpp is the program.
vc_glob(game_sources ${CMAKE_CURRENT_SOURCE_DIR} EXCLUDE "/src/platform/|/scenes/main\\.cpp$")
add_library(vc_game STATIC ${game_sources})
target_include_directories(vc_game PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vc_game PUBLIC vc_platform_sdl)

add_executable(cricket ${CMAKE_CURRENT_SOURCE_DIR}/scenes/main.cpp)
target_link_libraries(cricket PRIVATE vc_game)
set_target_properties(cricket PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
