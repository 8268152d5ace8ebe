# cmake --install BUILD --prefix PREFIX: the programs in bin/, their data in share/vitrano/
# (where they look when it is not beside them), and what a Linux desktop needs to offer the
# program for its files: a desktop entry, the file types and an icon.
include(GNUInstallDirs)

install(TARGETS vitrano-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET vitrano)
    install(TARGETS vitrano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vitrano)

set(VITRANO_PRODUCT_NAME ${VITRANO_EDITION})
configure_file(${PROJECT_SOURCE_DIR}/packaging/vitrano.desktop.in
    ${CMAKE_BINARY_DIR}/packaging/vitrano.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/vitrano.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vitrano-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vitrano.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vitrano.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
