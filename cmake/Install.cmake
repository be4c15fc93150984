# What `cmake --install` gives another team: the DLLs, their import libraries, the headers, and a package in which
# find_package(Plinth) finds the targets Plinth::plinth and Plinth::util.
include(CMakePackageConfigHelpers)

set_target_properties(util plinth PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)

install(TARGETS util plinth EXPORT Plinth FILE_SET HEADERS)
install(TARGETS CommRes DESTINATION bin)
install(FILES ${PLINTH_RUNTIME_DLLS} DESTINATION bin)

set(package_dir lib/cmake/Plinth)
install(EXPORT Plinth NAMESPACE Plinth:: FILE PlinthConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(PlinthConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/PlinthConfigVersion.cmake" DESTINATION ${package_dir})
