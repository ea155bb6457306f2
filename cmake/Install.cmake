# `cmake --install`: the game and its resources side by side in one folder, and a link in bin/.
# The links are relative, so the installed tree can be moved.

set(home lib/orbivane)
install(TARGETS orbivane DESTINATION ${home})
install(TARGETS orbivane-accounts DESTINATION bin)
install(DIRECTORY "${ORBIVANE_RESOURCE_DIR}" DESTINATION ${home} PATTERN ".*" EXCLUDE)

file(CREATE_LINK "../${home}/orbivane" "${PROJECT_BINARY_DIR}/orbivane-link" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/orbivane-link" DESTINATION bin RENAME orbivane)

install(FILES packaging/orbivane.desktop DESTINATION share/applications)
install(FILES "${ORBIVANE_RESOURCE_DIR}/GameResources/icon.png"
    DESTINATION share/icons/hicolor/256x256/apps RENAME orbivane.png)
install(FILES README.md DESTINATION share/doc/orbivane)
install(DIRECTORY "${ORBIVANE_RESOURCE_DIR}/fonts/" DESTINATION share/doc/orbivane
    FILES_MATCHING PATTERN "*-licence.txt")
