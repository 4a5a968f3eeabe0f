# Installing the program. The Debian package (debian/) adds the manual page, the menu entry
# and the AppStream metadata through debhelper, and marks the settings file in /etc a conffile.
#
# The program and the files it reads from its own folder live together in lib/zeigerdiplom/;
# bin/zeigerdiplom is a link to it, and the program finds its files beside its real location.

set(ZD_APP_ID example.velmstift.Zeigerdiplom)
set(ZD_PROGRAM_DIR lib/zeigerdiplom)

install(TARGETS zeigerdiplom RUNTIME DESTINATION ${ZD_PROGRAM_DIR})
install(FILES ${ZD_BESIDE_PROGRAM} DESTINATION ${ZD_PROGRAM_DIR})
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${ZD_PROGRAM_DIR}/zeigerdiplom \"\${bin}/zeigerdiplom\" SYMBOLIC)
")

# The icon of the menu entry at the usual sizes.
set(ZD_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ZD_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(ZD_ICON_PNGS)
foreach(size IN LISTS ZD_ICON_SIZES)
    set(png ${ZD_ICON_DIR}/${size}/${ZD_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZD_ICON_DIR}/${size}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${ZD_TOOL_RUNTIME}
                $<TARGET_FILE:zeigerdiplom-render> ${CMAKE_CURRENT_SOURCE_DIR}/assets/mouse.svg ${png} ${size} ${size}
        DEPENDS zeigerdiplom-render assets/mouse.svg
        VERBATIM)
    list(APPEND ZD_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zeigerdiplom-icons ALL DEPENDS ${ZD_ICON_PNGS})
install(FILES assets/mouse.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${ZD_APP_ID}.svg)

# The settings for every account, beneath each account's own: only comments at first, every key
# with its meaning and form, for an administrator to fill. It belongs in /etc when the program
# is installed under /usr, as Debian has it, and under the prefix elsewhere. file(INSTALL) puts
# DESTDIR in front by itself.
install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        set(etc /etc)
    else()
        set(etc \"\${CMAKE_INSTALL_PREFIX}/etc\")
    endif()
    file(INSTALL \"${CMAKE_CURRENT_SOURCE_DIR}/packaging/Zeigerdiplom.conf\"
         DESTINATION \"\${etc}/xdg/Zeigerdiplom\"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")
