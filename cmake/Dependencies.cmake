# The Debian libraries that more than one target uses.

find_package(PkgConfig REQUIRED)
find_package(OGRE 1.12 CONFIG REQUIRED)
pkg_check_modules(TinyXML REQUIRED IMPORTED_TARGET tinyxml)
