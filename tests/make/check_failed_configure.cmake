# A configure that fails leaves a build folder with CMakeCache.txt but no
# Makefile. The top-level Makefile must then say in one line what is missing,
# and the next `make build` must configure that folder again and build, with
# nothing deleted by hand. Qt is hidden from the first configure, as on a
# machine without the packages, and a package that is not installed stands in
# PACKAGES. Only the small advent_docs target is built.
#   cmake -DMAKE=<make> -DSOURCE=<source dir> -DOUT=<scratch build dir> -P check_failed_configure.cmake
file(REMOVE_RECURSE ${OUT})
set(make ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
    ${MAKE} --no-print-directory -C ${SOURCE} build BUILD=${OUT} TARGET=advent_docs)

# Nothing is found below /usr: CMake finds no Qt6Config.cmake, as where
# qt6-base-dev is not installed.
execute_process(COMMAND ${make} "CMAKE_FLAGS=-DCMAKE_IGNORE_PREFIX_PATH='/usr;/' -DBUILD_TESTING=OFF"
                        "PACKAGES=cmake adventskalender-no-such-package"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "make build succeeded with Qt hidden:\n${out}${err}")
endif()
if(NOT EXISTS ${OUT}/CMakeCache.txt OR EXISTS ${OUT}/Makefile)
  message(FATAL_ERROR "the failed configure did not leave CMakeCache.txt without a Makefile")
endif()
string(STRIP "${out}" said)
if(NOT said MATCHES "^Packages are missing \\(adventskalender-no-such-package\\): run 'make deps'[^\n]*$")
  message(FATAL_ERROR "make build did not say in one line which packages are missing and what to run:\n${out}")
endif()
file(READ ${OUT}/configure.log log)
if(NOT log MATCHES "Qt6Config.cmake")
  message(FATAL_ERROR "configure.log does not keep CMake's error:\n${log}")
endif()

# Qt is back (the packages are installed), nothing is deleted.
execute_process(COMMAND ${make} "CMAKE_FLAGS=-DCMAKE_IGNORE_PREFIX_PATH= -DBUILD_TESTING=OFF"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/Makefile OR NOT EXISTS ${OUT}/data/adventskalender.6.gz)
  message(FATAL_ERROR "make build after a failed configure did not configure and build (${rc}):\n${out}${err}")
endif()
