# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors

# One Debian package with both programs and the headless runner.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeltrav)
set(CPACK_PACKAGE_VENDOR "The zeltrav authors")
set(CPACK_PACKAGE_CONTACT "The zeltrav authors <zeltrav@zeltrav.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for special relativity: a moving light clock")
set(CPACK_PACKAGE_DESCRIPTION
"A light clock moves with speed v/c along x: 37 rays leave its centre, reach
a ring of mirrors and come back, shown as light fronts in space or as light
cones in space-time, with the axes of the rest frame and the moving frame,
the plane of simultaneity and the figures of time dilation and length
contraction. All texts are in Dutch.
.
Two programs show the scene: zeltravdos, on a retro 640x480 screen of 16
colours driven by single keys, and zeltrav4, a desktop window with a control
panel. zeltravdos-headless runs zeltravdos from a script without a screen,
to make pictures and to test it.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found from the binaries: Qt's X11 platform
# plugin, the fonts the window asks for by name, and Qt's own catalogues,
# which put its dialogs in the program's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# Qt's Wayland platform plugin, for desktops without X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
