# Test sources compiled a few at a time. A test source alone costs about four seconds of compiling, nearly all of
# it instantiating and generating what every test uses (QTest's comparisons, the string builders, the drivers'
# helpers); a batch of sources does that once. Each source stays whole and apart from the others in its batch: it
# is included inside a namespace of its own, so that the helpers and constants test files name alike never meet,
# and the headers it reads are included before, at global scope, where they belong.
#
# A source that must put something at global scope or in another namespace (a metatype, a QTest::toString, a
# definition in the program's namespace) is compiled on its own, as is every source when KELVANE_TEST_BATCH is 1.

set(KELVANE_TEST_BATCH 8 CACHE STRING "Test sources compiled together in one unit (1: each on its own)")

# Adds the sources to the program: batched where they can be, on their own where not.
function(kelvane_batch_test_sources program)
    foreach(source IN LISTS ARGN)
        set(alone TRUE)
        if(KELVANE_TEST_BATCH GREATER 1 AND source MATCHES "\\.cpp$")
            file(READ ${source} text)
            if(NOT text MATCHES "(^|\n)(namespace (kelvane|QTest)|template *<>|extern |int main)|Q_DECLARE_METATYPE")
                set(alone FALSE)
            endif()
        endif()
        if(alone)
            target_sources(${program} PRIVATE ${source})
        else()
            # Still a source of the program, for moc and for editors, but compiled through its batch. A changed
            # source makes CMake write the batches again (its includes may have changed).
            target_sources(${program} PRIVATE ${source})
            set_source_files_properties(${source} TARGET_DIRECTORY ${program} PROPERTIES HEADER_FILE_ONLY ON)
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
            set_property(GLOBAL APPEND PROPERTY KELVANE_BATCHED_${program} ${source})
        endif()
    endforeach()
endfunction()

# Writes the program's batches and adds them to it; call once every test has been added.
function(kelvane_write_test_batches program)
    get_property(sources GLOBAL PROPERTY KELVANE_BATCHED_${program})
    list(LENGTH sources count)
    set(batch 0)
    set(index 0)
    while(index LESS count)
        set(includes "")
        set(bodies "")
        foreach(step RANGE 1 ${KELVANE_TEST_BATCH})
            if(NOT index LESS count)
                break()
            endif()
            list(GET sources ${index} source)
            math(EXPR index "${index} + 1")
            file(STRINGS ${source} lines REGEX "^#include ")
            get_filename_component(folder ${source} DIRECTORY)
            foreach(line IN LISTS lines)
                if(line MATCHES "\\.moc\"")
                    continue()
                endif()
                # A header beside the source is named from the tests folder, where the batch finds it.
                if(line MATCHES "^#include \"([^\"]+)\"")
                    set(beside ${folder}/${CMAKE_MATCH_1})
                    if(EXISTS ${beside})
                        file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR}/tests ${beside})
                        set(line "#include \"${header}\"")
                    endif()
                endif()
                list(APPEND includes "${line}")
            endforeach()
            get_filename_component(stem ${source} NAME_WE)
            # Named from the tests folder, which is on the include path: the batch reads alike in every checkout,
            # so that ccache shares its result between them.
            file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/tests ${source})
            string(APPEND bodies "namespace kelvane_batched_${stem} {\n#include \"${name}\"\n}\n")
        endforeach()
        list(REMOVE_DUPLICATES includes)
        list(JOIN includes "\n" includes)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${program}_${batch}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "// Written by CMake (tests/TestBatches.cmake).\n${includes}\n${bodies}" @ONLY)
        target_sources(${program} PRIVATE ${file})
        set_source_files_properties(${file} PROPERTIES SKIP_AUTOGEN ON)
        math(EXPR batch "${batch} + 1")
    endwhile()
endfunction()
