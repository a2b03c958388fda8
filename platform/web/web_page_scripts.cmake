# The page side of the web backend: its script files, put in front of the program's loader
# in this order (each file adds its role's functions to BinomialPage; web_page.js, the
# first, makes it), and the event kinds for them written from web_page.h's EventKind, so
# that the two languages have the numbers from one source.
set(web_page_scripts_dir ${CMAKE_CURRENT_LIST_DIR})
set(web_event_kinds_header ${web_page_scripts_dir}/web_page.h)
set(web_event_kinds_js ${CMAKE_CURRENT_BINARY_DIR}/web_event_kinds.js)

file(READ ${web_event_kinds_header} header_text)
string(REGEX MATCH "enum class EventKind : int {[^}]*}" event_kinds_enum "${header_text}")
# Each enumerator begins a line: kName = number.
string(REGEX MATCHALL "\n *k[A-Z][A-Za-z]* = [0-9]+" event_kinds "${event_kinds_enum}")
if(NOT event_kinds)
  message(FATAL_ERROR "No EventKind enumerators found in ${web_event_kinds_header}")
endif()
set(event_kinds_js "// Written by the build from web_page.h's EventKind (web_page_scripts.cmake).\n")
string(APPEND event_kinds_js "const binomialEventKinds = Object.freeze({\n")
foreach(kind IN LISTS event_kinds)
  string(REGEX REPLACE "^\n *k([A-Z])([A-Za-z]*) = ([0-9]+)$" "\\1;\\2;\\3" parts "${kind}")
  list(GET parts 0 initial)
  list(GET parts 1 rest)
  list(GET parts 2 number)
  string(TOLOWER "${initial}" initial)
  string(APPEND event_kinds_js "  ${initial}${rest}: ${number},\n")
endforeach()
string(APPEND event_kinds_js "});\n")
file(WRITE ${web_event_kinds_js}.new "${event_kinds_js}")
configure_file(${web_event_kinds_js}.new ${web_event_kinds_js} COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_event_kinds_header})

set(web_page_scripts ${web_event_kinds_js})
foreach(role IN ITEMS page events screen locale raster application form controls image text_window choice_dialog
                      clipboard save_dialog)
  list(APPEND web_page_scripts ${web_page_scripts_dir}/web_${role}.js)
endforeach()
# The tests' and the benchmark's hooks, after the loader, in the builds that need them.
set(web_page_hooks_js ${web_page_scripts_dir}/testing/web_page_hooks.js)
