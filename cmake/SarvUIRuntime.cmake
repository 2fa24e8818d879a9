# sarvui_deploy_runtime(<target>): places SarvUI.dll, the default skin theme
# (skins\theme1\) and the Arial stand-in font (font\Arial.ttf, with its
# licence) beside the target's executable after every build.
# SARVUI_SKINS_DIR, SARVUI_FONT_FILE and SARVUI_FONT_LICENCE name the files;
# the package config sets them to the installed copies.
function(sarvui_deploy_runtime target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SarvUI::SarvUI> $<TARGET_FILE_DIR:${target}>
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${SARVUI_SKINS_DIR}" $<TARGET_FILE_DIR:${target}>/skins
        COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>/font
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SARVUI_FONT_FILE}" $<TARGET_FILE_DIR:${target}>/font/Arial.ttf
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SARVUI_FONT_LICENCE}" $<TARGET_FILE_DIR:${target}>/font/
        VERBATIM)
endfunction()
