# The tool files the system-tool commands start, copied into the program directory bin/ as
# executables. They keep the names the commands look for, whatever their contents are.
set(TOOL_FILES rebootnow.exe poweroffnow.exe trayflip.exe trimram.bat sweepjunk.bat)
foreach(tool ${TOOL_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/resources/tools/${tool} ${CMAKE_BINARY_DIR}/bin/${tool}
    COPYONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
endforeach()
