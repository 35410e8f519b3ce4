# cmake -DTS=<.ts> -DQM=<.qm> -DSOURCES=<folder> -DLUPDATE=<lupdate> -DLRELEASE=<lrelease>
#       -DWORK=<scratch folder> -P CheckTranslations.cmake
# Fails when the translation file is not what the sources ask for: a text
# of the sources that it misses (lupdate, run into a copy, changes it), an
# entry left unfinished or kept for a text the sources no longer have, a
# translation that loses or adds a placeholder (%1, %2, ...), or a
# compiled file beside it that is not what lrelease makes of it.
if(NOT EXISTS "${LUPDATE}" OR NOT EXISTS "${LRELEASE}")
  message(FATAL_ERROR "lupdate and lrelease are missing: tools/install-deps.sh installs qt6-l10n-tools")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(ts_name ${TS} NAME)
get_filename_component(qm_name ${QM} NAME)
set(copy ${WORK}/${ts_name})
file(COPY_FILE ${TS} ${copy})

set(failures)
# The same options as the file was made with: no source locations, which
# would change at every edit of a source.
execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCES} -ts ${copy}
  RESULT_VARIABLE lupdate_result OUTPUT_VARIABLE lupdate_output ERROR_VARIABLE lupdate_output)
if(NOT lupdate_result EQUAL 0)
  list(APPEND failures "lupdate failed: ${lupdate_output}")
endif()
file(READ ${TS} kept)
file(READ ${copy} updated)
if(NOT kept STREQUAL updated)
  list(APPEND failures "the sources hold texts that ${ts_name} does not, or the other way round: run lupdate -locations none ${SOURCES} -ts ${TS} and translate what it marks")
endif()
foreach(state unfinished obsolete vanished)
  if(kept MATCHES "type=\"${state}\"")
    list(APPEND failures "${ts_name} has an entry of type \"${state}\"")
  endif()
endforeach()

# Sources and translations are escaped XML: neither holds a "<". A ";"
# would part a CMake list.
string(REPLACE ";" "," listed "${kept}")
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*<translation>[^<]*</translation>" messages "${listed}")
foreach(message IN LISTS messages)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${message}")
  string(REGEX REPLACE ".*<translation>([^<]*)</translation>" "\\1" translation "${message}")
  string(REGEX MATCHALL "%[1-9]" source_places "${source}")
  string(REGEX MATCHALL "%[1-9]" translation_places "${translation}")
  list(SORT source_places)
  list(SORT translation_places)
  if(NOT source_places STREQUAL translation_places)
    list(APPEND failures "the placeholders differ: \"${source}\" / \"${translation}\"")
  endif()
endforeach()

execute_process(COMMAND ${LRELEASE} -silent ${TS} -qm ${WORK}/${qm_name}
  RESULT_VARIABLE lrelease_result OUTPUT_VARIABLE lrelease_output ERROR_VARIABLE lrelease_output)
if(NOT lrelease_result EQUAL 0)
  list(APPEND failures "lrelease failed: ${lrelease_output}")
else()
  file(SHA256 ${QM} kept_qm)
  file(SHA256 ${WORK}/${qm_name} made_qm)
  if(NOT kept_qm STREQUAL made_qm)
    list(APPEND failures "${qm_name} is not what lrelease makes of ${ts_name}: run lrelease ${TS} -qm ${QM}")
  endif()
endif()

if(failures)
  list(JOIN failures "\n" said)
  message(FATAL_ERROR "${said}")
endif()
list(LENGTH messages count)
message(STATUS "${ts_name}: ${count} translations checked")
