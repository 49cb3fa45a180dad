# Installs the calendar into a scratch folder (DESTDIR, prefix /usr, as the
# package does) and checks that everything a desktop needs lies in its
# standard place, and that no installed file and no field of the package's
# control data names a placeholder address.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DID=<application id> -DSTRINGS=<strings>
#         -P check_install.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${OUT} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_QUIET)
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

# Placeholder addresses: hosts reserved for examples (RFC 2606), in every
# readable string of every installed file (the compressed ones unpacked): the
# 8-bit ones of texts and C strings, and the UTF-16 ones of Qt's string
# literals in the program. And in the package's control data.
set(placeholder "([a-z0-9]\\.(example|invalid)|example\\.(com|net|org))([^a-z0-9.-]|$)")
foreach(f ${all})
  set(path ${OUT}/${f})
  if(f MATCHES "\\.gz$")
    execute_process(COMMAND gzip -dc ${path} OUTPUT_FILE ${OUT}.unpacked RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "gzip -dc ${f} failed")
    endif()
    set(path ${OUT}.unpacked)
  endif()
  foreach(encoding S l)
    execute_process(COMMAND ${STRINGS} -a -e ${encoding} ${path} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "strings ${f} failed")
    endif()
    string(TOLOWER "${text}" text)
    string(REGEX MATCH "${placeholder}" hit "${text}")
    if(hit)
      string(FIND "${text}" "${hit}" at)
      math(EXPR at "${at} - 40")
      if(at LESS 0)
        set(at 0)
      endif()
      string(SUBSTRING "${text}" ${at} 100 around)
      string(REPLACE "\n" " " around "${around}")
      message(FATAL_ERROR "${f} names a placeholder address: ${around}")
    endif()
  endforeach()
endforeach()
file(REMOVE ${OUT}.unpacked)
file(STRINGS ${BUILD}/CPackConfig.cmake control REGEX "^set\\(CPACK_(PACKAGE_CONTACT|DEBIAN_PACKAGE_(MAINTAINER|HOMEPAGE)) ")
string(TOLOWER "${control}" control)
string(REGEX MATCH "${placeholder}" hit "${control}")
if(hit)
  message(FATAL_ERROR "the package's control data names a placeholder address: ${control}")
endif()
