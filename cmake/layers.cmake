# The layers' source lists: each folder lists every source file it holds, and a file in no list
# stops the configure, since it would stay out of the build unnoticed or fail only at link time.

# Sets <out>, in the layer's folder and in the one above it, to the files listed (paths within
# the layer's folder) as full paths, after checking that the folder holds no other source file.
# A layer's program file (its main.cpp) is the one it builds apart from its library.
macro(movrepet_layer_sources out)
  set(_listed ${ARGN})
  file(GLOB_RECURSE _present RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM _present ${_listed} app/main.cpp)
  if(_present)
    message(FATAL_ERROR
      "Not in the source list of ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt: ${_present}")
  endif()
  list(TRANSFORM _listed PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(${out} ${_listed})
  set(${out} ${_listed} PARENT_SCOPE)
endmacro()

# The program's sources live in the layers' folders alone, and no header path stands in two
# layers, where an include would find whichever root comes first.
function(movrepet_check_layers)
  file(GLOB stray RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/*.h ${CMAKE_SOURCE_DIR}/*/*.cpp
    ${CMAKE_SOURCE_DIR}/*/*.h ${CMAKE_SOURCE_DIR}/*/*/*.cpp ${CMAKE_SOURCE_DIR}/*/*/*.h)
  list(FILTER stray EXCLUDE REGEX "^(rules|player|window|tests|bench|build[^/]*)/")
  if(stray)
    message(FATAL_ERROR "Outside the layers' folders (rules/, player/, window/): ${stray}")
  endif()
  set(seen)
  foreach(layer ${ARGN})
    file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR}/${layer} CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${layer}/*.h)
    foreach(header ${headers})
      if(header IN_LIST seen)
        message(FATAL_ERROR "${header} stands in two layers; one of them must rename it")
      endif()
    endforeach()
    list(APPEND seen ${headers})
  endforeach()
endfunction()
