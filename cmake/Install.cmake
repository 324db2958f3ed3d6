# `cmake --install build [--prefix DIR]`: the game in bin/, its data in share/velmoran-cricket/ (which the
# program finds from its own place), and a desktop entry with its icon.
include(GNUInstallDirs)
set(VC_DATA_DIR ${CMAKE_INSTALL_DATADIR}/velmoran-cricket)

install(TARGETS cricket RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${VC_DATA_DIR}/assets)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked/ DESTINATION ${VC_DATA_DIR}/baked)
install(FILES ${PROJECT_SOURCE_DIR}/dist/velmoran-cricket.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/ui/icons/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME velmoran-cricket.svg)
