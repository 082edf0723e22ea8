# The table of languages, src/text/languages.txt, read once at configure time for the whole
# build:
#   RTW_LANGUAGES             every language's code, German (the source) first: de;en;sk
#   RTW_TRANSLATED_LANGUAGES  those with catalogues in translations/: every one but German
# and rtw_language_rows(<file>) writes the table's rows for text/Languages.cpp.
set(RTW_LANGUAGE_TABLE ${PROJECT_SOURCE_DIR}/src/text/languages.txt)
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RTW_LANGUAGE_TABLE})
endif()

set(RTW_LANGUAGES "")
set(RTW_LANGUAGE_ROWS "")
file(STRINGS ${RTW_LANGUAGE_TABLE} _rtw_language_lines ENCODING UTF-8)
foreach(_line IN LISTS _rtw_language_lines)
    if(_line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    if(NOT _line MATCHES "^([a-z][a-z])[ \t]+([A-Z][A-Za-z]*)[ \t]+(0x[0-9A-Fa-f]+)[ \t]+([^ \t].*)$")
        message(FATAL_ERROR "${RTW_LANGUAGE_TABLE}: not a language: '${_line}'")
    endif()
    list(APPEND RTW_LANGUAGES ${CMAKE_MATCH_1})
    string(APPEND RTW_LANGUAGE_ROWS
           "    {Language::${CMAKE_MATCH_2}, \"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_4}\", ${CMAKE_MATCH_3}},\n")
endforeach()
list(LENGTH RTW_LANGUAGES _rtw_language_count)
if(_rtw_language_count LESS 1)
    message(FATAL_ERROR "${RTW_LANGUAGE_TABLE} names no language")
endif()
list(GET RTW_LANGUAGES 0 _rtw_source_language)
if(NOT _rtw_source_language STREQUAL "de")
    message(FATAL_ERROR "${RTW_LANGUAGE_TABLE}: German, the source, comes first")
endif()
set(RTW_TRANSLATED_LANGUAGES ${RTW_LANGUAGES})
list(REMOVE_AT RTW_TRANSLATED_LANGUAGES 0)

# The rows as C++ initialisers, written only when they change.
function(rtw_language_rows file)
    file(CONFIGURE OUTPUT ${file}
         CONTENT "// Written by cmake/Languages.cmake from src/text/languages.txt.\n${RTW_LANGUAGE_ROWS}"
         @ONLY)
endfunction()
