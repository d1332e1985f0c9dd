# Writes OUTPUT, a header defining THRONGS_VERSION: NUMBER and the commit the tree is at
# ("0.1.0+1a2b3c4d5e6f", "-dirty" with changes not committed), or NUMBER alone outside a
# git checkout. A match recording names the version it was made by, so the commit tells
# builds apart. The file is rewritten only when the text changes, so nothing rebuilds for
# nothing.
execute_process(
    COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12 --exclude=*
    OUTPUT_VARIABLE commit
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE failed)
set(version "${NUMBER}")
if(NOT failed AND commit)
    set(version "${NUMBER}+${commit}")
endif()
set(text "#pragma once\n#define THRONGS_VERSION \"${version}\"\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
