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

if(NOT OUTPUT OR NOT SOURCES)
    message(FATAL_ERROR "CatalogueTable.cmake needs OUTPUT and SOURCES")
endif()
if(NOT NAMESPACE)
    # The tests build tables of their own beside the program's.
    set(NAMESPACE rtw::text::catalogue)
endif()

# The bytes of one code point in UTF-8.
function(rtw_utf8_of code out)
    if(code LESS 1 OR code GREATER 1114111)
        message(FATAL_ERROR "${_ts}: character reference &#${code}; is out of range")
    endif()
    if(code LESS 128)
        set(bytes ${code})
    elseif(code LESS 2048)
        math(EXPR b1 "192 + (${code} >> 6)")
        math(EXPR b2 "128 + (${code} & 63)")
        set(bytes ${b1} ${b2})
    elseif(code LESS 65536)
        math(EXPR b1 "224 + (${code} >> 12)")
        math(EXPR b2 "128 + ((${code} >> 6) & 63)")
        math(EXPR b3 "128 + (${code} & 63)")
        set(bytes ${b1} ${b2} ${b3})
    else()
        math(EXPR b1 "240 + (${code} >> 18)")
        math(EXPR b2 "128 + ((${code} >> 12) & 63)")
        math(EXPR b3 "128 + ((${code} >> 6) & 63)")
        math(EXPR b4 "128 + (${code} & 63)")
        set(bytes ${b1} ${b2} ${b3} ${b4})
    endif()
    string(ASCII ${bytes} text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The text an XML element holds: entities and character references replaced. "&amp;" goes
# last, so that "&amp;lt;" stays "&lt;".
function(rtw_xml_text xml out)
    set(text "${xml}")
    while(text MATCHES "&#(x[0-9A-Fa-f]+|[0-9]+);")
        set(ref "${CMAKE_MATCH_1}")
        if(ref MATCHES "^x(.*)$")
            math(EXPR code "0x${CMAKE_MATCH_1}")
        else()
            math(EXPR code "${ref}")
        endif()
        rtw_utf8_of(${code} bytes)
        string(REPLACE "&#${ref};" "${bytes}" text "${text}")
    endwhile()
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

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

# The part of text between the first <tag ...> (or <tag>) at or after from and its
# </tag>; empty when the element is empty (<tag/>). Sets <out>_attributes to what the
# opening tag holds and <out>_end to the position after the element, -1 when none is found.
function(rtw_element text tag from out)
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(REGEX MATCH "<${tag}( [^>]*)?/?>" open "${rest}")
    if(open STREQUAL "")
        set(${out}_end -1 PARENT_SCOPE)
        return()
    endif()
    string(FIND "${rest}" "${open}" start)
    string(LENGTH "${open}" openLength)
    set(attributes "${CMAKE_MATCH_1}")
    if(open MATCHES "/>$")
        set(content "")
        math(EXPR end "${from} + ${start} + ${openLength}")
    else()
        math(EXPR contentStart "${start} + ${openLength}")
        string(SUBSTRING "${rest}" ${contentStart} -1 afterOpen)
        string(FIND "${afterOpen}" "</${tag}>" close)
        if(close LESS 0)
            message(FATAL_ERROR "${_ts}: <${tag}> is not closed")
        endif()
        string(SUBSTRING "${afterOpen}" 0 ${close} content)
        string(LENGTH "</${tag}>" closeLength)
        math(EXPR end "${from} + ${contentStart} + ${close} + ${closeLength}")
    endif()
    set(${out} "${content}" PARENT_SCOPE)
    set(${out}_attributes "${attributes}" PARENT_SCOPE)
    set(${out}_end ${end} PARENT_SCOPE)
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
