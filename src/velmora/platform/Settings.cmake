# The login item (XDG autostart entry), used by the settings window and the onboarding.
target_sources(velmora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LoginItem.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginItem.h
)
# Whether the desktop asks for animations (GNOME through GSettings, KDE's kdeglobals).
target_sources(velmora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MotionPreference.cpp ${CMAKE_CURRENT_LIST_DIR}/MotionPreference.h
)
target_link_libraries(velmora_platform PRIVATE PkgConfig::GIO)
