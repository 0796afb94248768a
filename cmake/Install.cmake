# cmake --install build --prefix FOLDER. The program looks for its assets in ../share/pelvaro/assets.
install(TARGETS pelvaro DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/pelvaro PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/assets/CREDITS.txt DESTINATION share/doc/pelvaro)
install(FILES data/desktop/pelvaro.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/ui/title/app_icon.png DESTINATION share/pixmaps RENAME pelvaro.png)
