# Settings that are fixed when the game is built: cmake -DNAME=value.

set(ORBIVANE_PASS_PHRASE "ring&vane" CACHE STRING
    "Keys the cipher of saves and data files. Changing it makes existing saves unreadable.")
set(ORBIVANE_SUPPORT_MAIL "support@orbivane.example" CACHE STRING "Where support mail goes")
set(ORBIVANE_SITE_URL "https://orbivane.example" CACHE STRING "The game's web site")
set(ORBIVANE_PRIVACY_URL "https://orbivane.example/privacy" CACHE STRING "The privacy policy")
set(ORBIVANE_SOCIAL_URL "https://social.example/orbivane" CACHE STRING "The players' community")
set(ORBIVANE_SOCIAL_URL_RU "https://social.example/orbivane-ru" CACHE STRING
    "The community of players who speak Russian")
set(ORBIVANE_STORE_URL_DESKTOP "https://store.example/desktop/orbivane" CACHE STRING
    "Where the game is rated on desktop computers")
set(ORBIVANE_STORE_URL_ANDROID "https://store.example/android/orbivane" CACHE STRING
    "Where the game is rated on Android")
set(ORBIVANE_STORE_URL_IOS "https://store.example/ios/orbivane" CACHE STRING
    "Where the game is rated on iOS")

set(ORBIVANE_ACCOUNT_URL "" CACHE STRING
    "The account service, ending in /1/. Without one the game keeps no accounts.")
set(ORBIVANE_APPLICATION_ID "orbivane-second-class-post-0000000000001" CACHE STRING
    "Names this game to the account service")
set(ORBIVANE_REST_KEY "orbivane-public-client-key-0000000000001" CACHE STRING
    "Lets this build talk to the account service; it opens no account")
set(ORBIVANE_PACKAGE_ID "com.brindleworks.Farhollow" CACHE STRING "The game's identifier on Android")
set(ORBIVANE_ATTRIBUTION_KEY "" CACHE STRING "The developer key of an attribution service")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSettings.hpp.in"
               "${PROJECT_BINARY_DIR}/generated/BuildSettings.hpp" @ONLY)
