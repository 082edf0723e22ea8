# rtwprog.exe's Windows parts, included by src/ui/CMakeLists.txt: a window program (no
# console) with its icon, version and manifest, and the resources Windows lacks.

set(RTW_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(RTW_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/rtwprog.manifest)
configure_file(${RTW_PACKAGING_DIR}/windows/rtwprog.manifest ${RTW_MANIFEST} @ONLY)
configure_file(${RTW_PACKAGING_DIR}/windows/rtwprog.rc.in ${CMAKE_CURRENT_BINARY_DIR}/rtwprog.rc
               @ONLY)
target_sources(rtwprog PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/rtwprog.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/rtwprog.rc PROPERTIES
                            OBJECT_DEPENDS "${RTW_MANIFEST};${RTW_PACKAGING_DIR}/windows/rtwprog.ico")
set_target_properties(rtwprog PROPERTIES WIN32_EXECUTABLE ON)

# What Windows lacks, carried by the library as resources: Liberation Sans, the family the
# window is laid out and tested with (Debian's fonts-liberation2, SIL Open Font License; the
# downloads ship its licence), regular and bold (the buttons' captions are bold), and Qt's
# texts for its own dialogs in the window's languages (Debian's qt6-translations-l10n, of
# the host Qt's version, which is this Qt's).
find_path(RTW_FONT_DIR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT RTW_FONT_DIR OR NOT EXISTS ${RTW_FONT_DIR}/LiberationSans-Bold.ttf)
    message(FATAL_ERROR "Liberation Sans is missing: install fonts-liberation2 "
                        "(RTW_WITH_WINDOWS=1 scripts/deps.sh) or set RTW_FONT_DIR")
endif()
find_path(RTW_QT_TRANSLATIONS_DIR qtbase_sk.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT RTW_QT_TRANSLATIONS_DIR)
    message(FATAL_ERROR "Qt's texts (qtbase_de/en/sk.qm) are missing: install qt6-translations-l10n "
                        "(scripts/deps.sh) or set RTW_QT_TRANSLATIONS_DIR")
endif()
# Qt's catalogue of every language the programs speak (src/text/languages.txt).
set(RTW_QT_CATALOGUE_ENTRIES "")
foreach(language IN LISTS RTW_LANGUAGES)
    string(APPEND RTW_QT_CATALOGUE_ENTRIES
           "    <file alias=\"qtbase_${language}.qm\">${RTW_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm</file>\n")
endforeach()
configure_file(${RTW_PACKAGING_DIR}/windows/rtwprog-windows.qrc.in
               ${CMAKE_CURRENT_BINARY_DIR}/rtwprog_windows.qrc @ONLY)
qt_add_resources(rtw_windows_resources ${CMAKE_CURRENT_BINARY_DIR}/rtwprog_windows.qrc)
# EmbeddedResourcesWin.cpp, which names them for the linker, is among the sources already.
target_sources(rtw_ui PRIVATE ${rtw_windows_resources})
target_compile_definitions(rtw_ui PRIVATE RTW_EMBEDDED_RESOURCES)
