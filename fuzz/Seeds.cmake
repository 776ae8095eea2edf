# Writes the seed corpora: the shipped files each parser reads, and the hand-made seeds of
# fuzz/seeds/<target>/. Run as cmake -DROOT=<source root> -DOUT=<folder> -P Seeds.cmake.
file(REMOVE_RECURSE ${OUT})

function(seed target)
  file(MAKE_DIRECTORY ${OUT}/${target})
  foreach(pattern ${ARGN})
    file(GLOB_RECURSE found ${ROOT}/${pattern})
    foreach(file ${found})
      file(RELATIVE_PATH name ${ROOT} ${file})
      string(REPLACE "/" "_" name ${name})
      configure_file(${file} ${OUT}/${target}/${name} COPYONLY)
    endforeach()
  endforeach()
endfunction()

seed(level_reader assets/levels/*.tmj)
seed(level_checks assets/levels/*.tmj)
seed(skeleton assets/skeletons/*.json)
seed(audio_recipe assets/audio/*.json)
seed(settings assets/settings.json)
seed(remote_config assets/remote_config.json)
foreach(target level_reader level_checks config_assets skeleton audio_recipe settings remote_config backend_reply
        driver_line server_bodies)
  seed(${target} fuzz/seeds/${target}/*)
endforeach()

# The configuration target's first byte picks the file it replaces (byte % 11, in the order of
# config_assets.cpp); "n" (110) is the first.
set(index 0)
foreach(name game sound target hero princess universe daily_reward library country achievement daily_quest)
  math(EXPR code "110 + ${index}")
  string(ASCII ${code} pick)
  file(READ ${ROOT}/assets/config/${name}.json text)
  file(WRITE ${OUT}/config_assets/${name}.json "${pick}${text}")
  math(EXPR index "${index} + 1")
endforeach()
