# Startup identifiers for launched applications: X11 startup notification and Wayland's
# xdg_activation_v1, behind LaunchActivation.
target_sources(velmora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LaunchActivation.cpp ${CMAKE_CURRENT_LIST_DIR}/LaunchActivation.h
  ${CMAKE_CURRENT_LIST_DIR}/LaunchContext.cpp ${CMAKE_CURRENT_LIST_DIR}/LaunchContext.h
)
target_link_libraries(velmora_platform PUBLIC Qt6::Gui)

if(TARGET PkgConfig::X11)
  target_sources(velmora_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LaunchActivationX11.cpp)
endif()

find_package(Qt6 COMPONENTS WaylandClient)
find_package(PkgConfig REQUIRED)
pkg_check_modules(WAYLAND_PROTOCOLS wayland-protocols)
if(TARGET Qt6::WaylandClient AND WAYLAND_PROTOCOLS_FOUND)
  pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
  qt6_generate_wayland_protocol_client_sources(velmora_platform FILES
    ${WAYLAND_PROTOCOLS_DIR}/staging/xdg-activation/xdg-activation-v1.xml)
  target_sources(velmora_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LaunchActivationWayland.cpp)
  target_link_libraries(velmora_platform PRIVATE Qt6::WaylandClient Qt6::GuiPrivate)
else()
  message(STATUS "Qt Wayland client or wayland-protocols missing: no xdg_activation tokens")
  target_sources(velmora_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LaunchActivationNoWayland.cpp)
endif()
if(NOT TARGET PkgConfig::X11)
  target_sources(velmora_platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LaunchActivationNoX11.cpp)
endif()

# The desktop's own shortcut settings: who owns a key, and how to bind `velmora --toggle`.
target_sources(velmora_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DesktopShortcuts.cpp ${CMAKE_CURRENT_LIST_DIR}/DesktopShortcuts.h)
target_link_libraries(velmora_platform PRIVATE PkgConfig::GIO)
