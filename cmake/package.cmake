# `cpack` in the build folder makes a Debian package of what cmake/install.cmake installs,
# under /usr, with its library dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME movrepet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kestrum)
set(CPACK_PACKAGE_CONTACT "Kestrum <movrepet@kestrum.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video player that repeats tutorial segments")
set(CPACK_PACKAGE_DESCRIPTION [=[
KestrumMovrepet is a video player for learning dance and other movement
routines from tutorial videos. It cuts a tutorial into segments at time points
kept in a text file beside the video, replays each segment a chosen number of
times and plays it slowly. It can be driven from a remote control that sends
only arrow keys, Enter and Esc.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every text is Chinese, and without a CJK font every one of them is boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
# The toolkit's own buttons speak Chinese with these; the tray and power tools start these commands.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "eject, systemd")
include(CPack)
