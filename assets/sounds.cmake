# Sound effects and music, synthesised by tools/synth into ${MIRABECK_ASSETS_DIR}/resources/audio/sfx and
# .../bgm. The list of names must match what the synthesiser writes.
if(TARGET mirabeck_synth)
  set(sound_dir ${MIRABECK_ASSETS_DIR}/resources/audio)
  set(sound_outputs)
  foreach(name pop pickcolor colorpageselect levelselect levelpageselect toggle popup_open popup_close fill
               pick drop stick gulp rustle apple_pop plop splash grow bark_low bark_high chomp ding_low ding_high
               yay shutter stamp scoop slurp scribble puff balloon_pop whoosh twinkle tada)
    list(APPEND sound_outputs ${sound_dir}/sfx/${name}.wav)
  endforeach()
  foreach(name bg_kids_menu bg_kids_gameplay)
    list(APPEND sound_outputs ${sound_dir}/bgm/${name}.wav)
  endforeach()
  add_custom_command(OUTPUT ${sound_outputs}
    COMMAND mirabeck_synth ${sound_dir}
    DEPENDS mirabeck_synth
    COMMENT "Synthesising sounds and music")
  add_custom_target(sounds DEPENDS ${sound_outputs})
  add_dependencies(assets sounds)
endif()
