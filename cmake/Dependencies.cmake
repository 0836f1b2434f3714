# Everything comes from the system; scripts/packages.txt names the Debian packages.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Sql Qml Quick QuickControls2 Test)
find_package(Qt6Keychain REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json url)
find_package(pugixml REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
# Its -pthread would keep the precompiled header from being used.
set_property(TARGET PkgConfig::Rsvg PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libpng libjpeg)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
# Only to set up the library that Qt's driver uses.
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
