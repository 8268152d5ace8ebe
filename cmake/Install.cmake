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

# AppStream: what software centres show of the program. Its id names the file.
string(TOLOWER ${VITRANO_EDITION} VITRANO_PACKAGE_NAME)
set(VITRANO_APPSTREAM_ID "org.example.${VITRANO_PACKAGE_NAME}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/vitrano.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${VITRANO_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VITRANO_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB in the build folder: a Debian package named after the edition, installing into
# /usr, with its dependencies computed from the programs' libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VITRANO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ${VITRANO_EDITION} developers")
set(CPACK_PACKAGE_CONTACT "The ${VITRANO_EDITION} developers <support@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Thermal transmittance of windows and curtain-wall facades")
set(CPACK_PACKAGE_DESCRIPTION
    "Calculates the U-values of windows (EN ISO 10077-1) and curtain-wall facades (EN 13947),\
 with assistants, a grid editor, reports, an energy rating and a command-line program.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VITRANO_WEB_HOST})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
