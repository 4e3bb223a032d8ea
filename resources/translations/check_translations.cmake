# Runs lupdate over the window sources into a copy of the .ts and fails when
# a text is left without a translation: a new or changed text (unfinished),
# or one the .ts lacks altogether (lupdate adds it unfinished too).
#
#   cmake -DLUPDATE=… -DTS_FILE=… -DSOURCES=list -DWORK=folder -DINCLUDES=a;b -P check_translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS_FILE} ${copy})
set(include_options)
foreach(folder ${INCLUDES})
  list(APPEND include_options -I${folder})
endforeach()
execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete -silent ${include_options} @${SOURCES} -ts ${copy}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${errors}")
endif()
file(READ ${copy} ts)
# One <message> per text (<message numerus="yes"> for one with plural
# forms); the untranslated ones carry type="unfinished".
string(REGEX MATCHALL "<message[^>]*>[^<]*<source>[^<]*</source>[^<]*<translation type=\"unfinished\"" missing "${ts}")
list(LENGTH missing count)
if(count GREATER 0)
  set(report "")
  foreach(entry ${missing})
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND report "\n  ${source}")
  endforeach()
  message(FATAL_ERROR "${count} window text(s) without an English translation in ${name} "
                      "(./run translations, then translate them):${report}")
endif()
message(STATUS "every window text has its English translation")
