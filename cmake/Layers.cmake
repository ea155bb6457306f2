# The layers of src/, lowest first. Each is one library that may include only those before it.

set(ORBIVANE_LAYERS Engine Utils BusinessLayer GameModel GameUi GameViews)

function(orbivane_add_layers)
    set(below "")
    foreach(layer IN LISTS ORBIVANE_LAYERS)
        orbivane_sources(sources "${PROJECT_SOURCE_DIR}/src/${layer}")
        if(sources)
            add_library(${layer} STATIC ${sources})
            target_link_libraries(${layer} PUBLIC ${below})
            set(below ${layer})
        endif()
    endforeach()
    set(ORBIVANE_TOP_LAYER ${below} CACHE INTERNAL "")

    add_custom_target(check-layers
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers" ${ORBIVANE_LAYERS}
        COMMENT "Checking what each layer includes")
    add_dependencies(Engine check-layers)
endfunction()
