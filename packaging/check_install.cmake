# cmake -DBUILD=... -DPREFIX=... -DWITH_WINDOWS=0|1 -DWITH_TRANSLATIONS=0|1 -P check_install.cmake
#
# Installs the build into a scratch prefix and checks the layout an
# installed program depends on: programs in bin/, tables (and voices and
# translations) in
# share/velmora/, and velmora started from an empty folder finding its
# tables there and nowhere else.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/velmora share/velmora/trainss.dat share/man/man6/velmora.6.gz
    share/doc/velmora/copyright share/doc/velmora/changelog.gz)
if(WITH_WINDOWS)
  list(APPEND expected bin/zandor bin/train share/man/man6/zandor.6.gz share/man/man6/train.6.gz
       share/applications/org.velmora.Zandor.desktop share/applications/org.velmora.Train.desktop
       share/metainfo/org.velmora.Zandor.metainfo.xml share/metainfo/org.velmora.Train.metainfo.xml)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.velmora.Zandor.png
         share/icons/hicolor/${size}x${size}/apps/org.velmora.Train.png)
  endforeach()
endif()
if(WITH_TRANSLATIONS)
  list(APPEND expected share/velmora/translations/velmora_en.qm)
endif()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/bin/trainss.dat)
  message(FATAL_ERROR "the tables belong in share/velmora, not bin/")
endif()

set(empty ${PREFIX}/empty-folder)
file(MAKE_DIRECTORY ${empty})
execute_process(COMMAND ${PREFIX}/bin/velmora complete 123m456p789s555mEE
                WORKING_DIRECTORY ${empty}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "complete\n")
  message(FATAL_ERROR "installed velmora in an empty folder: status ${status}, \"${out}\" ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
