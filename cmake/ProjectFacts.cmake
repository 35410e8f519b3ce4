# Who publishes the program, and under which licence.
set(QUARVEL_PUBLISHER "Quarvel")
set(QUARVEL_LICENCE "GPL-3.0-or-later")
# The id of the desktop files, and the name of the program icon.
set(QUARVEL_APP_ID io.github.quarvel.Quarvel)
# The sample skins the build draws beside the program.
set(QUARVEL_SAMPLE_SKINS Classic Ocean Forest Sunset Ivory)
# These facts, and the version, for the code: project/facts.h.
list(JOIN QUARVEL_SAMPLE_SKINS "\", \"" quarvel_sample_skins_c)
set(quarvel_sample_skins_c "\"${quarvel_sample_skins_c}\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/project_facts.h.in ${PROJECT_BINARY_DIR}/generated/project/facts.h @ONLY)
add_library(quarvel_project_facts INTERFACE)
target_include_directories(quarvel_project_facts INTERFACE ${PROJECT_BINARY_DIR}/generated)
