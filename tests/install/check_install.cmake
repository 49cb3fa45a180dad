# Installs the calendar into a scratch folder and checks that everything a
# desktop needs lies in its standard place.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DID=<application id> -P check_install.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT}/usr RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(expected
  usr/games/adventskalender
  usr/share/applications/${ID}.desktop
  usr/share/metainfo/${ID}.metainfo.xml
  usr/share/icons/hicolor/48x48/apps/${ID}.png
  usr/share/icons/hicolor/64x64/apps/${ID}.png
  usr/share/icons/hicolor/128x128/apps/${ID}.png
  usr/share/icons/hicolor/256x256/apps/${ID}.png
  usr/share/man/man6/adventskalender.6.gz
  usr/share/doc/adventskalender/copyright
  usr/share/doc/adventskalender/changelog.Debian.gz)
foreach(f ${expected})
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB_RECURSE all RELATIVE ${OUT} ${OUT}/*)
list(LENGTH all n)
list(LENGTH expected m)
math(EXPR m "${m} + 1") # the lintian overrides
if(NOT n EQUAL m)
  message(FATAL_ERROR "installed ${n} files, expected ${m}: ${all}")
endif()
