# Settings that are fixed when the game is built: cmake -DNAME=value.

set(ORBIVANE_PASS_PHRASE "ring&vane" CACHE STRING
    "Keys the cipher of saves and data files. Changing it makes existing saves unreadable.")
set(ORBIVANE_SUPPORT_MAIL "support@orbivane.example" CACHE STRING "Where support mail goes")
set(ORBIVANE_SITE_URL "https://orbivane.example" CACHE STRING "The game's web site")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp" @ONLY)
