# The boundaries of the tree, as the build relies on them:
#  - the Qt-free base (base/) and every door's rules (doors/, not a dialog
#    <door>_form.* or a drawing unit <door>_draw.*) take nothing from ui/ and
#    include no Qt;
#  - the doors' dialogs and the calendar (doors/, app/) speak the ui layer's
#    vocabulary: no Qt include, class, enum or connect of their own.
#   cmake -DSOURCE=<source dir> -P check_boundaries.cmake
file(GLOB_RECURSE logic RELATIVE ${SOURCE} ${SOURCE}/base/*.h ${SOURCE}/base/*.cpp ${SOURCE}/doors/*.h ${SOURCE}/doors/*.cpp)
list(FILTER logic EXCLUDE REGEX "_(form|draw)\\.(h|cpp)$")
file(GLOB_RECURSE above RELATIVE ${SOURCE} ${SOURCE}/doors/*.h ${SOURCE}/doors/*.cpp ${SOURCE}/app/*.h ${SOURCE}/app/*.cpp)

# The lines of `files` that match `regex`, each with its file's name.
function(lines_matching files regex out)
  set(found "")
  foreach(f ${files})
    file(STRINGS ${SOURCE}/${f} lines REGEX "${regex}")
    foreach(l ${lines})
      string(APPEND found "${f}: ${l}\n")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

lines_matching("${logic}" "#include [<\"](ui/|Q)" found)
if(found)
  message(SEND_ERROR "Rules or base files that take from ui/ or Qt:\n${found}")
endif()

# Qt classes (QString, QWidget), its namespace (Qt::), its macros.
lines_matching("${above}" "#include <Q|(^|[^A-Za-z_])(Q[A-Z][a-z][A-Za-z]*|Qt::|QStringLiteral|Q_OBJECT)" found)
if(found)
  message(SEND_ERROR "Doors or the calendar with raw Qt (use the ui layer):\n${found}")
endif()
