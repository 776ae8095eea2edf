# The unity build (docs/building.md): each target compiles its sources in batches of
# BRIMVALE_UNITY_BATCH, one translation unit per batch, since most of a file's compile time is the
# headers it shares with its neighbours. Included by the game's build and by the fuzz build.
#
# A file whose file-local names (anonymous namespace, `using` at file scope) clash with a
# neighbour's in the same batch compiles on its own instead: it is listed below, relative to the
# source root, rather than renamed, so that the files read as they would without batching.
option(BRIMVALE_UNITY_BUILD "Compile each target's sources in batches" ON)
set(BRIMVALE_UNITY_BATCH 8 CACHE STRING "Sources per batch of the unity build")

set(brimvale_unity_alone
  app/scenes/EventPopupTemplates.cpp
  app/scenes/QuestPopupTemplates.cpp
  app/scenes/SocialPopupTemplates.cpp
  app/scenes/WinPopupTemplates.cpp
  server/api/EventIntake.cpp
  server/api/RequestBody.cpp
  server/storage/SqliteStorage.cpp
  src/engine/physics/Rigidbody2D.cpp
  # Compiled into the engine and the server alike: on its own, the linker takes one copy of it.
  src/engine/json/StrictJson.cpp
  src/engine/skeleton/SkeletonLoader.cpp
  src/game/level/hero/HeroAttack.cpp
  src/game/level/hero/HeroItem.cpp
  tests/engine/render/OffscreenBlendTest.cpp
  tests/engine/skeleton/ShippedSkeletonsTest.cpp
  tests/game/daily/DailyQuestsTest.cpp
  tests/game/daily/DailyRewardDaysTest.cpp
  tests/game/daily/LuckySpinTest.cpp
  tests/game/event/EventBoardTest.cpp
  tests/game/shell/SoundControllerTest.cpp
  tests/server/DashboardTest.cpp
  tests/server/IntakeTest.cpp
  tests/tools/LevelSolverTest.cpp
  tools/levels/lib/LevelModel.cpp
  tools/levels/lib/Play.cpp
)

# Call once, before the targets, with the source root.
function(brimvale_unity_build root)
  if(NOT BRIMVALE_UNITY_BUILD)
    return()
  endif()
  set(CMAKE_UNITY_BUILD ON PARENT_SCOPE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${BRIMVALE_UNITY_BATCH} PARENT_SCOPE)
  # gcc warns of a class in an anonymous namespace used as a base in another file, meaning a
  # header; in a batch the "other file" is a source file of the batch (a test fixture and its
  # TEST_F), where the warning says nothing.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
  foreach(file ${brimvale_unity_alone})
    set_source_files_properties(${root}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()
