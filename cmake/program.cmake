# Gives an executable the manifest and a version resource that names it.
function(add_program_identity target)
    set(PROGRAM_NAME ${target})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_identity.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/identity.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/program.manifest)
endfunction()

# Compiles the images of `folder`, which its resources.rc lists, into an executable.
function(add_program_images target folder)
    file(GLOB images ${folder}/*.ico ${folder}/*.bmp)
    target_sources(${target} PRIVATE ${folder}/resources.rc)
    set_source_files_properties(${folder}/resources.rc PROPERTIES OBJECT_DEPENDS "${images}")
endfunction()

# One of the shipped programs: main.cpp and res/ of the current folder, around a library with all the rest.
function(add_program name library)
    add_executable(${name} WIN32 main.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_program_identity(${name})
    add_program_images(${name} ${CMAKE_CURRENT_SOURCE_DIR}/res)
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()
