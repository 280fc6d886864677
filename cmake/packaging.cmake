# The Debian package of an installation: "cpack -G DEB" in the build folder writes
# zarvel_VERSION_ARCH.deb. Its dependencies are computed from the program's libraries
# (dpkg-shlibdeps) and joined to the ones listed here, which no library link shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zarvel Conversion Calculator authors")
set(CPACK_PACKAGE_CONTACT "Zarvel maintainers <zarvel-feedback@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket calculator with unit conversions and a notes pane")
# The extended description, in lines short enough for the package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The Zarvel Conversion Calculator is a desktop program with one window in three"
    "areas: a pocket calculator with a memory register that calculates strictly from"
    "left to right in single precision; twenty-one two-way conversions between"
    "imperial and metric units of length and temperature, area, volume, weight,"
    "fluids and power; and the Scratchpad, a rich-text notes pane that opens, saves"
    "and prints RTF files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZARVEL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin (X11 or Wayland), which Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces that stand in for the window's fonts; Qt's own texts (its dialogs' buttons) in the
# languages the program speaks.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
