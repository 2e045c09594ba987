# jox_export_folder(TARGET FOLDER): the target and whoever links it include its headers as
# "FOLDER/name.h", and nothing else of the source tree. The include folder the target gives is
# one of its own in the build, holding only a link named FOLDER to the source folder, so that
# a lower layer including a higher one's header fails to build rather than tying the two.
function(jox_export_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
