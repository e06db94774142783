# Writes the recorder's module definition file: its own exports (TEMPLATE)
# and a forwarder to Wine's library (FORWARD_TO, the module name of its
# copy) for each export of Wine's library (WINE_DLL) the recorder does not
# implement, read from its export table with OBJDUMP.
#   cmake -DTEMPLATE=... -DWINE_DLL=... -DOBJDUMP=... -DFORWARD_TO=...
#     -DOUTPUT=... -P forwarders.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${TEMPLATE} template)
set(own "")
set(in_exports FALSE)
foreach(line IN LISTS template)
  if(line MATCHES "^EXPORTS")
    set(in_exports TRUE)
  elseif(in_exports AND line MATCHES "^[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
    list(APPEND own ${CMAKE_MATCH_1})
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${WINE_DLL}
  OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} cannot read ${WINE_DLL}")
endif()
# The names follow the heading of the name pointer table, one a line: a
# tab, the index in brackets, the name; binutils 2.44 and later put the
# ordinal and the hint before the name, under a heading of their own.
string(REPLACE "\n" ";" lines "${table}")
set(exports "")
set(in_table FALSE)
set(entry "^[ \t]*\\[ *[0-9]+\\] (\\+base\\[ *[0-9]+\\] +[0-9a-f]+ )?")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
    set(in_table TRUE)
  elseif(in_table AND line MATCHES "^[ \t]*Ordinal +Hint +Name$")
    continue()
  elseif(in_table AND line MATCHES "${entry}([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND exports ${CMAKE_MATCH_2})
  elseif(in_table)
    break()
  endif()
endforeach()
if(NOT exports)
  message(FATAL_ERROR "no exports found in ${WINE_DLL}")
endif()

set(content "")
foreach(line IN LISTS template)
  string(APPEND content "${line}\n")
endforeach()
foreach(name IN LISTS exports)
  if(NOT name IN_LIST own)
    string(APPEND content "  ${name} = ${FORWARD_TO}.${name}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
