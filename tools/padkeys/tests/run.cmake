# cmake -DTOOL=PADKEYS -DCASE=DIR/NAME -DSTATUS=N -P run.cmake
# Runs padkeys on NAME.steps in a fresh directory (--dir) and fails unless it exits with status N,
# prints exactly NAME.out and writes exactly NAME.err (nothing when there is no such file) on
# standard error. In both files @DIR@ stands for that directory. NAME.files, when there is one,
# lists the files the run leaves there besides brimola.ini, one a line, sorted.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED TOOL OR NOT DEFINED CASE OR NOT DEFINED STATUS)
    message(FATAL_ERROR "usage: cmake -DTOOL=PADKEYS -DCASE=DIR/NAME -DSTATUS=N -P run.cmake")
endif()

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(tmp "$ENV{TMPDIR}")
else()
    set(tmp /tmp)
endif()
get_filename_component(name "${CASE}" NAME)
string(RANDOM LENGTH 12 suffix)
set(dir "${tmp}/padkeys-${name}-${suffix}")
file(MAKE_DIRECTORY "${dir}")
# The tool reports the directory as the system names it, links resolved.
file(REAL_PATH "${dir}" dir)

function(expected file out)
    set(text "")
    if(EXISTS "${file}")
        file(READ "${file}" text)
        string(REPLACE "@DIR@" "${dir}" text "${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
expected("${CASE}.out" want_out)
expected("${CASE}.err" want_err)

execute_process(COMMAND "${TOOL}" --dir "${dir}"
    INPUT_FILE "${CASE}.steps" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE left RELATIVE "${dir}" "${dir}/*")
list(REMOVE_ITEM left brimola.ini)
list(SORT left)
file(REMOVE_RECURSE "${dir}")

set(report "exit status ${status}\n--- stdout:\n${out}--- stderr:\n${err}")
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "expected exit status ${STATUS}; ${report}")
endif()
if(NOT out STREQUAL want_out)
    message(FATAL_ERROR "stdout is not ${CASE}.out:\n${want_out}${report}")
endif()
if(NOT err STREQUAL want_err)
    message(FATAL_ERROR "stderr is not ${CASE}.err:\n${want_err}${report}")
endif()
if(EXISTS "${CASE}.files")
    file(STRINGS "${CASE}.files" want_files)
    if(NOT left STREQUAL want_files)
        message(FATAL_ERROR "the run left [${left}], not [${want_files}] (${CASE}.files)")
    endif()
endif()
