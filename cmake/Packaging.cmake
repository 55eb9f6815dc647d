# `cpack` builds a .deb for Debian 12; its library dependencies are computed
# by dpkg-shlibdeps, and Qt's platform plugins, which the program loads at
# run time, are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirvel-tessaro-q40)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zirvel Tessaro Q40 tool maintainers <maintainers@zirvel-tool.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Zwei Schieber stellen Lüfterstufe (%) und gemessene externe Pressung (Pa) ein; das Programm liest den\n effektiven Volumenstrom (m³/h) von den Lüfterkennlinien des Geräts ab und zeichnet die Kennlinie.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Wayland sessions need Qt's Wayland plugin; X11 and XWayland do without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
