# What `cmake --install` puts under the prefix: the program, its desktop entry, AppStream
# metadata, icons, manual page and package documents, and in share/movrepet/ the demo tutorial
# and tool files an installed copy puts into the user's own program folder on first start.
include(GNUInstallDirs)

set(MOVREPET_APP_ID example.kestrum.movrepet)
set(MOVREPET_INSTALLED_DATA_DIR ${CMAKE_INSTALL_DATADIR}/movrepet)
file(RELATIVE_PATH installed_data_from_bin
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/movrepet)
target_compile_definitions(movrepet PRIVATE MOVREPET_INSTALLED_DATA="${installed_data_from_bin}")

include(${CMAKE_CURRENT_LIST_DIR}/media_types.cmake)
set(METAINFO ${CMAKE_BINARY_DIR}/share/${MOVREPET_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/resources/${MOVREPET_APP_ID}.metainfo.xml.in ${METAINFO} @ONLY)
set(DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/share/movrepet.desktop)
configure_file(${CMAKE_SOURCE_DIR}/resources/movrepet.desktop.in ${DESKTOP_ENTRY} @ONLY)

# The PNG icons are rendered from the one drawing at build time.
find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(ICON_SOURCE ${CMAKE_SOURCE_DIR}/resources/movrepet.svg)
set(ICON_SIZES 16 22 24 32 48 64 128 256)
set(RENDERED_ICONS)
foreach(size ${ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/share/icons/${size}x${size}/movrepet.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT_EXECUTABLE} -w ${size} -h ${size} -o ${icon} ${ICON_SOURCE}
    DEPENDS ${ICON_SOURCE}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND RENDERED_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the changelog go in compressed, without a time stamp, so that builds
# are reproducible.
function(compress source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "${GZIP_EXECUTABLE} -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(MANUAL_PAGE ${CMAKE_BINARY_DIR}/share/movrepet.1.gz)
set(CHANGELOG ${CMAKE_BINARY_DIR}/share/changelog.gz)
compress(${CMAKE_SOURCE_DIR}/resources/movrepet.1 ${MANUAL_PAGE})
compress(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${CHANGELOG})
add_custom_target(install_files ALL DEPENDS ${RENDERED_ICONS} ${MANUAL_PAGE} ${CHANGELOG})

install(TARGETS movrepet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DESKTOP_ENTRY}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${DEMO_VIDEO}" "${DEMO_ANNOTATIONS}" DESTINATION ${MOVREPET_INSTALLED_DATA_DIR}/MV)
list(TRANSFORM TOOL_FILES PREPEND ${CMAKE_SOURCE_DIR}/resources/tools/ OUTPUT_VARIABLE tool_sources)
install(PROGRAMS ${tool_sources} DESTINATION ${MOVREPET_INSTALLED_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright ${CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/movrepet)
install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME movrepet)
