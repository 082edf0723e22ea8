# A build that gives the same bytes wherever and by whomever it is made (scripts/release.sh
# turns it on): the source and build folders do not reach the programs, neither through the
# debug information and the build id computed over it nor through file names in assertions.
# The dates come from SOURCE_DATE_EPOCH, which the release sets from the changelog: Qt's
# resource compiler and CPack read it.
option(RTW_REPRODUCIBLE "Keep the build's folders out of what it makes" OFF)
if(RTW_REPRODUCIBLE)
    # The build folder lies inside the source folder; the later, longer map wins there.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()
