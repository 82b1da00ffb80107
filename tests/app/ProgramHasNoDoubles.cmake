# The shipped program must not carry the stand-ins that record instead of acting: run with
# -DNM=<nm> -DPROGRAM=<kelvane>.
execute_process(COMMAND "${NM}" -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
foreach(double RecordingMessages RecordingClipboard RecordingBrowser FixedFolders FakeSystem InstallRecordingDesktop)
    string(FIND "${symbols}" "kelvane::${double}" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${PROGRAM} contains kelvane::${double}")
    endif()
endforeach()
message(STATUS "no test double in ${PROGRAM}")
