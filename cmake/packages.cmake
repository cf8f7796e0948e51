include_guard(GLOBAL)

set(BRELLIK_LEVELS_DIR ${PROJECT_BINARY_DIR}/levels CACHE PATH "Where the packages go")
option(BRELLIK_BAKE "Bake the packages; off, those that another build left in BRELLIK_LEVELS_DIR are used" ON)

# Each pack uses every core, so a second one only fills the gaps.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS pack=2)
add_custom_target(packages ALL)

# brellik_bake(OUTPUT file ART dir [SHARED dir] [BORROW dir] [DEPENDS file...] JOB argument...)
# Runs pack on the folders whenever something in them changes.
function(brellik_bake)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;ART;SHARED;BORROW" "DEPENDS;JOB")
  set(options)
  set(sources)
  foreach(role ART SHARED BORROW)
    if(arg_${role})
      get_filename_component(folder ${arg_${role}} ABSOLUTE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/*.abc ${folder}/*.sox)
      list(APPEND sources ${found})
      # A package quotes its sources' paths, which should not depend on where the project lies.
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
      string(TOLOWER --${role} option)
      list(APPEND options ${option} ${folder})
    endif()
  endforeach()

  # The list changes when a source is deleted, which no other date would show.
  cmake_path(GET arg_OUTPUT FILENAME file)
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${file}.sources)
  file(GENERATE OUTPUT ${listing} CONTENT "${sources}")

  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND pack ${options} ${arg_JOB}
    DEPENDS pack ${sources} ${listing} ${arg_DEPENDS} ${PROJECT_SOURCE_DIR}/tools/pack/bake-sound
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking ${file}"
    JOB_POOL pack
    VERBATIM)
endfunction()

# brellik_add_package(NAME room_10 FILE Room-Brellik-10.pack ART dir [more arguments of brellik_bake])
# Bakes the folders into BRELLIK_LEVELS_DIR/FILE, as the target package_NAME and as part of `packages`.
function(brellik_add_package)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;FILE" "")
  if(NOT BRELLIK_BAKE)
    add_custom_target(package_${arg_NAME})
    return()
  endif()
  set(output ${BRELLIK_LEVELS_DIR}/${arg_FILE})
  brellik_bake(${arg_UNPARSED_ARGUMENTS} OUTPUT ${output} JOB --name ${arg_NAME} --out ${output})
  add_custom_target(package_${arg_NAME} DEPENDS ${output})
  add_dependencies(packages package_${arg_NAME})
endfunction()
