# Writes the core's catalogue table: a C++ source with, per language, every finished
# translation of the given Qt Linguist files as (context, German, translation), sorted by
# context and German so that the lookup can search it in halves.
#
#   cmake -DOUTPUT=<file.cpp> "-DSOURCES=<dir>/core_en.ts;<dir>/core_sk.ts"
#         [-DNAMESPACE=rtw::text::catalogue] -P CatalogueTable.cmake
#
# The language is the file name's suffix (core_sk.ts: "sk"). Runs under the host's cmake
# only, so the cross build needs no program of its own at build time.
cmake_minimum_required(VERSION 3.25)

if(NOT OUTPUT)
    message(FATAL_ERROR "CatalogueTable.cmake needs OUTPUT")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueParse.cmake)

if(NOT NAMESPACE)
    # The tests build tables of their own beside the program's.
    set(NAMESPACE rtw::text::catalogue)
endif()

# A C++ string literal holding the bytes of text. Letters beyond ASCII stay as their UTF-8
# bytes; the other control characters become octal escapes of three digits, so that a digit
# after them cannot join them.
function(rtw_cxx_literal text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    foreach(code RANGE 1 31)
        string(ASCII ${code} control)
        string(FIND "${text}" "${control}" at)
        if(at GREATER_EQUAL 0)
            math(EXPR d1 "${code} / 64")
            math(EXPR d2 "(${code} / 8) % 8")
            math(EXPR d3 "${code} % 8")
            string(REPLACE "${control}" "\\${d1}${d2}${d3}" text "${text}")
        endif()
    endforeach()
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(body "")
set(languages "")
foreach(_ts IN LISTS SOURCES)
    get_filename_component(name "${_ts}" NAME_WE)
    if(NOT name MATCHES "_([a-z][a-z])$")
        message(FATAL_ERROR "${_ts}: the file name does not end in a language code (core_sk.ts)")
    endif()
    set(language "${CMAKE_MATCH_1}")
    list(APPEND languages ${language})
    file(READ "${_ts}" ts)
    # Keys are hex so that the list holds no semicolons of the texts and sorts by bytes:
    # "/" after the context and "-" after the German sort before every hex digit, so a
    # shorter text sorts first, as std::string_view compares.
    set(keys "")
    set(count 0)
    set(position 0)
    while(TRUE)
        rtw_element("${ts}" context ${position} context)
        if(context_end LESS 0)
            break()
        endif()
        set(position ${context_end})
        rtw_element("${context}" name 0 contextName)
        if(contextName_end LESS 0)
            message(FATAL_ERROR "${_ts}: a context without a name")
        endif()
        rtw_xml_text("${contextName}" contextText)
        set(messagePosition ${contextName_end})
        while(TRUE)
            rtw_element("${context}" message ${messagePosition} message)
            if(message_end LESS 0)
                break()
            endif()
            set(messagePosition ${message_end})
            rtw_element("${message}" source 0 source)
            rtw_element("${message}" translation 0 translation)
            if(source_end LESS 0 OR translation_end LESS 0)
                message(FATAL_ERROR "${_ts}: a message in ${contextText} lacks source or translation")
            endif()
            # Unfinished, vanished and obsolete translations are not shown: the German is.
            if(translation_attributes MATCHES "type=" OR translation STREQUAL "")
                continue()
            endif()
            rtw_xml_text("${source}" germanText)
            rtw_xml_text("${translation}" translatedText)
            string(HEX "${contextText}" contextHex)
            string(HEX "${germanText}" germanHex)
            set(key "${contextHex}/${germanHex}")
            if("${key}-" IN_LIST keysSeen)
                message(FATAL_ERROR "${_ts}: \"${germanText}\" appears twice in ${contextText}")
            endif()
            list(APPEND keysSeen "${key}-")
            list(APPEND keys "${key}-${count}")
            rtw_cxx_literal("${contextText}" entry_${count}_context)
            rtw_cxx_literal("${germanText}" entry_${count}_german)
            rtw_cxx_literal("${translatedText}" entry_${count}_translation)
            math(EXPR count "${count} + 1")
        endwhile()
    endwhile()
    set(keysSeen "")
    list(SORT keys)
    get_filename_component(fileName "${_ts}" NAME)
    string(APPEND body "// ${fileName}\nconstexpr Entry k_${language}[] = {\n")
    foreach(key IN LISTS keys)
        string(REGEX REPLACE "^.*-" "" i "${key}")
        string(APPEND body "    {${entry_${i}_context},\n     ${entry_${i}_german},\n"
                           "     ${entry_${i}_translation}},\n")
    endforeach()
    if(count EQUAL 0)
        # An array must not be empty; a language without entries shows the German.
        string(APPEND body "    {\"\", \"\", \"\"},\n")
    endif()
    string(APPEND body "};\n\n")
endforeach()

set(lookup "")
foreach(language IN LISTS languages)
    string(APPEND lookup "    if (code == \"${language}\") {\n        return k_${language};\n    }\n")
endforeach()

set(content "// Written by cmake/CatalogueTable.cmake from the catalogues in translations/; do not edit.
#include \"text/CatalogueTable.h\"

namespace ${NAMESPACE} {
namespace {

using rtw::text::catalogue::Entry;

${body}} // namespace

std::span<const Entry> entries(std::string_view code) {
${lookup}    return {};
}

} // namespace ${NAMESPACE}
")
# Written only when it changed, so that an unchanged table compiles nothing again.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL content)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
