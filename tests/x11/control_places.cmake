# control_places, built beside the program, where tools/lib/x11.sh finds it;
# included by the tests and the benchmarks, which both drive the window.
if(NOT TARGET control_places)
  add_executable(control_places ${CMAKE_CURRENT_LIST_DIR}/control_places.cpp)
  target_link_libraries(control_places PRIVATE forms)
  target_precompile_headers(control_places REUSE_FROM ui)
  target_compile_definitions(control_places
                             PRIVATE QUILLMAR_FORM="${PROJECT_SOURCE_DIR}/window/Unit1.dfm")
  # It has no work for moc, which would only compile an empty file with the
  # precompiled header.
  set_target_properties(control_places PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR} AUTOMOC OFF)
endif()
