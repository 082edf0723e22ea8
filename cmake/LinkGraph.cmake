# The libraries' link graph, written at generate time to <build>/link-graph.txt, one arrow per
# line ("config -> text"), and printed by the target `link-graph`. The architecture test
# checks it against the layers docs/architecture.md states.
set(RTW_GRAPH_TARGETS rtw_text rtw_wire rtw_system rtw_config rtw_image rtw_link rtw_protocol
                      rtw_settings rtw_sim rtw_ui rtw_cli rtwprog rtwctl)

# rtw_<folder> is the library of src/<folder>, rtw_cli that of tools/rtwctl (cli); the
# window's executable belongs to ui, rtwctl to cli.
function(rtw_graph_name target out)
    if(target STREQUAL "rtwprog")
        set(${out} ui PARENT_SCOPE)
    elseif(target STREQUAL "rtwctl")
        set(${out} cli PARENT_SCOPE)
    else()
        string(REGEX REPLACE "^rtw_" "" name "${target}")
        set(${out} ${name} PARENT_SCOPE)
    endif()
endfunction()

function(rtw_write_link_graph file)
    set(lines "")
    foreach(target IN LISTS RTW_GRAPH_TARGETS)
        if(NOT TARGET ${target})
            continue()
        endif()
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(deps ${target} LINK_LIBRARIES)
        endif()
        if(NOT deps)
            continue()
        endif()
        rtw_graph_name(${target} from)
        foreach(dep IN LISTS deps)
            if(dep IN_LIST RTW_GRAPH_TARGETS)
                rtw_graph_name(${dep} to)
                if(NOT from STREQUAL to)
                    list(APPEND lines "${from} -> ${to}")
                endif()
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES lines)
    list(SORT lines)
    list(JOIN lines "\n" text)
    file(WRITE ${file} "${text}\n")
endfunction()

# Called at the end of the top-level list, once every target exists.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL rtw_write_link_graph
               ${PROJECT_BINARY_DIR}/link-graph.txt)
add_custom_target(link-graph COMMAND ${CMAKE_COMMAND} -E cat ${PROJECT_BINARY_DIR}/link-graph.txt
                  VERBATIM)
if(NOT RTW_FUZZ AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME architecture_layers
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/architecture/check_layers.sh
                     ${PROJECT_SOURCE_DIR}/docs/architecture.md ${PROJECT_BINARY_DIR}/link-graph.txt
                     ${PROJECT_SOURCE_DIR})
    # Platform code only in the platform's files; and both checks refuse trees that break them.
    add_test(NAME architecture_platform
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/architecture/check_platform.sh
                     ${PROJECT_SOURCE_DIR}/docs/architecture.md ${PROJECT_SOURCE_DIR})
    add_test(NAME architecture_checks_refuse
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/architecture/self_test.sh
                     ${PROJECT_SOURCE_DIR}/docs/architecture.md)
endif()
